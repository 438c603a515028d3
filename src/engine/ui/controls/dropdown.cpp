/*
 * Shows the chosen option in a label and, while open, a list of the options in front of the
 * canvas. Open lays a cover over the root canvas, copies the hidden list into it, makes a row for
 * each option and places the result; the cover is the popup, so destroying it in Close takes the
 * list and its rows along. A tap on a row closes the list and then goes through SetValue, which
 * raises onValueChanged. SetOptions closes an open list first, because its rows hold indexes into
 * the old options.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(Dropdown, FIELDS(_options, _value, _label, _list, onValueChanged));

namespace {

constexpr float kListGap = 4;

/// An invisible button over the whole canvas, in front of everything on it and outside every mask.
Ref<Button> CreateCover(Canvas& canvas) {
    const auto cover = SceneObject::Create("DropdownCover", canvas.object());
    cover->SetLayer(canvas.object().layer());
    cover->AddComponent<UiRect>()->Fill();
    cover->AddComponent<Image>()->SetColor(kTransparent);
    const auto button = cover->AddComponent<Button>();
    button->SetColors({.highlighted = kWhite, .pressed = kWhite});
    return button;
}

} // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    // The index stays where it still fits, and onValueChanged is not raised: with 3 new options an
    // old index of 4 becomes 2.
    _value = Limited(_value);
    ShowCaption();
}

void Dropdown::AddOption(std::string option) {
    _options.push_back(std::move(option));
    ShowCaption();
}

void Dropdown::SetValue(int index) {
    if (std::exchange(_value, Limited(index)) != Limited(index)) {
        ShowCaption();
        onValueChanged(_value);
    }
}

void Dropdown::ShowCaption() {
    _label->SetText(_options.empty() ? "" : _options[size_t(Limited(_value))]);
}

void Dropdown::OnCreate() {
    _list->object().SetActive(false);
    ShowCaption();
}

void Dropdown::OnDisable() {
    Super::OnDisable();
    Close();
}

void Dropdown::Open() {
    Canvas* canvas = Canvas::RootOf(object());
    if (_popup || !canvas || _options.empty()) {
        return;
    }
    const Ref<Button> cover = CreateCover(*canvas);
    cover->onClick.Add(Bind(&Dropdown::Close));
    _popup = cover->object();

    const Ref<UiRect> list = Instantiate(_list, _popup);
    list->object().SetActive(true);
    FillList(*list);
    PlaceList(*list);
}

void Dropdown::OnCancelKey(KeyEvent& event) {
    if (isOpen()) {
        Close();
        event.used = true;
    }
}

void Dropdown::Close() {
    Destroy(std::exchange(_popup, nullptr));
}

void Dropdown::FillList(UiRect& list) {
    const Ref<Toggle> pattern = list.object().GetComponentInTree<Toggle>(Include::Inactive);
    // This pattern belongs to the copied list, so hiding it leaves _list as it was. The rows
    // become its siblings, in the order of the options.
    pattern->object().SetActive(false);
    for (int index = 0; const std::string& option : _options) {
        const Ref<Toggle> row = Instantiate(pattern, pattern->object().parent());
        row->SetGroup(nullptr);
        row->SetIsOn(index == _value);
        for (const auto& text : row->object().GetComponentsInTree<Text>(Include::Inactive)) {
            text->SetText(option);
        }
        row->onClick.Add(Bind([this, index](bool) {
            Close();
            SetValue(index);
        }));
        row->object().SetActive(true);
        ++index;
    }
}

void Dropdown::PlaceList(UiRect& list) {
    const auto corners = object().rect()->WorldCorners();
    const Rect own = Rect::FromCorners(_popup->WorldToLocal(corners[0]), _popup->WorldToLocal(corners[2]));
    const Rect whole = _popup->rect()->bounds();
    list.Place(Vec2(0), Vec2(0), Vec2(0), Vec2(0), {own.width, _list->height()});
    ArrangeNow();

    const Ref<ScrollView> view = list.object().GetComponentInTree<ScrollView>();
    if (view) {
        // Takes off the room that the rows leave empty: a viewport of 300 around rows of 120 loses
        // 180. Then the chosen row is scrolled to; the second of 5 gives 1 - 0.25 = 0.75.
        list.SetHeight(list.height() - std::max(0.0f, view->viewport()->height() - view->content()->height()));
        view->SetNormalizedPosition(kAxisY, 1 - Unlerp(0, float(_options.size()) - 1, float(_value)));
    }
    // The list goes below unless it would leave the canvas. With the dropdown from y 100 to 140
    // and a list of 150, below is 100 - 4 - 150 = -54, under a canvas bottom of 0, so the list
    // starts at 144, or lower if its top would stick out.
    const float below = own.y - kListGap - list.height();
    const float above = std::min(own.max().y + kListGap, whole.max().y - list.height());
    list.SetAnchoredPosition(Vec2(own.x, below >= whole.y ? below : above) - whole.min());
}

} // namespace drevan
