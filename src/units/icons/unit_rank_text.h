#pragma once

#include "engine/core/registered_link.h"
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

/// How a unit's screens write its area-fight values as ranks. The area fight registers it
/// (`AreaFightRankLink::Maker`) from its own source file, with the ranks of its tables; a run without it has none.
class AreaFightRankLink {
public:
    using Maker = RegisteredLink<AreaFightRankLink>::Maker;
    /// Null when none was registered.
    static AreaFightRankLink* Get() { return RegisteredLink<AreaFightRankLink>::Get(); }

    virtual ~AreaFightRankLink() = default;

    /// How the best rank that `value` reaches is written; null before the area fight has made its tables.
    virtual const AreaFightParamInfo::TextData* GetRankTextData(AreaFightParamInfo::ParamType type,
                                                                int value) const = 0;
};

} // namespace drevan
