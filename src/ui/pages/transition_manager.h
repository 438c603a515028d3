#pragma once

#include "engine/scene/single_component.h"
#include "ui/pages/transit_mode.h"
#include "ui/pages/transit_mode_data.h"
#include "ui/tips/tips.h"

namespace drevan {

class Image;
class TipsManager;

namespace Transition {
/// `In` uncovers the new screen; `Out` covers the old one.
ENUM(Mode, In, Out);
} // namespace Transition

/// The full-screen cover behind which scenes change, with its loading text and tip. It is part of the hub.
///
/// A new fade does not stop one that is running: both write the cover until they end, and both call back. Only the
/// newest leaves the cover, its loading text and its tip as it ends: an older one that ends later leaves them alone.
class TransitionManager : public SingleComponent<TransitionManager> {
public:
    NESTED_ENUM(TransitionType, Fade);

    /// From the first frame of a fade-out to the end of the next fade-in.
    bool IsTransition() const;

    /// With no interval the cover changes inside the call, and `endFunc` comes in the next frame.
    void StartTransition(TransitionType type, Transition::Mode mode, float interval, Callback<void()> endFunc = {});
    void FadeOut(float interval, Callback<void()> endFunc = {});
    void FadeIn(float interval, Callback<void()> endFunc = {});
    /// Fades out to a random tip for that occasion.
    void FadeOutTips(Tips::DispAreaAttr attr, float interval, Callback<void()> endFunc = {});
    void FadeOutTips(const TipsTextParam& tips, float interval, Callback<void()> endFunc = {});

    /// Null for a mode without a row.
    const TransitModeData::TransitModeParamData* GetTransitModeData(TransitMode transitMode) const;

    /// Takes the cover away at once.
    void Init();
    void ChangeBgColor(Color color);
    /// The colour the cover's layout gives it: the theme's ink.
    Color ThemeBgColor() const { return _themeBgColor; }
    void SetBgAlpha(float alpha);
    /// Disabling it hides the tips too.
    void ChangeBgEnabled(bool enabled);
    void ChangeLoadingEnabled(bool enabled) { _LoadingTextObj->SetActive(enabled); }

    void SetTipsAlpha(float alpha);
    void SetTipsEnabled(std::shared_ptr<Texture> tipsImage);
    void SetTipsEnabled(const TipsTextParam& tipsText);
    void ResetTipsEnable();
    void Clear() { ResetTipsEnable(); }

private:
    COMPONENT(TransitionManager, SingleComponent<TransitionManager>);
    void OnAwake() override;
    Routine Fade(Transition::Mode mode, float interval, Callback<void()> endFunc);

    Ref<Image> _BgImage;
    Ref<SceneObject> _LoadingTextObj;
    Ref<TipsManager> _TipsManager;
    std::shared_ptr<TransitModeData> _transitModeData;
    /// Counts the fades started, and `Init`: a fade is the newest while the count is still its own.
    int _fades = 0;
    Color _themeBgColor;
};

} // namespace drevan
