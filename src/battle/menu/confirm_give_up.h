#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace drevan {

struct DropMilestone;
class QuestInfoMaterialIcon;
class Text;

/// After a refused continue: asks whether to give the quest up, and shows the drops that would be lost.
class ConfirmGiveUp final : public Component {
public:
    void SetData(const std::vector<DropMilestone>& itemList, Callback<void()> yes, Callback<void()> no);
    void Open() { object().SetActive(true); }
    void Close() { object().SetActive(false); }
    bool IsShown() const { return object().activeInHierarchy(); }
    /// The flow, not the button, closes the panel.
    void OnClickYes();
    void OnClickNo();
    const std::vector<Ref<QuestInfoMaterialIcon>>& icons() const { return _materialIconList; }

private:
    COMPONENT(ConfirmGiveUp, Component);

    Ref<Text> giveUpText;
    Ref<SceneObject> _materialIconTemplate;
    Ref<SceneObject> _materialIconContentRoot;
    Ref<SceneObject> _noDropObj; // "nothing dropped yet", in place of the icons
    Callback<void()> yesCallback;
    Callback<void()> noCallback;
    std::vector<Ref<QuestInfoMaterialIcon>> _materialIconList;
};

} // namespace drevan
