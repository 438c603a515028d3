/*
 * Shows one login bonus as a sheet of reward boxes with the reached days stamped. SetData_Normal
 * sorts the rewards, picks a layout, sets the heading and then fills the boxes, either at once or
 * in a routine that ends with a stamp landing on today's box. The layout step sets the box count
 * and creates the boxes, so it must come before any filling. Closing runs the stored handler,
 * which decides what follows.
 */
#include "home/bonus/login_bonus_manager.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/grid.h"
#include "engine/ui/raw_image.h"
#include "home/bonus/login_bonus_unit_item.h"
#include "shell/header/user_info_manager.h"
#include "shell/shared_objects_loaders.h"
#include "ui/animation/ui_animation.h"
#include "ui/dialogs/message_box.h"
#include "ui/pages/modes/menu.h"
#include "ui/pages/modes/title.h"
#include "ui/pages/page_footer.h"

namespace drevan {
namespace {

// Caps the count in the animated path: a count of 12000 is shown, and looked up, as day 9999.
constexpr int kLargestDayShown = 9999;
constexpr int kShortestMonth = 28;

} // namespace

SCHEMA(LoginBonusSheetData, FIELDS(_frameHeight, _stampScale, _stampPos));
SCHEMA(LoginBonusVariableData, FIELDS(_sheetData));
SCHEMA(LoginBonusManager,
       FIELDS(_baseStamp, _prefix, _dayCount, _eventDesc, _presentBoxText, _largeNumberArea, _stampIt, _bonusAreaRoot,
              _externalTitleImage, _bgFrame, _defaultFrameHeight, _gridLayoutGroup, _stampScale, _variableData),
       OPTIONAL_FIELDS(_placeText, _closeLabel), HANDLERS(OnClickClose, OnClickCloseInHome, StampEnd));

bool LoginBonusManager::isOnTransitMode(TransitMode mode) const {
    return mode == transit::Title_LoginBonus || mode == transit::Menu_LoginBonusManager;
}

void LoginBonusManager::Open() {
    Super::Open();
    Sound().PlaySeWindowOpen();
}

// The boxes are hidden but kept, so the next sheet can reuse them.
void LoginBonusManager::Close() {
    _externalTitleImage->SetTexture(nullptr);
    for (const auto& box : _boxes) {
        box->object().SetActive(false);
    }
    Super::Close();
}

void LoginBonusManager::BackKeyClose() {
    _isInHome ? OnClickCloseInHome() : OnClickClose();
}

// Both labels are optional in the layout, hence the checks. With three sheets, number 1 gives 1 <
// 3 and the "next" label, while number 3 gives the ordinary close label.
void LoginBonusManager::SetPlace(int number, int count) {
    if (_placeText) {
        _placeText->object().SetActive(count > 1);
        _placeText->SetText(Localize("TITLE_BONUS_PLACE", number, count));
    }
    if (_closeLabel) {
        _closeLabel->SetText(Localize(number < count ? "TITLE_BONUS_NEXT" : "HO_BTN_04"));
    }
}

void LoginBonusManager::OnClickClose() {
    // Closing comes before the handler, so a handler that opens this page again for another sheet
    // is not undone by it.
    Close();
    Sound().PlaySeCancel();
    onCloseHandler();
}

// Brings back the header and footer where they exist, then leaves the rest to the handler; unlike
// OnClickClose it does not call Close itself.
void LoginBonusManager::OnClickCloseInHome() {
    if (UserInfoManager::IsExist()) {
        UserInfoManager::Instance().OnShow();
    }
    if (PageFooter::IsExist()) {
        PageFooter::Instance().OnShow();
    }
    Sound().PlaySeCancel();
    onCloseHandler();
}

bool LoginBonusManager::SetSupportedBonus(const SupporterBonus& spb, Callback<void()> onClose) {
    if (spb.body.empty()) {
        return false;
    }
    // Copied here because the Show call below moves onClose away. The sheet area stays hidden
    // until SetData_Normal turns it on again.
    onCloseHandler = onClose;
    _bonusAreaRoot->SetActive(false);
    MessageBox{.size = DialogSizeType::M, .message = spb.body}.Show(std::move(onClose));
    return true;
}

void LoginBonusManager::SetData_Normal(CLoginBonus data, const std::string& desc, Callback<void()> onClose, bool isHome,
                                       bool fast) {
    _isInHome = isHome;
    onCloseHandler = std::move(onClose);
    // Nothing to show: leave as the back key would, so that at Home the header and footer come back.
    if (data.reward.empty()) {
        BackKeyClose();
        return;
    }
    // searchStartIndexInReward relies on ascending days. The stable sort keeps several rewards of
    // one day in the order they came.
    std::ranges::stable_sort(data.reward, {}, &LoginBonusReward::day);
    _bonusAreaRoot->SetActive(true);
    SetSheet(data);
    _stampIt->SetActive(false);
    ShowTitleImage(data.titleTextureURL);
    ShowHeading(data, desc);
    // Forgets the box of the previous sheet, so that StampEnd cannot stamp it before a new target
    // is chosen.
    stampTargetItem = nullptr;
    if (fast) {
        setStampBoxFast(data);
    } else {
        StartRoutine(setStampBox(std::move(data)));
    }
}

void LoginBonusManager::ShowTitleImage(const std::string& url) {
    // Cleared first, so the previous sheet's title is not left on show while the new one loads or
    // when there is no address.
    _externalTitleImage->SetTexture(nullptr);
    if (!url.empty()) {
        const auto show = Bind([this](std::shared_ptr<Texture> picture) {
            _externalTitleImage->SetTexture(std::move(picture));
            _externalTitleImage->SetNativeSize();
        });
        LoaderHub().PutImageFromUrl(url, show, [] {});
    }
}

void LoginBonusManager::ShowHeading(const CLoginBonus& data, const std::string& desc) {
    using enum LoginBonusCategory;
    const LoginBonusCategory category = data.loginBonusCategory;
    _eventDesc->object().SetActive(category == Events);
    _eventDesc->SetText(desc);
    _largeNumberArea->SetActive(category == Total || category == Continuous || category == Beginners ||
                                category == Monthly);
    _presentBoxText->object().SetActive(!_isInHome);
    const bool hasPrefix = category == Total || category == Continuous;
    _prefix->SetText(hasPrefix ? Localize(category == Total ? "HO_MNU_LOG_02" : "HO_MNU_LOG_03") : "");
}

// Only monthly bonuses use a prepared sheet, chosen by the number of rewards: 28 or fewer take
// Monthly28, 29 and more take MonthlyStandard. If the chosen sheet is not configured, or the bonus
// is of another category, the default frame height, scale 1 and the grid are used.
void LoginBonusManager::SetSheet(const CLoginBonus& data) {
    const bool monthly = data.loginBonusCategory == LoginBonusCategory::Monthly;
    const int days = std::min(int(data.reward.size()), NUM_ITEM_COUNT);
    const size_t kind =
        days <= kShortestMonth ? LoginBonusVariableData::Monthly28 : LoginBonusVariableData::MonthlyStandard;
    IsUseSheet = monthly && kind < _variableData._sheetData.size();
    const LoginBonusSheetData sheet =
        IsUseSheet ? _variableData._sheetData[kind] : LoginBonusSheetData{int(_defaultFrameHeight)};

    // Without stamp positions there are ten boxes; with them, one per reward up to 31.
    MaxBonusCount = sheet._stampPos.empty() ? DEFAULT_ITEM_COUNT : days;
    CreateBoxes(MaxBonusCount);
    // The grid would arrange the boxes itself, so it is off when a sheet places them.
    _gridLayoutGroup->SetEnabled(!IsUseSheet);
    _bgFrame->SetHeight(float(sheet._frameHeight));
    _stampScale->SetLocalScale(Vec3(sheet._stampScale));
    for (size_t i = 0; i < std::min(size_t(MaxBonusCount), sheet._stampPos.size()); ++i) {
        SceneObject& box = _boxes[i]->object();
        box.SetLocalPosition(Vec3(sheet._stampPos[i], box.localPosition().z));
    }
}

// The pool only grows. All boxes are hidden, including those beyond the count that a larger sheet
// left behind.
void LoginBonusManager::CreateBoxes(int count) {
    while (int(_boxes.size()) < count) {
        _boxes.push_back(Instantiate(_baseStamp, _stampScale));
    }
    for (const auto& box : _boxes) {
        box->object().SetActive(false);
    }
}

// Searches from the end, so fast mode meets the latest passed day first. With 25 rewards for days
// 1 to 25, day 12 is index 11; 14 rewards remain from there, so the page starts at index 10 and
// shows days 11 to 20. Day 18 is index 17 with only 8 remaining, so the last ten are shown, from
// index 15. Fewer than ten rewards start at 0.
std::optional<int> LoginBonusManager::searchStartIndexInReward(int today, const std::vector<LoginBonusReward>& rewards,
                                                               bool fastMode) {
    const int count = int(rewards.size());
    for (int n = count - 1; n >= 0; --n) {
        const int day = rewards[size_t(n)].day;
        if (day == today || (fastMode && day < today)) {
            return count - n >= DEFAULT_ITEM_COUNT ? n - n % DEFAULT_ITEM_COUNT
                                                   : std::max(count - DEFAULT_ITEM_COUNT, 0);
        }
    }
    return std::nullopt;
}

// A prepared sheet starts at the first reward. Otherwise, a day that is not found leaves the boxes
// empty, except in fast mode, which then starts at the first reward: with rewards on days 5 and 10
// and today 3, both are shown. Entry i of the result belongs to box i.
std::vector<int> LoginBonusManager::FillBoxes(const CLoginBonus& data, int today, bool fast) {
    const std::optional<int> start = IsUseSheet ? 0 : searchStartIndexInReward(today, data.reward, fast);
    if (today == 0 || (!start && !fast)) {
        return {};
    }
    std::vector<int> days;
    for (size_t i = size_t(start.value_or(0)); i < data.reward.size() && int(days.size()) < MaxBonusCount; ++i) {
        _boxes[days.size()]->SetItemData(data.reward[i]);
        days.push_back(data.reward[i].day);
    }
    return days;
}

// Takes the data by value because the routine outlives its caller's variables across the waits.
// The boxes are filled together, then handled one per frame: on day 3, days 1 and 2 are stamped,
// day 3 gets the landing stamp and later days stay bare.
Routine LoginBonusManager::setStampBox(CLoginBonus data) {
    const int today = std::min(data.count, kLargestDayShown);
    _dayCount->SetText(Localize("HO_MNU_LOG_01", today));
    co_await Seconds(0.2f);
    const std::vector<int> days = FillBoxes(data, today, false);
    for (size_t i = 0; i < days.size(); ++i) {
        co_await EndOfFrame();
        if (days[i] == today) {
            DropStampOn(_boxes[i]);
        } else {
            _boxes[i]->SetStamp(days[i] < today);
        }
    }
}

void LoginBonusManager::setStampBoxFast(const CLoginBonus& data) {
    _dayCount->SetText(Localize("HO_MNU_LOG_01", data.count));
    const std::vector<int> days = FillBoxes(data, data.count, true);
    for (size_t i = 0; i < days.size(); ++i) {
        // Today counts as stamped here, since no stamp lands in this path.
        _boxes[i]->SetStamp(days[i] <= data.count);
    }
}

void LoginBonusManager::DropStampOn(Ref<LoginBonusUnitItem> box) {
    // Remembered for StampEnd, which puts the lasting stamp on this box.
    stampTargetItem = box;
    _stampIt->SetPosition(box->object().position());
    _stampIt->SetActive(true);
    for (const auto& animation : _stampIt->GetComponents<UIAnimation>()) {
        animation->Play(false);
    }
}

void LoginBonusManager::StampEnd() {
    // The moving stamp gives way to the box's own. The target is null if no stamp has been dropped
    // since the sheet was set.
    _stampIt->SetActive(false);
    if (stampTargetItem) {
        stampTargetItem->SetStamp(true);
    }
}

} // namespace drevan
