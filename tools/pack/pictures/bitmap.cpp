/*
 * Moves pictures between SVG, PNG and an array of pixels. cairo, which librsvg draws with, holds
 * premultiplied colours, so FromSvg converts each pixel to the straight alpha that FromPng and
 * ToPng exchange with libpng. When a library reports a failure, it becomes a std::runtime_error.
 */
#include "pack/pictures/bitmap.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>

namespace drevan::pack {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

// Takes over the error and frees it, but only after the exception has copied the message.
[[noreturn]] void Throw(GError* raw) {
    const Owned<GError, g_error_free> error(raw);
    throw std::runtime_error(error ? error->message : "cannot draw the picture");
}

Bitmap::Pixel FromPremultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) {
        return {};
    }
    const auto channel = [&](int shift) {
        // Adding alpha / 2 rounds to the nearest: a red of 64 at alpha 128 is (16320 + 64) / 128 =
        // 128. A premultiplied channel is at most alpha, so the result stays within 255.
        return static_cast<uint8_t>(((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

} // namespace

Bitmap::Bitmap(int width, int height) : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height) {}

Bitmap Bitmap::FromSvg(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document) {
        Throw(error);
    }
    // Declared before the surface that draws into it, so that it outlives the surface. cairo keeps
    // a pixel as one native 32-bit number, which lets FromPremultiplied shift without minding the
    // byte order.
    std::vector<uint32_t> drawn(static_cast<size_t>(width) * height);
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(drawn.data()), CAIRO_FORMAT_ARGB32, width, height, 4 * width));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error)) {
        Throw(error);
    }
    // Pending drawing has to reach the memory before `drawn` is read.
    cairo_surface_flush(surface.get());

    Bitmap bitmap(width, height);
    std::ranges::transform(drawn, bitmap._pixels.begin(), FromPremultiplied);
    return bitmap;
}

Bitmap Bitmap::FromPng(std::string_view png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        throw std::runtime_error(image.message);
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    // libpng writes straight into the vector, so Pixel has to stay four bytes in the order r, g,
    // b, a. A stride of 0 means rows without gaps.
    if (!png_image_finish_read(&image, nullptr, bitmap._pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    return bitmap;
}

std::string Bitmap::ToPng() const {
    // A picture with no alpha channel is one the game knows to be opaque before it decodes it.
    const bool opaque = std::ranges::all_of(_pixels, [](const Pixel& pixel) { return pixel.a == 255; });
    std::vector<uint8_t> colours;
    if (opaque) {
        colours.reserve(_pixels.size() * 3);
        for (const Pixel& pixel : _pixels) {
            colours.insert(colours.end(), {pixel.r, pixel.g, pixel.b});
        }
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(_width),
                    .height = static_cast<png_uint_32>(_height),
                    .format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound. Writing sets `size` to the bytes really used, and the rest is cut off at the
    // end.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    const void* rows = opaque ? static_cast<const void*>(colours.data()) : _pixels.data();
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, rows, 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    return png.substr(0, size);
}

void Bitmap::Paste(const Bitmap& picture, int left, int top, int margin) {
    // x and y count from the picture's corner, so the margin begins below 0, and the limits also
    // keep the target inside this bitmap. With left 4, margin 4 and a picture 10 wide, x runs from
    // -4 to 13 into columns 0 to 17, where there is room, and 10 to 13 repeat column 9. The
    // picture needs at least one pixel.
    for (int y = std::max(-margin, -top); y < std::min(picture._height + margin, _height - top); ++y) {
        for (int x = std::max(-margin, -left); x < std::min(picture._width + margin, _width - left); ++x) {
            at(left + x, top + y) =
                picture.at(std::clamp(x, 0, picture._width - 1), std::clamp(y, 0, picture._height - 1));
        }
    }
}

} // namespace drevan::pack
