#include "engine/web/web_page.h"

#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/render/texture.h"
#include "engine/ui/text/line_break.h"
#include "engine/web/address.h"
#include "engine/web/page_painter.h"

#include <litehtml/litehtml.h>
// After the library, which its headers of elements need first.
#include <litehtml/el_anchor.h>
#include <litehtml/el_base.h>
#include <litehtml/el_body.h>
#include <litehtml/el_break.h>
#include <litehtml/el_div.h>
#include <litehtml/el_font.h>
#include <litehtml/el_image.h>
#include <litehtml/el_link.h>
#include <litehtml/el_para.h>
#include <litehtml/el_script.h>
#include <litehtml/el_style.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>
#include <litehtml/el_title.h>
#include <litehtml/el_tr.h>
#include <map>

namespace drevan {
namespace {

constexpr int kDefaultFontSize = 24, kLargestFontSize = 200;
constexpr int kBoldWeight = 600;
// The most a cell may span, as browsers have it: past this a page would only make the layout build a grid of its
// choosing.
constexpr int kMostColumnsSpanned = 1000, kMostRowsSpanned = 65534;

constexpr const char* kDefaultStyle = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, blockquote, center, section, article, header,
footer, main, nav, figure, form { display: block; }
head, title, meta, link, style, script, template, iframe { display: none; }
html { width: 100%; height: 100%; background-color: white; position: relative; }
body { margin: 8px; }
p, ul, ol, dl, pre { margin: 1em 0; }
h1 { font-size: 2em; } h2 { font-size: 1.5em; } h3 { font-size: 1.17em; }
h1, h2, h3, h4, h5, h6 { margin: 0.7em 0; font-weight: bold; }
b, strong, th, dt { font-weight: bold; }
small { font-size: 0.85em; }
pre { white-space: pre-wrap; }
center { text-align: center; }
br { display: block; }
hr { margin: 0.5em 0; border-top: 1px solid gray; }
ul, ol { padding-left: 40px; list-style-type: disc; } ol { list-style-type: decimal; } li { display: list-item; }
dd, blockquote { margin-left: 40px; }
a { color: #1a5fb4; } a, u { text-decoration: underline; }
img { display: inline-block; }
table { display: table; border-spacing: 2px; } tr { display: table-row; } td, th { display: table-cell; }
thead { display: table-header-group; } tbody { display: table-row-group; } tfoot { display: table-footer-group; }
)";

Rect ToRect(const litehtml::position& box) {
    return {float(box.x), float(box.y), float(box.width), float(box.height)};
}

Color ToColor(litehtml::web_color color) {
    return Color::FromBytes(color.red, color.green, color.blue, color.alpha);
}

void AddLinkBoxes(const litehtml::element::ptr& element, const std::string& target, PagePainter& painter) {
    if (element->get_children_count() == 0) {
        painter.AddLink(ToRect(element->get_placement()), target);
    }
    for (int i = 0; i < int(element->get_children_count()); ++i) {
        AddLinkBoxes(element->get_child(i), target, painter);
    }
}

/// A cell's span as browsers read it: the digits it begins with, after any spaces and a plus, held within 1 and
/// `most`; 1 when it has none. (A row span of 0, to the end of its group, is not laid out here and spans one row.)
int ReadSpan(const char* text, int most) {
    std::string_view rest(text ? text : "");
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t' || rest.front() == '\n' ||
                             rest.front() == '\f' || rest.front() == '\r')) {
        rest.remove_prefix(1);
    }
    if (!rest.empty() && rest.front() == '+') {
        rest.remove_prefix(1);
    }
    int span = 0;
    for (; !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; rest.remove_prefix(1)) {
        span = std::min(span * 10 + (rest.front() - '0'), most);
    }
    return std::max(span, 1);
}

/// An element whose spans are bounded as they are set, before the library builds a table's grid from them, and
/// whose row holds no more columns than a cell may span: the library gives every row of a table as many columns as
/// its widest. Any element that a sheet lays out as a cell is read as one, so every kind the library makes may need it.
template <class Element>
class Bounded final : public Element {
public:
    using Element::Element;

    const char* get_attr(const char* name, const char* otherwise = nullptr) const override {
        const char* value = Element::get_attr(name, otherwise);
        if (std::string_view(name) != "colspan" || !value || !this->have_parent()) {
            return value;
        }
        const litehtml::element::ptr row = this->parent();
        int before = 0;
        for (int i = 0; i < int(row->get_children_count()); ++i) {
            const litehtml::element::ptr cell = row->get_child(i);
            if (cell.get() == this) {
                break;
            }
            const auto* tag = dynamic_cast<const litehtml::html_tag*>(cell.get());
            if (tag && cell->get_display() == litehtml::display_table_cell) {
                before += ReadSpan(tag->html_tag::get_attr("colspan", "1"), kMostColumnsSpanned);
            }
        }
        _rowBound =
            std::to_string(std::min(ReadSpan(value, kMostColumnsSpanned), std::max(kMostColumnsSpanned - before, 1)));
        return _rowBound.c_str();
    }

    void set_attr(const char* name, const char* value) override {
        const std::string_view attribute(name);
        if (attribute == "colspan" || attribute == "rowspan") {
            const int span = ReadSpan(value, attribute == "colspan" ? kMostColumnsSpanned : kMostRowsSpanned);
            Element::set_attr(name, std::to_string(span).c_str());
        } else {
            Element::set_attr(name, value);
        }
    }

private:
    mutable std::string _rowBound; // the last span answered
};

template <class Element>
litehtml::element::ptr MakeBounded(const litehtml::document::ptr& document) {
    return std::make_shared<Bounded<Element>>(document);
}

/// An element of the kind the library would make for `tag`, with its spans bounded.
litehtml::element::ptr MakeBounded(std::string_view tag, const litehtml::document::ptr& document) {
    using namespace litehtml;
    static const std::map<std::string_view, element::ptr (*)(const document::ptr&)> kinds = {
        {"a", &MakeBounded<el_anchor>},      {"base", &MakeBounded<el_base>},   {"body", &MakeBounded<el_body>},
        {"br", &MakeBounded<el_break>},      {"div", &MakeBounded<el_div>},     {"font", &MakeBounded<el_font>},
        {"img", &MakeBounded<el_image>},     {"link", &MakeBounded<el_link>},   {"p", &MakeBounded<el_para>},
        {"script", &MakeBounded<el_script>}, {"style", &MakeBounded<el_style>}, {"table", &MakeBounded<el_table>},
        {"td", &MakeBounded<el_td>},         {"th", &MakeBounded<el_td>},       {"title", &MakeBounded<el_title>},
        {"tr", &MakeBounded<el_tr>},
    };
    const auto kind = kinds.find(tag);
    return kind == kinds.end() ? MakeBounded<html_tag>(document) : kind->second(document);
}

} // namespace

/// The HTML library's document, and all that the library asks of its surroundings.
class WebPage::Document final : public litehtml::document_container {
public:
    Document(std::string address, std::string html) : _address(std::move(address)), _html(std::move(html)) {
        _context.load_master_stylesheet(kDefaultStyle);
        Parse();
    }

    void Parse() {
        missingSheets.clear();
        _imported.clear();
        _parsed = litehtml::document::createFromUTF8(_html.c_str(), this, &_context);
    }

    float Draw(SceneObject& parent, Vec2 viewSize, OnLink onLink) {
        _viewSize = viewSize;
        _parsed->media_changed();
        _parsed->render(int(viewSize.x));
        const litehtml::position whole(0, 0, int(viewSize.x), std::max(_parsed->height(), int(viewSize.y)));

        PagePainter painter(parent, std::move(onLink));
        for (const auto& anchor : _parsed->root()->select_all("a[href]")) {
            AddLinkBoxes(anchor, anchor->get_attr("href", ""), painter);
        }
        _parsed->draw(reinterpret_cast<litehtml::uint_ptr>(&painter), 0, 0, &whole);
        return float(whole.height);
    }

    std::map<std::string, std::string> sheets;
    std::set<std::string> missingSheets;
    std::set<std::string> pictureAddresses;
    std::map<std::string, std::shared_ptr<Texture>> pictures;

private:
    // The library hands fonts and the painter back as numbers.
    static PagePainter& Painter(litehtml::uint_ptr handle) { return *reinterpret_cast<PagePainter*>(handle); }
    static PageFont& FontOf(litehtml::uint_ptr handle) { return *reinterpret_cast<PageFont*>(handle); }

    std::string Resolve(const char* reference, const char* base) const {
        return ResolveAddress(base && *base ? base : _address, reference);
    }

    std::shared_ptr<Texture> FindPicture(const char* reference, const char* base) const {
        const auto found = pictures.find(Resolve(reference, base));
        return found == pictures.end() ? nullptr : found->second;
    }

    litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style, unsigned decoration,
                                   litehtml::font_metrics* metrics) override {
        size = Clamp(size, 1, kLargestFontSize);
        metrics->ascent = size;
        metrics->descent = size / 4;
        metrics->height = metrics->ascent + metrics->descent;
        metrics->x_height = size / 2;
        const bool underlined = (decoration & litehtml::font_decoration_underline) != 0;
        return reinterpret_cast<litehtml::uint_ptr>(new PageFont{size, weight >= kBoldWeight, underlined});
    }

    void delete_font(litehtml::uint_ptr font) override { delete &FontOf(font); }
    int text_width(const char* text, litehtml::uint_ptr font) override { return FontOf(font).WidthOf(text); }

    /// A page's lines end where the game's own texts may end theirs. The library breaks between the pieces handed
    /// to it as words: Japanese is handed over a phrase at a time, and a long phrase first as its beginning, which
    /// moves whole like a short one, then a word at a time, its lone ending kept with the word before it. The
    /// beginning ends at the last place within its first characters where a line may end, as a full line parts
    /// the phrase, even when the next place would leave a lone ending.
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override {
        const std::u32string characters = DecodeUtf8(text);
        std::u32string word;
        int phraseLength = 0;
        bool parted = false;
        size_t lastPart = 0; // in `word`: the last place a long phrase may be parted
        const auto endWord = [&](size_t length) {
            if (length > 0) {
                onWord(EncodeUtf8(word.substr(0, length)).c_str());
                word.erase(0, length);
            }
            lastPart = 0;
        };
        for (size_t i = 0; i < characters.size(); ++i) {
            const char32_t character = characters[i];
            if (character <= U' ') {
                endWord(word.size());
                phraseLength = 0;
                parted = false;
                onSpace(std::string(1, char(character)).c_str());
                continue;
            }
            if (!word.empty()) {
                const BreakChance chance = BreakBetween(word.back(), character);
                const bool mayPart =
                    chance == BreakChance::InsidePhrase && !IsLoneEnding(std::u32string_view(characters).substr(i));
                if (chance == BreakChance::BetweenPhrases) {
                    phraseLength = 0;
                    parted = false;
                    endWord(word.size());
                } else if (phraseLength > kPhraseReach && (parted || mayPart || lastPart > 0)) {
                    endWord(mayPart ? word.size() : parted ? 0 : lastPart);
                    parted = true;
                }
                if (mayPart && !word.empty()) {
                    lastPart = word.size();
                }
            }
            word += character;
            ++phraseLength;
        }
        endWord(word.size());
    }

    void draw_text(litehtml::uint_ptr painter, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& box) override {
        Painter(painter).DrawWord(ToRect(box), text, FontOf(font), ToColor(color));
    }

    /// Numbers come as text; every other marker is a dot.
    void draw_list_marker(litehtml::uint_ptr painter, const litehtml::list_marker& marker) override {
        Painter(painter).DrawBox(ToRect(marker.pos), ToColor(marker.color), float(marker.pos.width));
    }

    void draw_background(litehtml::uint_ptr painter, const litehtml::background_paint& paint) override {
        const auto radius = float(paint.border_radius.top_left_x);
        Painter(painter).DrawBox(ToRect(paint.clip_box), ToColor(paint.color), radius);
        if (const auto picture = FindPicture(paint.image.c_str(), paint.baseurl.c_str())) {
            const litehtml::position box(paint.position_x, paint.position_y, paint.image_size.width,
                                         paint.image_size.height);
            Painter(painter).DrawPicture(ToRect(box), picture, radius);
        }
    }

    void draw_borders(litehtml::uint_ptr painter, const litehtml::borders& borders, const litehtml::position& box,
                      bool) override {
        const auto side = [&](const litehtml::border& border, const litehtml::position& strip) {
            if (border.style > litehtml::border_style_hidden) {
                Painter(painter).DrawBox(ToRect(strip), ToColor(border.color), 0);
            }
        };
        side(borders.top, {box.x, box.y, box.width, borders.top.width});
        side(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width});
        side(borders.left, {box.x, box.y, borders.left.width, box.height});
        side(borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height});
    }

    void load_image(const char* source, const char* base, bool) override {
        if (const std::string address = Resolve(source, base); *source && IsWebAddress(address)) {
            pictureAddresses.insert(address);
        }
    }

    void get_image_size(const char* source, const char* base, litehtml::size& size) override {
        const auto picture = FindPicture(source, base);
        size.width = picture ? picture->width() : 0;
        size.height = picture ? picture->height() : 0;
    }

    void import_css(std::string& text, const std::string& url, std::string& base) override {
        base = Resolve(url.c_str(), base.c_str());
        // A sheet is handed over once for each parse, which ends a ring of imports.
        if (!sheets.contains(base)) {
            missingSheets.insert(base);
        } else if (_imported.insert(base).second) {
            text = sheets[base];
        }
    }

    void transform_text(std::string& text, litehtml::text_transform transform) override {
        if (transform == litehtml::text_transform_uppercase) {
            text = ToUpper(text);
        } else if (transform == litehtml::text_transform_lowercase) {
            text = ToLower(text);
        }
    }

    void get_client_rect(litehtml::position& client) const override {
        client = {0, 0, int(_viewSize.x), int(_viewSize.y)};
    }

    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = int(_viewSize.x);
        media.height = media.device_height = int(_viewSize.y);
    }

    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    /// Elements that carry a span are made here, to bound it; the library makes all others.
    litehtml::element::ptr create_element(const char* tag, const litehtml::string_map& attributes,
                                          const litehtml::document::ptr& document) override {
        const bool spans = attributes.contains("colspan") || attributes.contains("rowspan");
        return spans ? MakeBounded(tag, document) : nullptr;
    }
    void get_language(std::string&, std::string&) const override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}

    std::string _address;
    std::string _html;
    Vec2 _viewSize{0};
    std::set<std::string> _imported;
    litehtml::context _context;
    litehtml::document::ptr _parsed;
};

WebPage::WebPage(std::string address, std::string html)
    : _document(std::make_unique<Document>(std::move(address), std::move(html))) {}

WebPage::~WebPage() = default;

const std::set<std::string>& WebPage::missingSheets() const {
    return _document->missingSheets;
}

void WebPage::AddSheet(const std::string& address, std::string css) {
    _document->sheets[address] = std::move(css);
    _document->Parse();
}

const std::set<std::string>& WebPage::pictureAddresses() const {
    return _document->pictureAddresses;
}

void WebPage::AddPicture(const std::string& address, std::shared_ptr<Texture> picture) {
    _document->pictures[address] = std::move(picture);
}

float WebPage::Draw(SceneObject& parent, Vec2 viewSize, OnLink onLink) {
    return _document->Draw(parent, viewSize, std::move(onLink));
}

} // namespace drevan
