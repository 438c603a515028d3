#pragma once

#include "api/login/login_bonus.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

class Grid;
class LoginBonusUnitItem;
class RawImage;
class Text;

/// How the days of a month are laid out.
struct LoginBonusSheetData {
    int _frameHeight = 0;
    float _stampScale = 1;
    std::vector<Vec2> _stampPos;
    RECORD(LoginBonusSheetData);
};

struct LoginBonusVariableData {
    enum SheetKind { MonthlyStandard, Monthly28, Reserve, Max };

    /// By `SheetKind`.
    std::vector<LoginBonusSheetData> _sheetData;
    RECORD(LoginBonusVariableData);
};

/// The stamp sheet of a login bonus, on the title and in the menu. Its layout is "home/bonus/sheet".
class LoginBonusManager : public HomeUIBase {
public:
    static constexpr int DEFAULT_ITEM_COUNT = 10;
    static constexpr int NUM_ITEM_COUNT = 31;

    /// With `fast` every stamp is there at once; otherwise today's lands.
    void SetData_Normal(CLoginBonus data, const std::string& desc, Callback<void()> onClose, bool isHome, bool fast);
    /// False, with no call back, for an empty message.
    bool SetSupportedBonus(const SupporterBonus& spb, Callback<void()> onClose);
    /// Where the sheet on show stands among those of one login: the place is shown, and the close button of each but
    /// the last says that another follows. A single sheet shows neither.
    void SetPlace(int number, int count);

    /// The first of the ten rewards to show; none when no day fits. They must be sorted by day.
    /// In `fastMode` the last day that has passed will do for today.
    static std::optional<int> searchStartIndexInReward(int today, const std::vector<LoginBonusReward>& rewards,
                                                       bool fastMode);

    void OnClickClose();
    void OnClickCloseInHome();
    void StampEnd();

    bool isOnTransitMode(TransitMode mode) const override;
    void Open() override;
    void Close() override;
    void BackKeyClose() override;

private:
    COMPONENT(LoginBonusManager, HomeUIBase);

    void SetSheet(const CLoginBonus& data);
    void CreateBoxes(int count);
    void ShowTitleImage(const std::string& url);
    void ShowHeading(const CLoginBonus& data, const std::string& desc);
    /// Answers the day of each box that it has filled.
    std::vector<int> FillBoxes(const CLoginBonus& data, int today, bool fast);
    Routine setStampBox(CLoginBonus data);
    void setStampBoxFast(const CLoginBonus& data);
    void DropStampOn(Ref<LoginBonusUnitItem> box);

    Ref<LoginBonusUnitItem> _baseStamp;
    Ref<Text> _prefix;
    Ref<Text> _dayCount;
    Ref<Text> _eventDesc;
    Ref<Text> _presentBoxText;
    Ref<Text> _placeText;
    Ref<Text> _closeLabel;
    Ref<SceneObject> _largeNumberArea;
    Ref<SceneObject> _stampIt;
    Ref<SceneObject> _bonusAreaRoot;
    Ref<RawImage> _externalTitleImage;
    Ref<UiRect> _bgFrame;
    float _defaultFrameHeight = 0;
    Ref<Grid> _gridLayoutGroup;
    /// The parent of the boxes.
    Ref<SceneObject> _stampScale;
    LoginBonusVariableData _variableData;

    std::vector<Ref<LoginBonusUnitItem>> _boxes;
    Callback<void()> onCloseHandler;
    Ref<LoginBonusUnitItem> stampTargetItem;
    bool _isInHome = false;
    bool IsUseSheet = false;
    int MaxBonusCount = DEFAULT_ITEM_COUNT;
};

} // namespace drevan
