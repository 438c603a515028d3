#pragma once

#include "engine/scene/component.h"

namespace drevan {

class ItemCreate;
class Text;
struct LoginBonusReward;

/// One day's box on a stamp sheet.
class LoginBonusUnitItem : public Component {
public:
    /// Shows the box, unstamped, with the reward's first item if it has one.
    void SetItemData(const LoginBonusReward& reward);
    void SetStamp(bool stamped) { _stamp->SetActive(stamped); }

private:
    COMPONENT(LoginBonusUnitItem, Component);

    Ref<Text> _text_day;
    Ref<Text> _text_amount;
    Ref<ItemCreate> _icon;
    Ref<SceneObject> _stamp;
};

} // namespace drevan
