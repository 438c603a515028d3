/*
 * Reformats Japanese text by one of two rules and shows it in the Text on the same object.
 * HyphenationJpn moves a mark that may not begin a line in front of the line break, while
 * HyphenateJpnExp cuts the message into pieces, measures them with the label and adds breaks where
 * the width runs out. Both store the raw text, so a resize formats the original again and not an
 * already broken copy.
 */
#include "shell/util/hyphenation.h"

#include <regex>

#include "engine/core/utf8.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(HyphenatedText, FIELDS(text));
SCHEMA(HyphenationJpn);
SCHEMA(HyphenateJpnExp);

namespace {

constexpr std::u32string_view HYP_FRONT =
    U",)]｝、。）〕〉》」』】〙〗〟’”｠»ァィゥェォッャュョヮヵヶっぁぃぅぇぉゃゅょゎ‐゠–〜ー?!！？‼⁇⁈⁉・:;.";
constexpr std::u32string_view HYP_LATIN = U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789<>=/().,";

bool IsIn(std::u32string_view set, char32_t character) {
    return set.find(character) != set.npos;
}

} // namespace

Text& HyphenatedText::textComponent() const {
    return *GetComponent<Text>();
}

void HyphenatedText::UpdateText(const std::string& str) {
    textComponent().SetText(str.empty() ? "" : Reformat(str));
}

float HyphenatedText::textWidth() const {
    return object().rect()->width();
}

void HyphenatedText::SetTextWidth(float width) {
    object().rect()->SetWidth(width);
}

int HyphenatedText::fontSize() const {
    return textComponent().fontSize();
}

void HyphenatedText::SetFontSize(int size) {
    textComponent().SetFontSize(size);
}

std::string HyphenationJpn::GetFormatedText(std::string_view message) {
    const std::u32string characters = DecodeUtf8(message);
    std::u32string result;
    for (size_t i = 0; i < characters.size(); ++i) {
        // For example, "ab\n。c" becomes "ab。\nc". The test reads the input, and a line feed is
        // itself always appended, so the result is sure to end with one when a mark has to move.
        if (i == 0 || characters[i - 1] != U'\n' || !IsIn(HYP_FRONT, characters[i])) {
            result += characters[i];
            continue;
        }
        // Texts from the string table end their lines with "\r\n": the mark goes before both.
        const size_t lineEnd = result.size() - (result.ends_with(U"\r\n") ? 2 : 1);
        result.insert(lineEnd, 1, characters[i]);
    }
    return EncodeUtf8(result);
}

void HyphenationJpn::SetText(std::string str) {
    text = std::move(str);
    UpdateText(text);
}

void HyphenationJpn::SetColor(Color color) {
    textComponent().SetColor(color);
}

std::vector<std::string> HyphenateJpnExp::GetWordList(std::string_view message) {
    std::vector<std::string> words;
    for (const char32_t character : DecodeUtf8(message)) {
        // Latin characters and the full stop join the piece before them, whatever it is: "日本abc。"
        // gives "日" and "本abc。", and "a b" gives "a" and " b".
        if (words.empty() || !(IsIn(HYP_LATIN, character) || character == U'。')) {
            words.emplace_back();
        }
        AppendUtf8(words.back(), character);
    }
    return words;
}

std::string HyphenateJpnExp::Wrap(std::string_view message, float width,
                                  FunctionRef<float(const std::string&)> measure) {
    const float spaceWidth = measure("m m") - measure("mm");
    std::string wrapped;
    float lineWidth = 0;
    for (const std::string& word : GetWordList(message)) {
        const float wordWidth = measure(word);
        lineWidth = word == "\n" ? 0 : lineWidth + wordWidth + (word == " " ? spaceWidth : 0);
        // With a width of 100, a line at 90 and a piece of 20 make 110, so the break goes before
        // the piece and the new line starts at 20. A piece wider than the whole width is not
        // split.
        if (lineWidth > width) {
            wrapped += '\n';
            lineWidth = wordWidth;
        }
        wrapped += word;
    }
    return wrapped;
}

void HyphenateJpnExp::GetText(std::string str) {
    text = std::move(str);
    UpdateText(text);
}

std::string HyphenateJpnExp::Reformat(const std::string& message) {
    // With the label's own wrapping off, the breaks in the finished text are the only ones.
    textComponent().SetWrap(false);
    return Wrap(message, textWidth(), [this](const std::string& word) { return GetTextWidth(word); });
}

float HyphenateJpnExp::GetTextWidth(const std::string& message) const {
    static const std::regex RITCH_TEXT_REPLACE("(<color=.*>|</color>|<size=.n>|</size>|<b>|</b>|<i>|</i>)");
    Text& label = textComponent();
    // Measuring overwrites what the label shows. UpdateText sets the finished text afterwards, so
    // a call from elsewhere would leave the measured piece on show.
    label.SetText(label.rich() ? std::regex_replace(message, RITCH_TEXT_REPLACE, "") : message);
    return label.PreferredWidth();
}

} // namespace drevan
