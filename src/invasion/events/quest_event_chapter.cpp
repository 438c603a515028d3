/*
 * Shows the given event groups as a list of reused rows and keeps that list current as groups open
 * and close. SetData stores the groups and callbacks, sets up the gauge and header, and builds the
 * rows, handing each row the click callback. From then on OnLateFrame counts the groups that pass
 * IsShown and rebuilds when the count differs from the active rows. SetGauge is static and keeps
 * no state of its own, so another page can use it for its own gauge.
 */
#include "invasion/events/quest_event_chapter.h"

#include "data/text/localize.h"
#include "invasion/header/invasion_header.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "invasion/top/affiliation_gauge.h"
#include "shell/header/marquee.h"
#include "story/quests/pages/quest_event_chapter_item.h"
#include "story/quests/quest_utill.h"
#include "ui/lists/scroll_manager.h"

namespace drevan {

SCHEMA(QuestEventChapter, FIELDS(_scrollManager, _itemTemplate, _content, _affiliationGauge));

void QuestEventChapter::Open() {
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().SetEnableInvasionHeader(true);
    }
    Super::Open();
}

void QuestEventChapter::Close() {
    if (InvasionNavigator::IsExist()) {
        InvasionNavigator::Instance().SetEnableInvasionHeader(false);
    }
    Super::Close();
}

void QuestEventChapter::BackKeyClose() {
    if (_onBack) {
        // The call runs on a copy, since a handler that leads to a new SetData would replace
        // _onBack while it is still running.
        const auto back = _onBack;
        back();
    }
}

void QuestEventChapter::SetData(QuestGroupDataList datas, int selectId, Callback<void(int)> onClick,
                                Callback<void()> onBack, Callback<void()> onBannerError) {
    _datas = std::move(datas);
    _selectId = selectId;
    _onClick = std::move(onClick);
    _onBack = std::move(onBack);
    _onBannerError = std::move(onBannerError);
    if (!_scrollManager) {
        return;
    }
    SetGauge(*_affiliationGauge, _isGaugeInitialized);
    if (const Ref<InvasionHeader> header =
            InvasionNavigator::IsExist() ? InvasionNavigator::Instance().invasionHeader() : nullptr) {
        header->SetEventCatalogData();
    }
    CreateItems();
    Marquee::Set(Localize("HO_STR_EVE_MQ_02"));
}

void QuestEventChapter::SetGauge(AffiliationGauge& gauge, bool& isInitialized) {
    const auto& info = SharedInvasion();
    if (!info) {
        return;
    }
    // The flag belongs to the page that owns the gauge. It stays false while there is no invasion
    // data, so a later call still initializes; the symbol is set again on each call.
    if (!isInitialized) {
        std::vector<ForceSetting> settings;
        for (const InvasionSide side : {InvasionSide::Drevan, InvasionSide::Human}) {
            if (const ForceSetting* setting = info->GetTargetForceSetting(side)) {
                settings.push_back(*setting);
            }
        }
        gauge.Initialize(settings, AffiliationGauge::SymbolSize);
        isInitialized = true;
    }
    gauge.SetSymbol(AffiliationGauge::SymbolCharaPos::Low);
    if (const auto ward = info->GetSelectedWardData()) {
        gauge.SetPoint({ward});
    }
    gauge.SetDisp("");
}

bool QuestEventChapter::IsShown(const QuestGroupData& group) {
    return !group.questDetails.empty() && QuestUtill::QuestOpenSearch(group) && !group.IsPlayonceClear();
}

void QuestEventChapter::CreateItems() {
    // Rows are hidden rather than destroyed, then taken again from the top. With five rows built
    // and three groups to show, the last two stay hidden, and shownItems leaves them out.
    for (const Ref<QuestEventChapterItem>& item : _items) {
        item->object().SetActive(false);
    }
    _scrollManager->object().SetActive(true);
    _isBuilt = true;
    size_t row = 0;
    for (const auto& group : _datas) {
        if (!IsShown(*group)) {
            continue;
        }
        const Ref<QuestEventChapterItem> item = _scrollManager->ShownRow(_items, row++, _itemTemplate, _content);
        item->SetData(group, _onClick, _onBannerError, {});
    }
    _scrollManager->ScrollTo(0, true);
}

std::vector<Ref<QuestEventChapterItem>> QuestEventChapter::shownItems() const {
    std::vector<Ref<QuestEventChapterItem>> shown;
    std::ranges::copy_if(_items, std::back_inserter(shown), [](const auto& item) { return item->object().active(); });
    return shown;
}

void QuestEventChapter::OnLateFrame() {
    Super::OnLateFrame();
    if (_selectId >= 0 && _scrollManager->InitFinished()) {
        // The list stays at its top: the selection only waits for the layout.
        _selectId = -1;
    }
    // _isBuilt holds this back until the first build. If one of three shown groups closes, open is
    // 2 against 3 active rows, and the list is rebuilt.
    if (_datas.empty() || !_isBuilt) {
        return;
    }
    const auto open = std::ranges::count_if(_datas, [](const auto& group) { return IsShown(*group); });
    if (open != std::ssize(shownItems())) {
        CreateItems();
    }
}

} // namespace drevan
