#pragma once

#include "ui/dialogs/dialog_base.h"

namespace drevan {

class ItemCreate;
class ItemData;
class Text;
class Toggle;
struct QuestData;

/// A quest's trophies, each ticked once won, and the line for winning them all, each with its reward.
class TrophyDialog : public DialogBase {
public:
    /// Opens it, filled with the quest's trophies.
    void SetData(const QuestData& data);
    bool IsOpen() const { return object().active(); }

    void Open() override;
    void Close() override;
    void onClickClose() override { Close(); }

private:
    COMPONENT(TrophyDialog, DialogBase);
    void InitTrophy(const QuestData& data);
    void ShowReward(size_t row, const std::optional<ItemData>& item);

    Ref<Toggle> _allClearToggle;
    Ref<Text> _allClealrText;
    std::vector<Ref<SceneObject>> _clearTrophyObjs;
    std::vector<Ref<Toggle>> _clearToggles;
    std::vector<Ref<Text>> _clealrTexts;
    /// What each trophy gives, and what winning them all gives; a layout may leave them out.
    std::vector<Ref<ItemCreate>> _rewardCreates;
    Ref<ItemCreate> _allClearRewardCreate;
    /// How many of each reward, and of the all-clear reward.
    std::vector<Ref<Text>> _rewardCountTexts;
    Ref<Text> _allClearCountText;
};

} // namespace drevan
