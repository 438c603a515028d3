#pragma once

#include "engine/physics/contact_area.h"
#include "engine/scene/component.h"

#include <memory>

namespace drevan {

class Button;
class CharaParam;
class HomeUnitIcon;
class Image;
class TemplateCreate;
class Text;

/// The compact unit icon of the swap dialog: one of its six slots, or the icon that follows the finger. A slot
/// reports a long press, its release, and the drag icon standing on it or leaving it.
class PartyUnitSimpleItem : public Component, public ContactListener {
public:
    NESTED_ENUM(SwapIconType, BaseType, SwapType);

    using LongPressCallback = Callback<bool(int partyPos, int supportPos)>;
    using PosCallback = Callback<void(int partyPos)>;

    /// The unit of the slot. A preview never changes it.
    const std::shared_ptr<CharaParam>& CharaData() const { return _data; }
    int posIndex() const { return _posIndex; }

    void SetData(std::shared_ptr<CharaParam> data, int posIndex, SwapIconType swapIconType, bool isBlind,
                 LongPressCallback onLongPress, PosCallback onRelese, PosCallback onCollisionStay,
                 Callback<void()> onCollisionExit);
    /// Shows another unit, for a preview; `CharaData` stays. Nothing before the first `SetData`.
    void SetSimpleData(const std::shared_ptr<CharaParam>& data, int posIndex, bool isBlind);
    /// Disabled: the unit hidden, the empty look and the blind overlay shown.
    void UpdateEnableIcon(bool isEnable);
    void SetIconAlpha(bool isAlpha, float alphaValue, bool isSetAll);
    void ResetImageAlpha();
    void SetApInfoColor(Color color);
    void SetEmptyAreaColor(Color color);

    void OnLongPress();
    void OnRelese();
    void OnContactStay(ContactArea& other) override;
    void OnContactExit(ContactArea& other) override;

private:
    COMPONENT(PartyUnitSimpleItem, Component);
    void SetUnitIcon(const std::shared_ptr<CharaParam>& data);
    void InitUI(bool isBlind);
    void InitApArea(const std::shared_ptr<CharaParam>& data);

    Ref<TemplateCreate> _unitIconCreator;
    Ref<Button> _iconButton;
    Ref<SceneObject> _blindObj;
    Ref<Image> _emptyImage;
    Ref<Image> _emptyIconImage;
    Ref<Image> _typeImage;
    Ref<SceneObject> _apInfoObj;
    Ref<Image> _apImage;
    Ref<Text> _apInfoText;

    std::shared_ptr<CharaParam> _data;
    int _posIndex = 0;
    SwapIconType _swapIconType = SwapIconType::BaseType;
    LongPressCallback _onLongPressUnit;
    PosCallback _onReleseUnit;
    PosCallback _onStayTargetUnit;
    Callback<void()> _onExitTargetUnit;
    /// Made on the first set-up.
    Ref<HomeUnitIcon> _unitIcon;
    Ref<Image> _apInfoImage;
    Color _alphaColor = kWhite;
};

} // namespace drevan
