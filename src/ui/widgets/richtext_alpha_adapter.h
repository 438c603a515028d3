#pragma once

#include "engine/scene/component.h"

#include <optional>
#include <string>

namespace drevan {

class Text;

/// Keeps the alpha of the colour tags in its text equal to the text's own, so that coloured words fade with the rest.
class RichtextAlphaAdapter : public Component {
public:
    /// Gives every opening colour tag the alpha, replacing any that it had. 0 to 1.
    static std::string WithTagAlpha(const std::string& text, float alpha);

    void UpdateAlpha(float alpha);
    void UpdateAlpha();

private:
    COMPONENT(RichtextAlphaAdapter, Component);
    void OnBegin() override;
    void OnFrame() override;

    Ref<Text> text;
    std::optional<float> _alpha;
    std::optional<std::string> _string;
};

} // namespace drevan
