#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace drevan {

/// A sprite or, with no sprite, a smooth rounded box. Either can be a gauge.
class Image : public Graphic {
public:
    NESTED_ENUM(Mode, Simple, Sliced, Tiled);
    /// The way a gauge grows.
    NESTED_ENUM(Gauge, None, Right, Left, Up, Down, Clockwise, Counterclockwise);

    Mode mode = Mode::Simple;
    bool keepAspect = false;
    /// Draws nothing instead of a box while there is no sprite: for pictures that arrive later.
    bool pictureOnly = false;

    /// Of the corners of a box or a simple sprite. More than half the shorter side gives a pill or a circle.
    float radius = 0;
    /// Multiplies the radius at the top left, top right, bottom right and bottom left.
    Vec4 corners{1};
    /// A line inside the edge of a box.
    float border = 0;
    /// None: that of the top of the box.
    std::optional<Color> borderColor;
    /// Makes a box a vertical gradient.
    std::optional<Color> bottomColor;
    /// None: a box is filled with `color`. Else with this, and `color` tints the whole box as it would a sprite.
    std::optional<Color> fillColor;

    Gauge gauge = Gauge::None;
    /// Where a round gauge begins, in degrees clockwise from the top.
    float startAngle = 0;

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);

    /// How full the gauge is, from 0 to 1.
    float amount() const { return _amount; }
    void SetAmount(float amount);

    std::shared_ptr<Texture> mainTexture() const override;
    float PreferredWidth() const override { return PreferredSize().x; }
    float PreferredHeight() const override { return PreferredSize().y; }
    void SetNativeSize() override;
    std::optional<Rect> ExpectedBounds() const override { return localRect(); }

protected:
    void OnPopulateMesh(UiMesh& mesh, const MeshContext& context) override;
    void DescribeMesh(Fingerprint& print) const override;

private:
    COMPONENT(Image, Graphic);

    Vec2 PreferredSize() const;
    void AddPicture(UiMesh& mesh, const MeshContext& context) const;
    void AddPlainBox(UiMesh& mesh, const MeshContext& context) const;
    Rect FilledPart(const Rect& rect, float shortest) const;
    void CutToAmount(UiMesh& mesh, const Rect& rect) const;

    std::shared_ptr<Sprite> _sprite;
    float _amount = 1;
};

} // namespace drevan
