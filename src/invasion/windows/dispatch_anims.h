#pragma once

#include "invasion/windows/base_invasion_anim.h"

namespace drevan {

class DropShadow;
class Outline;
class Text;
class VertexGradient;

/// Units setting out: the ward they go to, or a line for several wards, with the message in the colours of either.
class DispatchStartAnim : public BaseDispatchAnim {
public:
    void SetWard(int wardNumber);
    void SetMultiWard();
    /// Colour set 0 is a single ward's, 1 several wards'. `target` is not read.
    void SetObjColor(Ref<SceneObject> target, int index);
    /// The effect event of the clip.
    void PlayEffect() { PlayEffectInternal(trigger); }

    DispatchAnimTrigger trigger = DispatchAnimTrigger::DispatchStart;

private:
    COMPONENT(DispatchStartAnim, BaseDispatchAnim);
    void OnCreate() override;

    Ref<Text> ward;
    Ref<Text> message;
    Ref<VertexGradient> targetGradientColor;
    Ref<Outline> targetOutline;
    Ref<Outline> targetOutline2;
    Ref<DropShadow> targetShadow;
    Ref<Text> wardText;
    Ref<SceneObject> wardNumberObj;
    Ref<Text> multiWardText;
    std::vector<Color> gradient;
    std::vector<Color> outline1;
    std::vector<Color> outline2;
    std::vector<Color> shadow;
};

/// Units coming home from one ward, or from several (a number below 1).
class DispatchEndAnim : public BaseDispatchAnim {
public:
    void SetWard(int wardNumber);
    void PlayEffect() { PlayEffectInternal(DispatchAnimTrigger::DispatchEnd); }

private:
    COMPONENT(DispatchEndAnim, BaseDispatchAnim);
    void OnCreate() override;

    Ref<Text> ward;
    Ref<Text> message;
    Ref<Text> wardText;
};

/// Units going to free those held in a ward.
class RescueAnim : public BaseDispatchAnim {
public:
    void SetWard(int wardNumber);
    void PlayEffect() { PlayEffectInternal(DispatchAnimTrigger::RescueStart); }

private:
    COMPONENT(RescueAnim, BaseDispatchAnim);
    void OnCreate() override;

    Ref<Text> ward;
    Ref<Text> message;
    Ref<Text> wardText;
};

/// A text of two lines, split at its first line feed; without one, all of it is the first line.
std::pair<std::string, std::string> SplitTwoLines(const std::string& text);

} // namespace drevan
