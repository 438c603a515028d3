/*
 * Turns the drawing calls of a page layout into UI objects under one parent. Links are recorded
 * first as boxes; pictures and words drawn later look up the link at their centre and become
 * buttons if they find one. Consecutive words are gathered into the current run, so a line in one
 * look needs one text object rather than one for each word.
 */
#include "engine/web/page_painter.h"

#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/text/text_layout.h"

namespace drevan {
namespace {

constexpr float kUnderlineHeight = 2;

FontWeight WeightOf(const PageFont& font) {
    return font.bold ? FontWeight::Bold : FontWeight::Medium;
}

} // namespace

int PageFont::WidthOf(std::string_view text) const {
    const TextLayout layout = LayOutText(ParseRichText(text, false), {.size = float(size), .weight = WeightOf(*this)});
    // The layout has no width limit, so text without line feeds is one line, and its last
    // character's right edge is its width.
    return layout.chars.empty() ? 0 : int(std::lround(layout.chars.back().x + layout.chars.back().advance));
}

template <class T>
Ref<T> PagePainter::Add(const char* name, const Rect& box, const std::string& link) {
    const Ref<SceneObject> object = SceneObject::Create(name, _parent);
    object->SetLayer(_parent.layer());
    const Vec2 topLeft{0, 1};
    // Anchors and pivot all sit at the parent's top left, where y points up, so a box 30 down is
    // placed at -30.
    object->GetOrAddComponent<UiRect>()->Place(topLeft, topLeft, topLeft, {box.x, -box.y}, box.size());
    const Ref<T> graphic = object->AddComponent<T>();
    // Graphics without a link let pointers through to what lies behind them.
    graphic->hittable = !link.empty();
    if (!link.empty()) {
        // The callback and the target are captured by value, so the button still works once the
        // painter is gone.
        object->AddComponent<Button>()->onClick.Add([onLink = _onLink, link] { onLink(link); });
    }
    return graphic;
}

std::string PagePainter::LinkAt(const Rect& box) const {
    // Where link boxes overlap, the one added first wins.
    const auto link = std::ranges::find_if(_links, [&](const Link& each) { return each.box.Contains(box.center()); });
    return link == _links.end() ? "" : link->target;
}

void PagePainter::DrawBox(const Rect& box, Color color, float radius) {
    if (color.a > 0 && box.width > 0 && box.height > 0) {
        const Ref<Image> image = Add<Image>("box", box);
        image->SetColor(color);
        image->radius = radius;
    }
}

void PagePainter::DrawPicture(const Rect& box, std::shared_ptr<Texture> picture, float radius) {
    const Ref<RawImage> image = Add<RawImage>("picture", box, LinkAt(box));
    image->SetTexture(std::move(picture));
    image->radius = radius;
}

void PagePainter::DrawWord(const Rect& box, std::string_view word, const PageFont& font, Color color) {
    // The line is drawn just below the word's box, for each word apart, and takes no taps itself.
    if (font.underlined) {
        DrawBox({box.x, box.y + box.height, box.width, kUnderlineHeight}, color, 0);
    }
    const std::string link = LinkAt(box);
    // Exact comparison works for boxes in whole units: a word at x 10 with width 40 is followed by
    // one at exactly 50.
    const bool followsOn = _run.text && box.y == _run.box.y && box.x == _run.box.x + _run.box.width;
    if (followsOn && font == _run.font && color == _run.text->color() && link == _run.link) {
        // The run's box must grow with its text, since the next word is compared with its right
        // edge.
        _run.box.width += box.width;
        _run.text->object().rect()->SetWidth(_run.box.width);
        _run.text->SetText(_run.text->text().append(word));
        return;
    }
    // Links are named apart, so that a page's links can be found whatever their words.
    _run = {Add<Text>(link.empty() ? "text" : "link", box, link), box, font, link};
    Text& text = *_run.text;
    // Word widths are rounded one by one, so a joined text can come out slightly wider than its
    // box; it must not wrap for that.
    text.SetWrap(false);
    text.SetRich(false);
    text.SetWeight(WeightOf(font));
    text.SetFontSize(font.size);
    text.SetColor(color);
    text.SetText(std::string(word));
}

} // namespace drevan
