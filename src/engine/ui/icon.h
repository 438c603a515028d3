#pragma once

#include "engine/ui/graphic.h"

#include <string>

namespace drevan {

/// A picture from the icon font, as large as fits its rectangle and in the graphic's colour.
class Icon : public Graphic {
public:
    Icon() { hittable = false; }

    static bool Exists(std::string_view name);

    /// A Material Icons name such as "arrow_back"; empty for none. An unknown one is reported as an error.
    const std::string& icon() const { return _icon; }
    void SetIcon(std::string name);

    std::optional<Rect> ExpectedBounds() const override { return localRect(); }
    void AddOutline(UiMesh& mesh, const UiMesh& body, const MeshContext& context, float width,
                    Color color) const override;

protected:
    void OnDataChanged() override {
        Super::OnDataChanged();
        CheckName();
    }
    void OnPopulateMesh(UiMesh& mesh, const MeshContext& context) override;
    void DescribeMesh(Fingerprint& print) const override { print.Add(_icon); }

private:
    COMPONENT(Icon, Graphic);

    void CheckName() const;
    void AddShape(UiMesh& mesh, const MeshContext& context, float spread, Color color) const;

    std::string _icon;
};

} // namespace drevan
