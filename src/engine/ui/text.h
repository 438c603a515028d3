#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text/font.h"

#include <array>
#include <climits>
#include <string>

namespace drevan {

struct TextLayout;
struct TextLine;
struct TextStyle;

ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// Words in a rectangle. They come from the string table by `key`, or from code.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    FontWeight weight() const { return _weight; }
    void SetWeight(FontWeight weight) { Set(_weight, weight); }
    TextAlign align() const { return _align; }
    void SetAlign(TextAlign align) { Set(_align, align); }
    /// Breaks lines at the width of the rectangle.
    bool wrap() const { return _wrap; }
    void SetWrap(bool wrap) { Set(_wrap, wrap); }
    /// Cuts what does not fit, with an ellipsis. Otherwise it overflows.
    bool truncate() const { return _truncate; }
    void SetTruncate(bool truncate) { Set(_truncate, truncate); }
    /// Uses the largest size from `minSize` to `maxSize` at which the text fits.
    bool bestFit() const { return _bestFit; }
    void SetBestFit(bool bestFit) { Set(_bestFit, bestFit); }
    /// Obeys <b>, <i>, <size=n> and <color=c>. Off for what players type.
    bool rich() const { return _rich; }
    void SetRich(bool rich) { Set(_rich, rich); }
    /// Multiplies the usual distance between lines.
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { Set(_lineSpacing, spacing); }
    float letterSpacing() const { return _letterSpacing; }
    void SetLetterSpacing(float spacing) { Set(_letterSpacing, spacing); }

    /// With its tags. A key that the table lacks shows as itself.
    std::string text() const;
    /// Also drops the key.
    void SetText(std::string text);
    const std::string& key() const { return _key; }
    void SetKey(std::string key);
    /// What a reader sees: no tags, and line breaks as single line feeds.
    std::string plainText() const;
    bool showsRawKey() const;

    int fontSize() const { return _fontSize; }
    void SetFontSize(int size);
    int minSize() const { return _minSize; }
    void SetMinSize(int size);
    /// The font size, unless it is set.
    int maxSize() const { return _maxSize > 0 ? _maxSize : _fontSize; }
    void SetMaxSize(int size);
    /// The size in use, which best fit may have lowered.
    int shownSize() const;
    int lineCount() const;

    /// Of the longest line, were nothing wrapped. Like the height, at the largest size allowed.
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    /// The caret before the character at a byte offset of `text()`: a line-high rectangle of no width, around the
    /// pivot.
    Rect CaretAt(size_t offset) const;
    /// The byte offset whose caret is nearest to a point measured from the pivot.
    size_t OffsetAt(Vec2 point) const;

    /// Where the lines are, around the pivot; they may overflow the rectangle.
    Rect TextBounds() const;
    std::optional<Rect> ExpectedBounds() const override { return TextBounds(); }
    /// A text with a key depends on the string table, which may change its words at any time.
    bool DescribeBounds(Fingerprint& print) const override;
    void AddOutline(UiMesh& mesh, const UiMesh& body, const MeshContext& context, float width,
                    Color color) const override;

protected:
    void OnPopulateMesh(UiMesh& mesh, const MeshContext& context) override;
    void DescribeMesh(Fingerprint& print) const override;

private:
    COMPONENT(Text, Graphic);
    struct Cache;

    /// Tells layouts and canvases of a change of words or size.
    void Changed();
    void NoteNewWords();
    /// Whether the words have changed twice within the last second, changes in one frame counted once.
    bool changesOften() const;
    /// Tells canvases of a change of how the words are set.
    template <class T>
    void Set(T& field, T value) {
        if (field != value) {
            field = value;
            object().MarkChanged();
        }
    }
    TextStyle LargestStyle() const;
    /// The cache, emptied of whatever no longer holds.
    Cache& Refreshed() const;
    const TextLayout& ShownLayout() const;
    /// The left end of a line, level with the top of the first one.
    Vec2 OriginOf(const TextLayout& layout, const TextLine& line) const;
    void AddGlyphs(UiMesh& mesh, const MeshContext& context, float spread, std::optional<Color> outline) const;

    FontWeight _weight = FontWeight::Medium;
    TextAlign _align = TextAlign::Left;
    bool _wrap = true;
    bool _truncate = false;
    bool _bestFit = false;
    bool _rich = true;
    float _lineSpacing = 1;
    float _letterSpacing = 0;
    std::string _text;
    std::string _key;
    int _fontSize = 26;
    int _minSize = 14;
    int _maxSize = 0;
    /// The frames of the last two changes of words.
    std::array<int, 2> _wordsChanged{INT_MIN / 2, INT_MIN / 2};
    /// Made when first asked for: most texts of a scene lie in its template or on pages never shown.
    mutable std::unique_ptr<Cache> _cache;
};

} // namespace drevan
