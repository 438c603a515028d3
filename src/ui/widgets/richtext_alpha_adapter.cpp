/*
 * Rewrites the colour tags inside a label so that their alpha follows the label's own. Each frame
 * compares the label's colour and string with the last ones seen, and a difference in either leads
 * to a rewrite through WithTagAlpha.
 */
#include "ui/widgets/richtext_alpha_adapter.h"

#include <fmt/format.h>
#include <regex>

#include "engine/ui/text.h"

namespace drevan {

SCHEMA(RichtextAlphaAdapter, OPTIONAL_FIELDS(text));

std::string RichtextAlphaAdapter::WithTagAlpha(const std::string& text, float alpha) {
    // The old alpha is a group of its own, left out when the tag is rebuilt: at 0.5, #ff8800cc
    // becomes #ff88007f, since 127.5 is cut to 127.
    static const std::regex colorTag(R"((<color="?#[0-9a-f]{6})([0-9a-f]{2})?("?>))", std::regex::icase);
    const std::string alphaText = fmt::format("{:02x}", std::clamp(int(alpha * 255), 0, 255));
    std::string result;
    auto rest = text.cbegin();
    for (std::sregex_iterator match(text.begin(), text.end(), colorTag), end; match != end; ++match) {
        result.append(rest, (*match)[0].first);
        result += (*match)[1].str() + alphaText + (*match)[3].str();
        rest = (*match)[0].second;
    }
    return result.append(rest, text.cend());
}

void RichtextAlphaAdapter::OnBegin() {
    if (!text) {
        text = GetComponent<Text>();
    }
}

void RichtextAlphaAdapter::OnFrame() {
    if (!text) {
        return;
    }
    // Watched once a frame: a change of the alpha, or of the string, which our own write changes once more.
    if (const float alpha = text->color().a; alpha != _alpha) {
        _alpha = alpha;
        UpdateAlpha(alpha);
    }
    // The rewrite gives the same string when repeated, so the second pass settles it.
    if (const std::string current = text->text(); current != _string) {
        _string = current;
        UpdateAlpha();
    }
}

void RichtextAlphaAdapter::UpdateAlpha(float alpha) {
    text->SetText(WithTagAlpha(text->text(), alpha));
}

void RichtextAlphaAdapter::UpdateAlpha() {
    UpdateAlpha(text->color().a);
}

} // namespace drevan
