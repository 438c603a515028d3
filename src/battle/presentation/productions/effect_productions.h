#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Animator;
class CanvasGroup;
class Graphic;
class Outline;
class Text;

/// Base of the small pieces of interface that `EffectManager` makes from templates. Whoever holds one moves it.
class EffectProductionBase : public Component {
public:
    /// Lets go of its pictures.
    void ClearResource() { ClearResourceInternal(); }

protected:
    virtual void ClearResourceInternal() {}
    /// A text or a plain box holds none.
    static void ReleasePicture(Ref<Graphic> graphic);

private:
    COMPONENT(EffectProductionBase, Component);
};

/// A piece that is one picture or word.
class Effect2DProduction : public EffectProductionBase {
public:
    void SetAlpha(float alpha);

    Ref<Graphic> image;

private:
    COMPONENT(Effect2DProduction, EffectProductionBase);
    void ClearResourceInternal() override { ReleasePicture(image); }
};

class Avoid final : public Effect2DProduction {
    COMPONENT(Avoid, Effect2DProduction);
};

class Critical final : public Effect2DProduction {
    COMPONENT(Critical, Effect2DProduction);
};

class Guard final : public Effect2DProduction {
    COMPONENT(Guard, Effect2DProduction);
};

class OverKill final : public Effect2DProduction {
    COMPONENT(OverKill, Effect2DProduction);
};

class BodyPartCursor final : public Effect2DProduction {
    COMPONENT(BodyPartCursor, Effect2DProduction);
};

class BodyPartMarker final : public Effect2DProduction {
    COMPONENT(BodyPartMarker, Effect2DProduction);
};

/// A piece that lasts as long as its animation.
class BattleEffectProductionBase : public EffectProductionBase {
public:
    virtual bool IsPlaying() const;
    /// The animation calls it at its end. Called earlier, it freezes the piece.
    void OnFinish();

protected:
    Ref<Animator> animator;

private:
    COMPONENT(BattleEffectProductionBase, EffectProductionBase);
};

/// The word over a unit that took far more than it had left.
class OverkillDisp final : public BattleEffectProductionBase {
    COMPONENT(OverkillDisp, BattleEffectProductionBase);
    void ClearResourceInternal() override;

    std::vector<Ref<Graphic>> images;
};

/// The banner of a skill's name or description.
class SkillName final : public EffectProductionBase {
public:
    /// Of the text. The plate behind it takes the same alpha.
    void SetColor(Color color);

    Ref<UiRect> rectTransform;
    Ref<Text> text;
    Ref<Outline> outline;

private:
    COMPONENT(SkillName, EffectProductionBase);

    Ref<CanvasGroup> _plate;
};

} // namespace drevan
