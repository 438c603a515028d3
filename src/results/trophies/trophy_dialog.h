#pragma once

#include "ui/dialogs/dialog_base.h"

namespace drevan {

class Text;
class Toggle;
struct QuestData;

/// A quest's trophies, each ticked once won, and the line for winning them all.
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

    Ref<Toggle> _allClearToggle;
    Ref<Text> _allClealrText;
    std::vector<Ref<SceneObject>> _clearTrophyObjs;
    std::vector<Ref<Toggle>> _clearToggles;
    std::vector<Ref<Text>> _clealrTexts;
};

} // namespace drevan
