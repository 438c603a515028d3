#pragma once

#include "invasion/lists/invasion_list_window_base.h"
#include "ui/pages/modes/invasion_list.h"

#include <memory>
#include <optional>
#include <vector>

namespace drevan {

class HomeUnitIcon;
class Slider;
class TemplateCreate;
struct AreaFightData;
struct PvpData;
struct RaidData;

/// A ward with a raid boss: the boss, its HP, its next move and the time the raid has left.
class InvasionRaidListItem : public InvasionListItemBase {
public:
    void SetRaidData(std::shared_ptr<RaidData> raid);
    void InitBossUnit();
    bool CheckOpen() override;
    void ResetList() override;
    /// The last quest of the raid's group, whose bosses the row shows; 0 when there is none.
    int GetQuestIndex() const;

protected:
    void OnFrame() override;

private:
    COMPONENT(InvasionRaidListItem, InvasionListItemBase);
    void InitTitle();
    void CreateUnitIcon();
    void InitBossHp();
    void InitDamageBonus();

    Ref<Text> _titleText;
    Ref<TemplateCreate> _unitCreate;
    Ref<Text> _actionTimeText;
    Ref<Text> _hpStatusText;
    Ref<Slider> _hpStatusSlider;
    Ref<SceneObject> _damegeBonusObj;
    std::shared_ptr<RaidData> _raid;
    Ref<HomeUnitIcon> _unitIcon;
};

/// The raid list. When a listed raid moves or ends while it is shown, a notice fetches the list again.
class InvasionRaidListWindow : public InvasionListWindowBase {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_InvasionList_Raid; }
    void CloseSortDialog() override;
    void CreateDialog(bool isAction);
    void OnClickCreateDialog(int);
    /// The notice that the raids call for now, the first raid in order deciding: true when its move has happened,
    /// false when it has ended, none while every raid runs on.
    static std::optional<bool> DueNotice(const std::vector<std::shared_ptr<RaidData>>& raids, int now);

protected:
    void OnFrame() override;
    void SetWindow() override;

private:
    COMPONENT(InvasionRaidListWindow, InvasionListWindowBase);
    void InitRaidItems();
    void UpdateRaidTime();
};

/// A ward where units are held: how many, and when they slip free.
class InvasionRescueListItem : public InvasionListItemBase {
public:
    void SetData(std::shared_ptr<WardData> data, InvasionSide affiliation, ListType listType, Action first,
                 Action second, Action third) override;

protected:
    void OnFrame() override;

private:
    COMPONENT(InvasionRescueListItem, InvasionListItemBase);
    void Init();

    Ref<Text> _timeText;
    Ref<Text> _captureNumText;
};

/// The rescue list. When held units slip free while it is shown, a notice brings the list up to date.
class InvasionRescueListWindow : public InvasionListWindowBase {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_InvasionList_Rescue; }
    void CreateDialog();
    void OnClickCreateDialog(int);

protected:
    void OnFrame() override;
    void SetWindow() override;

private:
    COMPONENT(InvasionRescueListWindow, InvasionListWindowBase);
};

/// A ward with event quests: how many, and whether a sudden one is among them.
class InvasionEventListItem : public InvasionListItemBase {
public:
    void SetData(std::shared_ptr<WardData> data, InvasionSide affiliation, ListType listType, Action first,
                 Action second, Action third) override;

private:
    COMPONENT(InvasionEventListItem, InvasionListItemBase);
    void Init();

    Ref<Text> _infoText;
    Ref<SceneObject> _guerillaObj;
};

class InvasionEventListWindow : public InvasionListWindowBase {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_InvasionList_Event; }

protected:
    void SetWindow() override;

private:
    COMPONENT(InvasionEventListWindow, InvasionListWindowBase);
};

/// A ward of the PvP season, named as the season calls it.
class InvasionPvPListItem : public InvasionListItemBase {
public:
    void SetData(std::shared_ptr<WardData> data, InvasionSide affiliation, ListType listType, Action first,
                 Action second, Action third) override;
    bool CheckOpen() override;
    void ResetList() override;

private:
    COMPONENT(InvasionPvPListItem, InvasionListItemBase);
};

/// The PvP list, with the open season's dates and the time it has left.
class InvasionPvPListWindow : public InvasionListWindowBase {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_InvasionList_PvP; }
    void SetSession();
    void HistroyButtonEnable();
    /// The past seasons, whose back returns to this list as it was.
    void OnPvPHistroy();

protected:
    void OnFrame() override;
    void SetWindow() override;

private:
    COMPONENT(InvasionPvPListWindow, InvasionListWindowBase);
    void SetTimeText();

    Ref<Text> _sessionText;
    Ref<Text> _timeText;
    Ref<SceneObject> _histroyButtonObj;
    std::shared_ptr<PvpData> _pvpData;
};

/// A ward of a legion battle, counting down to its end.
class InvasionAreaFightListItem : public InvasionListItemBase {
public:
    void SetAreaFightData(std::shared_ptr<AreaFightData> data);
    bool CheckOpen() override;
    void ResetList() override;

private:
    COMPONENT(InvasionAreaFightListItem, InvasionListItemBase);

    std::shared_ptr<AreaFightData> _areaFightData;
};

class InvasionAreaFightListWindow : public InvasionListWindowBase {
public:
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_InvasionList_AreaFight; }
    void EnableBlind(bool isEnable) override;
    void CloseSortDialog() override;
    /// The ward's number when one ward alone is listed, else 0.
    int GetOnlyWardNumber() const;
    /// The past legion battles, whose back opens this list again.
    void OnAreaFightHistory();

protected:
    void SetWindow() override;

private:
    COMPONENT(InvasionAreaFightListWindow, InvasionListWindowBase);
    void InitAraFightItems();

    Ref<SceneObject> _historyButtonObj;
};

} // namespace drevan
