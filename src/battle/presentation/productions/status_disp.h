#pragma once

#include "battle/presentation/productions/effect_productions.h"
#include "units/abilities/condition_kind.h"

#include <map>

namespace drevan {

class Image;
class ScaleAnimation;
struct Sprite;

/// The icon of a change of status, which floats up for a gain and sinks for a loss.
class StatusDisp final : public BattleEffectProductionBase {
public:
    void Set(ConditionKind kind);
    void Set(bool isAbillityInvalid);
    void SetAnim(bool isUp);
    void SetSpriteName(ConditionKind kind);
    /// None for a kind without an icon.
    std::shared_ptr<Sprite> GetSprite(ConditionKind kind) const;

private:
    COMPONENT(StatusDisp, BattleEffectProductionBase);
    void ClearResourceInternal() override;

    Ref<ScaleAnimation> scaleParamAnim;
    Ref<Image> image;
    /// By the name of the condition's kind.
    std::map<std::string, std::shared_ptr<Sprite>> _icons;
    std::shared_ptr<Sprite> abillityInvalid;
    std::shared_ptr<Sprite> abillityRevive;
};

} // namespace drevan
