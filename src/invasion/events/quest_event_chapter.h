#pragma once

#include "story/quests/quest_data.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/quest.h"

namespace drevan {

class AffiliationGauge;
class QuestEventChapterItem;
class ScrollManager;

/// The list of the events that the selected ward offers, under the two sides' points of the ward. It rebuilds
/// itself when an event opens or closes while it is shown.
class QuestEventChapter : public HomeUIBase {
public:
    /// `onClick` gets the chosen group's `index`.
    void SetData(QuestGroupDataList datas, int selectId, Callback<void(int)> onClick, Callback<void()> onBack,
                 Callback<void()> onBannerError);

    /// The two sides' points of the selected ward, set up on first use.
    static void SetGauge(AffiliationGauge& gauge, bool& isInitialized);
    /// Whether the list shows the group now.
    static bool IsShown(const QuestGroupData& group);
    /// The rows in use, from the top.
    std::vector<Ref<QuestEventChapterItem>> shownItems() const;

    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Home_QuestEventChapter; }
    std::string titleTextTag() const override { return "HO_EVE_01"; }
    void Open() override;
    void Close() override;
    void BackKeyClose() override;
    void OnLateFrame() override;

private:
    COMPONENT(QuestEventChapter, HomeUIBase);
    void CreateItems();

    Ref<ScrollManager> _scrollManager;
    Ref<QuestEventChapterItem> _itemTemplate;
    Ref<SceneObject> _content;
    Ref<AffiliationGauge> _affiliationGauge;

    QuestGroupDataList _datas;
    std::vector<Ref<QuestEventChapterItem>> _items;
    bool _isGaugeInitialized = false;
    /// The rows have been built once, even if none was needed.
    bool _isBuilt = false;
    int _selectId = -1;
    Callback<void(int)> _onClick;
    Callback<void()> _onBack;
    Callback<void()> _onBannerError;
};

} // namespace drevan
