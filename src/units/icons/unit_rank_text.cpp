/*
 * Shows a rank as outlined gradient text, or a plain dash, both by way of Show, which switches the
 * object on and sets text, colour and effects together.
 */
#include "units/icons/unit_rank_text.h"

#include "data/text/localize.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(UnitRankText);

Color UnitRankText::GetColor(uint32_t hex) {
    // Red is the top byte and alpha the lowest: 0xFF8000FF gives 255, 128, 0, 255.
    return Color::FromBytes(int(hex >> 24), int(hex >> 16 & 0xFF), int(hex >> 8 & 0xFF), int(hex & 0xFF));
}

void UnitRankText::Enable() {
    object().SetActive(true);
    // The first call stores the colour and later ones keep it. Show calls this before it recolours
    // the text, so its white or black is not stored as the layout's.
    _textColor = _textColor.value_or(GetComponent<Text>()->color());
}

void UnitRankText::Disable() {
    // Fills _textColor, which the next line reads before Show itself runs.
    Enable();
    Show("-", *_textColor, false);
}

void UnitRankText::Disable(bool isBlackColor) {
    Show("-", isBlackColor ? kBlack : kWhite, false);
}

void UnitRankText::SetData(const AreaFightParamInfo::TextData& textData) {
    Show(Localize(textData.rankTextTag), kWhite, true);
    GetComponent<Outline>()->color = GetColor(textData.rankTextOutline);
    GetComponent<VertexGradient>()->top = GetColor(textData.rankTextGradientTop);
    GetComponent<VertexGradient>()->bottom = GetColor(textData.rankTextGradientBottom);
}

void UnitRankText::Show(std::string text, Color color, bool decorated) {
    Enable();
    GetComponent<Text>()->SetText(std::move(text));
    GetComponent<Text>()->SetColor(color);
    GetComponent<Outline>()->SetEnabled(decorated);
    GetComponent<VertexGradient>()->SetEnabled(decorated);
}

} // namespace drevan
