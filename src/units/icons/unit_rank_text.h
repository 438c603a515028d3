#pragma once

#include "engine/scene/component.h"
#include "units/master/area_fight_param_info.h"

namespace drevan {

/// An area-fight rank, on an object with a text, an outline and a vertex gradient.
class UnitRankText : public Component {
public:
    /// From 0xRRGGBBAA.
    static Color GetColor(uint32_t hex);

    void Enable();
    /// Shows a plain dash, in the text's own colour or in black or white.
    void Disable();
    void Disable(bool isBlackColor);
    void SetData(const AreaFightParamInfo::TextData& textData);

private:
    COMPONENT(UnitRankText, Component);
    void Show(std::string text, Color color, bool decorated);

    /// As the layout had it.
    std::optional<Color> _textColor;
};

} // namespace drevan
