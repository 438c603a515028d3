#pragma once

#include "pvp/opponent_data.h"
#include "pvp/result/pvp_staggered_scroll.h"
#include "pvp/server/pvp_ranking_calls.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

class PvPEnemyPlayerListItem;
class Text;

/// One past season: its name and when it ran. Choosing it opens that season's record.
class PvPHistoryItem : public Component {
public:
    void SetData(const PvpHistoryData& data);
    void SetCallback(Callback<void(int)> buttonCallback) { _buttonCallback = std::move(buttonCallback); }
    void OnClickButton();
    /// The name, and the season's span in the device's time.
    static std::string PeriodText(const PvpHistoryData& data);

private:
    COMPONENT(PvPHistoryItem, Component);

    Ref<Text> _nameText;
    PvpHistoryData _data;
    Callback<void(int)> _buttonCallback;
};

class PvPHistoryInfiniteScrollItem : public InfiniteScrollItem<PvpHistoryData> {
public:
    void UpdateContent(const PvpHistoryData& data, Callback<void(int)> onClick,
                       Callback<void(PvpHistoryData)> onClickData) override;

private:
    COMPONENT(PvPHistoryInfiniteScrollItem, InfiniteScrollItem<PvpHistoryData>);

    Ref<PvPHistoryItem> historyItem;
};

/// The seasons, sliding in. Every row, as it is shown, gets the action that the list was filled with.
class PvPHistoryInfiniteScroll : public PvPStaggeredScroll<PvpHistoryData> {
public:
    void SetData(std::vector<PvpHistoryData> datas, Callback<void(int)> onButtonClick);

private:
    COMPONENT(PvPHistoryInfiniteScroll, PvPStaggeredScroll<PvpHistoryData>);
};

/// The seasons the player can look back on.
class PvPHistory : public HomeUIBase {
public:
    /// Opened from elsewhere than the PvP top, it shows the list it already has.
    void SetData(Callback<void()> onBackCalback, Callback<void(int)> onButtonClick, bool isFromPvpTop);
    void ResponsePvPHistory(std::shared_ptr<Response_pvp_history> res);
    void CreateList(const std::vector<PvpHistoryData>& data);

    void Open() override;
    bool isOnTransitMode(TransitMode mode) const override;
    void BackKeyClose() override;
    std::string titleTextTag() const override { return "HO_PVP_REC_01"; }

private:
    COMPONENT(PvPHistory, HomeUIBase);

    Ref<PvPHistoryInfiniteScroll> _infiniteScroll;
    Ref<SceneObject> _emptyText;
    Callback<void()> _onBack;
    Callback<void(int)> _buttonCallback;
    std::shared_ptr<Response_pvp_history> _cashRes;
};

/// The opponents of a matching, one row each, for the next match of a run. A row of an earlier, longer list is
/// hidden.
class SelectEnemyDialog : public Component {
public:
    void SetData(const std::vector<OpponentData>& opponents, Callback<void(int, const OpponentData&)> onSelectCallBack);
    size_t shownRows() const;

private:
    COMPONENT(SelectEnemyDialog, Component);

    Ref<SceneObject> _pvpEnemyPlayerListItemTemplate;
    Ref<SceneObject> _pvpEnemyPlayerListRoot;
    std::vector<Ref<PvPEnemyPlayerListItem>> _pvpEnemyPlayerListItem;
};

} // namespace drevan
