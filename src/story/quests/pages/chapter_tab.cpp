/*
 * Draws one tab of the chapter row and passes its taps on. SetData stores the index and the
 * callback before it calls SetType, which switches the images, colors and position. Until an index
 * of 0 or more is set, SetType does nothing.
 */
#include "story/quests/pages/chapter_tab.h"
#include "engine/scene/ui_rect.h"

#include "engine/core/format.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(ChapterTab, FIELDS(_baseButton, _baseLine, _buttonUnrelease, _buttonOff, _buttonOn, _trophy, _numberLabel),
       HANDLERS(OnClickButton));

namespace {

constexpr Color TextDarkColor{51 / 255.f, 49 / 255.f, 49 / 255.f, 1};
constexpr Color OurlineLightColor{67 / 255.f, 67 / 255.f, 67 / 255.f, 1};
constexpr Color OurlineDarkColor{13 / 255.f, 13 / 255.f, 13 / 255.f, 1};

} // namespace

void ChapterTab::OnCreate() {
    _outline2 = _numberLabel->object().GetComponent<Outline>();
}

void ChapterTab::SetData(int index, Type type, bool isTrophy, Callback<void(int)> onClick) {
    _index = index;
    _onClickCallback = std::move(onClick);
    SetType(type, isTrophy);
}

void ChapterTab::SetType(Type type, bool isTrophy) {
    if (_index < 0) {
        return;
    }
    _type = type;
    const bool shown = type != Type::Hide;
    _baseButton->SetEnabled(shown);
    _numberLabel->SetEnabled(shown);
    // The first tab, index 0, goes without the line.
    _baseLine->SetEnabled(shown && _index > 0);
    _buttonUnrelease->SetEnabled(type == Type::Unrelease);
    _buttonOff->SetEnabled(type == Type::Off);
    _buttonOn->SetEnabled(type == Type::On);
    _trophy->SetEnabled(isTrophy);
    const bool isLocked = type == Type::Unrelease;
    // Indexes start at 0, the numbers on the tabs at 1.
    _numberLabel->SetText(Format("{0}", _index + 1));
    _numberLabel->SetColor(isLocked ? TextDarkColor : Color{1, 1, 1, 1});
    if (_outline2) {
        _outline2->color = isLocked ? OurlineDarkColor : OurlineLightColor;
    }
    const Ref<UiRect> rect = object().rect();
    // Index 2 sits at x 0: with 104 units between tabs, index 0 lands at -208 and index 4 at 208.
    // The height is kept.
    rect->SetAnchoredPosition({INTERVAL_TAB * float(_index - 2), rect->anchoredPosition().y});
}

void ChapterTab::OnClickButton() {
    if (_type == Type::Off) {
        _onClickCallback(_index);
    }
}

} // namespace drevan
