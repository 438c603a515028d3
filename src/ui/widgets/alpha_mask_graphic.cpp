/*
 * Places the four columns and four rows of grid lines between which a picture's border fades.
 * Positions are in texels of the texture, and the object's scale turns them into the size on
 * screen.
 */
#include "ui/widgets/alpha_mask_graphic.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "ui/widgets/set_canvas_bounds.h"

namespace drevan {

SCHEMA(AlphaMaskGraphic, FIELDS(_enableMask, _ignoreRectMaskWithSafeArea, _texture));

namespace {

/// The grid lines across a picture, from 0 up. The bands of a small one meet in the middle.
float Line(int index, float length, int band) {
    // With a band of 48, a length of 200 gives lines at 0, 48, 152 and 200. A length of 60 cuts
    // the band to 30 and gives 0, 30, 30 and 60, so the inner lines do not cross.
    const float width = std::min(float(band), length / 2);
    return index <= 0 ? 0 : index == 1 ? width : index == 2 ? length - width : length;
}

} // namespace

void AlphaMaskGraphic::OnCreate() {
    if (_ignoreRectMaskWithSafeArea && SetCanvasBounds::HasSafeArea()) {
        SetClippable(false);
    }
}

void AlphaMaskGraphic::SetMaterial(std::shared_ptr<Material> material) {
    // Read before the move below, which leaves `material` empty.
    _texture = material ? material->texture() : nullptr;
    Graphic::SetMaterial(std::move(material));
}

void AlphaMaskGraphic::SetSize(float w, float h) {
    if (_texture) {
        SetScale({w / sizeX(), h / sizeY(), 1});
    }
}

int AlphaMaskGraphic::alphaMaskY() const {
    // Dividing by the scale cancels it on screen: at scale 2 the band is 24 texels, at 0.5 it is
    // 96. A mirrored picture has a negative scale, hence the absolute value.
    return RoundToInt(SIZE_ALPHAMASK / std::abs(scaleY()));
}

float AlphaMaskGraphic::GetPosX(int index) const {
    return _texture ? Line(index, _texture->size().x, alphaMaskX()) : 0;
}

float AlphaMaskGraphic::GetPosY(int index) const {
    // Rows count down from the top, so the index is turned round: row 0 lies at the full height
    // and row 3 at 0.
    return _texture ? Line(3 - index, _texture->size().y, alphaMaskY()) : 0;
}

} // namespace drevan
