#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Text;

/// Keeps Japanese line-break rules in the `Text` on its object, again whenever the rectangle changes size.
class HyphenatedText : public Component {
public:
    /// Shows `str` without storing it.
    void UpdateText(const std::string& str);

    float textWidth() const;
    void SetTextWidth(float width);
    int fontSize() const;
    void SetFontSize(int size);

protected:
    virtual std::string Reformat(const std::string& message) = 0;
    Text& textComponent() const;

    std::string text;

private:
    COMPONENT(HyphenatedText, Component);
    void OnRectResized() override { UpdateText(text); }
};

/// For texts whose line breaks are written into them.
class HyphenationJpn : public HyphenatedText {
public:
    /// Pulls a character that may not begin a line up to the end of the line before.
    static std::string GetFormatedText(std::string_view message);

    void SetText(std::string str);
    void SetColor(Color color);

private:
    COMPONENT(HyphenationJpn, HyphenatedText);
    std::string Reformat(const std::string& message) override { return GetFormatedText(message); }
};

/// Wraps a text to the width of its rectangle. No layout places it: every wrapping text of the game already wraps with
/// the text's own line breaking, which keeps the full stops off the start of a line as this does, and the other closing
/// marks and small kana too.
class HyphenateJpnExp : public HyphenatedText {
public:
    /// The pieces that are never broken.
    static std::vector<std::string> GetWordList(std::string_view message);
    static std::string Wrap(std::string_view message, float width, FunctionRef<float(const std::string&)> measure);

    /// Stores and shows the text, despite the name.
    void GetText(std::string str);

private:
    COMPONENT(HyphenateJpnExp, HyphenatedText);
    std::string Reformat(const std::string& message) override;
    float GetTextWidth(const std::string& message) const;
};

} // namespace drevan
