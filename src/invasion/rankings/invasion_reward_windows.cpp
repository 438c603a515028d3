/*
 * Fills the two full-screen reward pages of an invasion: one by the outcome between the two sides,
 * one by final place. Entering a page hands it the data it shows, switches the transit mode, hides
 * the footer and redraws the list and texts from that data. The side page settles whether there is
 * a winner first, because its draw text, line headers and marks depend on that. The rank page
 * keeps an index into the ranking types, and paging moves the index and redraws from the stored
 * info. Both pages go back to the ranking through the shared `rankingPages`.
 */
#include "invasion/rankings/invasion_reward_windows.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/rankings/ranking_pages.h"
#include "invasion/top/affiliation_gauge.h"
#include "invasion/windows/invasion_contents.h"
#include "invasion/windows/invasion_screens.h"
#include "ui/pages/modes/invasion.h"
#include "ui/widgets/template_create.h"
#include "units/items/item_create.h"
#include "units/items/item_data.h"

namespace drevan {

SCHEMA(InvasionForceRewardItem, FIELDS(_titleText, _forceText, _rewardNumObj, _numText, _itemTemplates),
       HANDLERS(OnClickItem));
SCHEMA(InvasionForceRewardInfiniteScroll);
SCHEMA(InvasionForceRewardWindow,
       FIELDS(invasionRewardScroll, affiliationTitleText, affiliationText, gauge, winImage, loseImage, drawImage,
              winText, loseText, drawText),
       HANDLERS(OnClickToRanking));
SCHEMA(InvasionRewardWindow,
       FIELDS(invasionRewardScroll, invasionPointText, invasionPointTitleText, invasionRankText, invasionRankTitleText),
       HANDLERS(OnClickNext, OnClickBack, OnClickToRanking));

namespace {

// Any value but Drevan gives the second name, None included. SetRewardData therefore tests the
// player's own side first and shows "-" when it is neither.
std::string SideName(InvasionSide side) {
    return Localize(side == InvasionSide::Drevan ? "HO_INV_COM_14" : "HO_INV_COM_15");
}

} // namespace

// A side's line.

void InvasionForceRewardItem::UpdateContent(const InvasionForceRewardData& data, Callback<void(int)> onClick,
                                            Callback<void(InvasionForceRewardData)> onClickData) {
    SetData(data);
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
}

// The click handler carries only a slot number. OnClickItem looks it up in `_itemData`, so that
// vector has to belong to the same rewards as the slots on display.
void InvasionForceRewardItem::SetData(const InvasionForceRewardData& data) {
    _data = data;
    SetHeader(data);
    InvasionRewardItem::SetItems(data.rewards, _rewardNumObj, _numText, _itemTemplates, _itemCreate, _itemData,
                                 Bind([this](int slot) { OnClickItem(slot); }));
}

// Win and Lose come before `inProgress`, so the running text can only replace the draw's. The flag
// is not worked out here: the window sets it on the line before handing it to the scroll.
void InvasionForceRewardItem::SetHeader(const InvasionForceRewardData& data) {
    using WinState = InvasionForceRewardData::WinState;
    const char* title = data.winState == WinState::Win    ? "HO_RNK_35"
                        : data.winState == WinState::Lose ? "HO_RNK_36"
                        : data.inProgress                 ? "HO_RNK_37_IF"
                                                          : "HO_RNK_37";
    _titleText->SetText(Localize(title));
    _forceText->SetText(SideName(data.affiliation));
}

// A slot outside the vector, or one whose entry is null, is ignored: with two entries, slot 2 does
// nothing.
void InvasionForceRewardItem::OnClickItem(int slot) {
    if (slot >= 0 && slot < int(_itemData.size()) && _itemData[size_t(slot)]) {
        ItemData::ShowItemData(*_itemData[size_t(slot)]);
    }
}

void InvasionForceRewardInfiniteScroll::SetData(std::vector<InvasionForceRewardData> datas) {
    if (datas.empty()) {
        ResetData();
        return;
    }
    InfiniteScrollEx::SetData(std::move(datas), {}, {}, false);
}

// The side rewards.

bool InvasionForceRewardWindow::isOnTransitMode(TransitMode mode) const {
    return mode == transit::Home_InvasionForceReward;
}

// Uses `drawKey` and not a fixed key, so a text already chosen by SetRewardData is kept if that
// ran first.
void InvasionForceRewardWindow::OnBegin() {
    SetTitleText(Localize("HO_RNK_01"));
    winText->SetText(Localize("HO_RNK_38"));
    loseText->SetText(Localize("HO_RNK_39"));
    drawText->SetText(Localize(drawKey));
}

// Reads `inProgress`, so SetInProgress has to come first, as in OnEnter. A disabled info returns
// before anything is touched, the stored info included.
void InvasionForceRewardWindow::SetRewardData(const InvasionForceRewardInfo& forceRewardInfo) {
    if (!forceRewardInfo.IsEnable()) {
        return;
    }
    std::vector<ForceSetting> settings;
    for (const InvResForceSetting& setting : forceRewardInfo.forceSetting) {
        settings.push_back({setting.forceType, setting.symbolBannerUrl, setting.symbolVoiceFileName});
    }
    gauge->Initialize(settings, 256);

    invasionForceRewardInfo = forceRewardInfo;
    invasionRewardScroll->ResetData();
    affiliationTitleText->SetText(Localize("HO_RNK_04"));
    const InvasionSide mine = forceRewardInfo.myAffiliation;
    affiliationText->SetText(mine == InvasionSide::Drevan || mine == InvasionSide::Human ? SideName(mine) : "-");
    const InvasionSide winner = forceRewardInfo.winAffiliation;
    // None, or any value that is not one of the two sides, counts as undecided.
    const bool decided = winner == InvasionSide::Drevan || winner == InvasionSide::Human;
    // With no winner the mark is the draw's, "HO_RNK_40"; while the event runs it says that it is not over, for
    // the standing beside it may well lean one way.
    const bool running = inProgress && !decided;
    // A known winner overrides the running flag: with `inProgress` true and Human as winner,
    // `running` is false and the key is "HO_RNK_40".
    drawKey = running ? "HO_RNK_IN_PROGRESS" : "HO_RNK_40";
    drawText->SetText(Localize(drawKey));
    // A copy, since the lines are marked here and then moved into the scroll, while the gauge
    // below still reads the originals.
    std::vector<InvasionForceRewardData> lines = forceRewardInfo.forceRewardData;
    for (InvasionForceRewardData& line : lines) {
        line.inProgress = running;
    }
    invasionRewardScroll->SetData(std::move(lines));

    // The Drevan's line, and the last other line as the Pelm's.
    const InvasionForceRewardData* drevan = nullptr;
    const InvasionForceRewardData* human = nullptr;
    for (const InvasionForceRewardData& line : forceRewardInfo.forceRewardData) {
        (line.affiliation == InvasionSide::Drevan ? drevan : human) = &line;
    }
    // Stands in for a side that has no line, so that the gauge always gets two values.
    const InvasionForceRewardData none;
    const InvasionForceRewardData& d = drevan ? *drevan : none;
    const InvasionForceRewardData& h = human ? *human : none;
    // Level on wards, the points decide; otherwise the wards held are the standing.
    if (d.areaCount == h.areaCount) {
        // With 4 wards each and 900 to 700 points the gauge gets 900 and 700, and its caption is
        // cleared so that one from an earlier info does not stay.
        gauge->SetPoint(d.point, h.point);
        gauge->SetDisp("");
    } else {
        // With 5 wards to 3 the gauge gets 5 and 3, whatever the points. The clamp comes before
        // the cast, because a negative count turned unsigned would become a huge number.
        gauge->SetPoint(uint64_t(std::max(d.areaCount, 0)), uint64_t(std::max(h.areaCount, 0)));
        gauge->SetDisp(Localize("HO_INV_COM_06"));
    }

    // The win and lose marks and the draw mark exclude each other, so all three are set on each
    // call to undo the previous state.
    winImage->SetActive(decided);
    loseImage->SetActive(decided);
    drawImage->SetActive(!decided);
    if (decided) {
        // This is the x of the win mark, and the lose mark takes the opposite one. A Drevan win
        // puts win at -200 and lose at 200; a Human win swaps them, so Drevan's mark is on the
        // left either way.
        const float drevanX = winner == InvasionSide::Drevan ? -200.0f : 200.0f;
        winImage->rect()->SetAnchoredPosition(Vec2(drevanX, 0));
        loseImage->rect()->SetAnchoredPosition(Vec2(-drevanX, 0));
    }
}

void InvasionForceRewardWindow::OnEnter(const ForceRewardsShown& shown, Slide) {
    SetInProgress(shown.running);
    SetRewardData(shown.info);
    TransitForScreen(*this, transit::Home_InvasionForceReward);
    PageNavigator::Instance().SetFooterActive(false);
}

void InvasionForceRewardWindow::OnShownAgain() {
    PageNavigator::Instance().SetFooterActive(false);
}

void InvasionForceRewardWindow::OnClickToRanking() {
    Sound().PlaySeOk();
    ToRankingRewardWindow();
}

// Without the shared pages this does nothing, and the window stays as it is.
void InvasionForceRewardWindow::ToRankingRewardWindow() {
    if (rankingPages) {
        rankingPages->ToRankingRewardWindow(*this);
    }
}

// The rank rewards.

bool InvasionRewardWindow::isOnTransitMode(TransitMode mode) const {
    return mode == transit::Home_InvasionReward;
}

// The event's id is kept apart from the info, because ToRanking needs it later to ask for the same
// event's ranking.
void InvasionRewardWindow::OnEnter(const RankRewardsShown& shown, Slide) {
    targetInvasionId = shown.invasionId;
    TransitForScreen(*this, transit::Home_InvasionReward);
    PageNavigator::Instance().SetFooterActive(false);
    SetRewardData(RewardWindowType::NowReward, shown.info);
}

void InvasionRewardWindow::OnShownAgain() {
    PageNavigator::Instance().SetFooterActive(false);
}

// Goes back to the first ranking type, so a new info does not open on the type last paged to.
void InvasionRewardWindow::SetRewardData(RewardWindowType, const InvasionRewardInfo& rewardInfo) {
    invasionRewardInfo = rewardInfo;
    targetRankingIndex = 0;
    SetRewardType(rankingType());
}

// Redraws from the stored info and leaves `targetRankingIndex` alone. After a direct call with
// another type, paging still goes on from the index.
void InvasionRewardWindow::SetRewardType(InvasionPointRankingType type) {
    invasionRewardScroll->ResetData();
    SetStandingTitles(*invasionPointTitleText, *invasionRankTitleText);
    SetTitleText(Localize(InvasionRankingManager::RewardTitleKey(type)));
    ShowRankRewards(invasionRewardInfo.GetInvasionRewardData(type), *invasionRewardScroll, *invasionPointText,
                    *invasionRankText, false);
}

void InvasionRewardWindow::Page(int step) {
    constexpr int count = int(std::size(InvasionRankingWindow::rankingTypes));
    // Adding `count` keeps the sum from going negative for a step of -1, since % in C++ keeps the
    // sign. With four types, back from 0 gives (0 - 1 + 4) % 4 = 3, and next from 3 gives 4 % 4 =
    // 0.
    targetRankingIndex = (targetRankingIndex + step + count) % count;
    SetRewardType(rankingType());
}

void InvasionRewardWindow::OnClickNext() {
    Sound().PlaySeOk();
    Page(1);
}

void InvasionRewardWindow::OnClickBack() {
    Sound().PlaySeCancel();
    Page(-1);
}

void InvasionRewardWindow::OnClickToRanking() {
    Sound().PlaySeOk();
    ToRanking();
}

void InvasionRewardWindow::ToRanking() {
    if (rankingPages) {
        rankingPages->ToRanking(targetInvasionId);
    }
}

} // namespace drevan
