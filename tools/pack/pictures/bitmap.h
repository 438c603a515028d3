#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace drevan::pack {

/// A picture with straight alpha, its rows from the top.
class Bitmap {
public:
    struct Pixel {
        uint8_t r = 0;
        uint8_t g = 0;
        uint8_t b = 0;
        uint8_t a = 0;
    };

    /// Transparent.
    Bitmap(int width, int height);
    /// Draws the document to fill that size. Both throw on bad data.
    static Bitmap FromSvg(std::string_view svg, int width, int height);
    static Bitmap FromPng(std::string_view png);

    std::string ToPng() const;
    /// Copies a picture in and repeats its edge `margin` pixels outward, so that filtering never reaches a neighbour.
    void Paste(const Bitmap& picture, int left, int top, int margin);

    int width() const { return _width; }
    int height() const { return _height; }
    Pixel& at(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    const Pixel& at(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }

private:
    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

} // namespace drevan::pack
