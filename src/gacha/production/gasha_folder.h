#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace drevan {

class Animator;

/// One result's folder: closed until its reveal, when it opens and flares in the colour of the rarity inside.
class GashaFolder : public Component {
public:
    NESTED_ENUM(GashaRarity, Normal, Rare, SRare, SSRare);

    /// 0 for rarity 1 and 2, up to 3 for 7 and 8.
    static int RarityClass(int rarity) { return std::max(0, (rarity - 1) / 2); }
    /// The effect that a folder of that rarity fires.
    static std::string_view EffectName(int rarity);

    /// `type` is not read.
    void SetData(int rarity, int type, const std::string& open, const std::string& close);
    void PlayOpenAnim();
    /// Once per folder.
    void CallEffect();

    int rarity() const { return _rarity; }
    bool isEffectCalled() const { return _callEffect; }

private:
    COMPONENT(GashaFolder, Component);

    Ref<Animator> _animator;
    int _rarity = 0;
    bool _callEffect = false;
    Vec3 _effectOffset{0};
    float _effectScale = 1;
};

} // namespace drevan
