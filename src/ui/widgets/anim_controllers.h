#pragma once

#include "ui/widgets/base_anim_controller.h"

namespace drevan {

class Text;

/// A production with texts that its caller fills in.
class TextAnimController : public BaseAnimController {
public:
    /// An index beyond its texts is ignored.
    void SetText(const std::string& text, int index);

private:
    COMPONENT(TextAnimController, BaseAnimController);
    std::vector<Ref<Text>> _targetText;
};

/// A wipe whose animator waits, disabled, until it is started.
class WipeAnimController final : public BaseAnimController {
public:
    void StartAnim() { SetEnableAnimator(true); }

private:
    COMPONENT(WipeAnimController, BaseAnimController);
};

} // namespace drevan
