#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "units/master/enemy_unit_info.h"

#include <functional>

namespace drevan {

class BattleActor;
class BattleUI;
class Image;
struct Sprite;

/// One weak-point mark of an enemy's plate. It shows a hidden sprite until the battle reveals the weakness, then the
/// attribute, condition or side that the weakness is.
class WeakPointUI final : public Component {
public:
    void SetBattleActor(Ref<BattleActor> unit) { actor = unit; }
    void SetBattleUI(Ref<BattleUI> ui) { battleui = ui; }
    void SetData(const EnemyUnitInfo::Weak& weakpoint);
    bool IsSetData(const EnemyUnitInfo::Weak& weakpoint) const { return data == weakpoint; }
    const EnemyUnitInfo::Weak& weak() const { return data; }
    /// Reveals the weakness two frames later, so that the hit effect is seen first.
    void ChangeIcon();
    /// The unit entered or left its awake form: an anti-attribute mark follows the flags of the new form.
    void TypeChangeWeakPointReturn(int index, bool is_awaked);
    void ReturnHatena();
    const Ref<Image>& markImage() const { return image; }

private:
    COMPONENT(WeakPointUI, Component);
    Routine ChangeIconLater();
    /// The attribute that beats the unit's current one, or the last such found.
    UnitInfo::Attribute AntiAttribute();

    EnemyUnitInfo::Weak data;
    Ref<Image> image;
    Ref<BattleUI> battleui;
    Ref<BattleActor> actor;
    std::function<void()> funcChangeImage;
    std::shared_ptr<Sprite> hatenaSprite;
    UnitInfo::Attribute icon_attr = UnitInfo::Attribute::Strength;
};

/// The strip of weak-point marks of an enemy's plate: one mark for each weakness, copied from a template as needed.
class WeakpointsUI final : public Component {
public:
    static constexpr float ICON_WIDTH = 32;

    void SetBattleActor(Ref<BattleActor> unit) { _actor = unit; }
    void SetBattleUi(Ref<BattleUI> ui) { _battleUi = ui; }
    void SetData(const std::vector<EnemyUnitInfo::Weak>& weakpoints);
    /// The first mark of that weakness, or null.
    Ref<WeakPointUI> GetObj(const EnemyUnitInfo::Weak& weak) const;
    void TypeChangeWeakPointReturn(bool is_awaking);
    const std::vector<Ref<SceneObject>>& marks() const { return objs; }

private:
    COMPONENT(WeakpointsUI, Component);

    Ref<SceneObject> _markTemplate;
    Ref<SceneObject> _rootObj;
    Ref<SceneObject> _baseImage;
    Ref<SceneObject> _weakImage;
    std::vector<Ref<SceneObject>> objs;
    Ref<BattleActor> _actor;
    Ref<BattleUI> _battleUi;
};

} // namespace drevan
