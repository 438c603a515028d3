#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <string>
#include <vector>

namespace drevan {

class SceneObject;
class Text;
class Texture;

/// The game's own typeface, as a page asks for it.
struct PageFont {
    int size = 0;
    bool bold = false;
    bool underlined = false;

    int WidthOf(std::string_view text) const;
    bool operator==(const PageFont&) const = default;
};

/// Builds a laid-out page of UI objects. Its rectangles count from the parent's top left corner, with y down.
class PagePainter {
public:
    PagePainter(SceneObject& parent, Callback<void(const std::string&)> onLink)
        : _parent(parent), _onLink(std::move(onLink)) {}

    /// Words and pictures that are drawn there from now on can be tapped.
    void AddLink(const Rect& box, std::string target) { _links.push_back({box, std::move(target)}); }

    void DrawBox(const Rect& box, Color color, float radius);
    void DrawPicture(const Rect& box, std::shared_ptr<Texture> picture, float radius);
    /// Words that follow each other on a line in one look become one text.
    void DrawWord(const Rect& box, std::string_view word, const PageFont& font, Color color);

private:
    struct Link {
        Rect box;
        std::string target;
    };

    /// The text that the next word may join.
    struct Run {
        Ref<Text> text;
        Rect box;
        PageFont font;
        std::string link;
    };

    template <class T>
    Ref<T> Add(const char* name, const Rect& box, const std::string& link = {});
    std::string LinkAt(const Rect& box) const;

    SceneObject& _parent;
    Callback<void(const std::string&)> _onLink;
    std::vector<Link> _links;
    Run _run;
};

} // namespace drevan
