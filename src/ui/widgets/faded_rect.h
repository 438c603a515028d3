#pragma once

#include "engine/ui/graphic.h"

namespace drevan {

/// Base of the graphics whose border fades out: a grid of 4 x 4 vertices, opaque inside and clear on the outer ring.
/// It is centred on the pivot, and its size is its own, not the rectangle's.
class FadedRect : public Graphic {
public:
    /// Of a column from the left, and of a row counted from the top, measured from the bottom left corner.
    virtual float GetPosX(int index) const = 0;
    virtual float GetPosY(int index) const = 0;
    /// 0 or 255.
    virtual int GetAlpha(int x, int y) const;

    float sizeX() const { return GetPosX(3); }
    float sizeY() const { return GetPosY(0); }
    std::optional<Rect> ExpectedBounds() const override { return Rect{-sizeX() / 2, -sizeY() / 2, sizeX(), sizeY()}; }
    bool DescribeBounds(Fingerprint& print) const override {
        print.Add(sizeX(), sizeY());
        return true;
    }

protected:
    void OnPopulateMesh(UiMesh& mesh, const MeshContext& context) override;
    void DescribeMesh(Fingerprint& print) const override;

private:
    COMPONENT(FadedRect, Graphic);
};

} // namespace drevan
