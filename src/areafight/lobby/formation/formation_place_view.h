#pragma once

#include "engine/core/callback.h"
#include "engine/ui/events/listeners.h"
#include "ui/input/pointer_event_ui.h"

#include <memory>
#include <vector>

namespace drevan {

class AreaFightHomeUnitIcon;
class AreaFightLeaderParam;
class AttachmentIcon;
class FormationMeshes;
class Image;
class Row;
class TemplateCreate;
class Text;
class UiRect;
struct Formation;

using FormationLeaders = std::vector<std::shared_ptr<AreaFightLeaderParam>>;

/// The number of an empty place, or the leader's mark on the first.
class FormationPlaceNumber : public Component {
public:
    void SetNo(int no, int size);
    void SetSize(int size);
    void SetEnableLeader(bool enable);
    void SetEnableNoText(int no);

private:
    COMPONENT(FormationPlaceNumber, Component);

    Ref<UiRect> m_Root;
    Ref<Image> m_LeaderIcon;
    Ref<Text> m_PlaceNo;
};

/// A place: the face of the unit that stands there, or its number.
class FormationPlaceIcon : public Component {
public:
    struct FormatSize {
        int bgSize = 0;
        int numberFontSize = 0;
        int faceSize = 0;
    };

    void SetCharacter(std::shared_ptr<AreaFightLeaderParam> unit, int index, FormatSize size);
    void SetBgSize(int size);
    void SetFaceSize(int size);
    void SetEnableFaceIcon(bool enable);
    void SetPosition(Vec2 position);
    Ref<AreaFightHomeUnitIcon> FaceIcon();
    Ref<FormationPlaceNumber> PlaceIcon();

private:
    COMPONENT(FormationPlaceIcon, Component);

    Ref<TemplateCreate> m_FaceIconCreate;
    Ref<TemplateCreate> m_PlaceIconCreate;
    Ref<Image> m_Bg;
    Ref<AreaFightHomeUnitIcon> m_FaceIcon;
    Ref<FormationPlaceNumber> m_PlaceIcon;
};

/// A place's abilities in a row. Touching and sliding along it names the ability under the finger.
class FormationPlaceAbility : public PointerEventUI,
                              public PointerDownListener,
                              public PointerUpListener,
                              public HoverListener,
                              public DragListener {
public:
    using PressCallback = Callback<void(Ref<AttachmentIcon>)>;

    void Initialize(PressCallback onPress) { m_OnPress = std::move(onPress); }
    void SetAbilities(const Formation& formation, int index, FormationPlaceIcon::FormatSize size);
    void SetArea(FormationPlaceIcon::FormatSize size, int count);
    Ref<AttachmentIcon> GetAttachmentIcon(int index);
    Ref<AttachmentIcon> CreateAttachmentIcon();
    void SetActive(int index, bool active);
    Ref<AttachmentIcon> operator[](int index) const;
    int Count() const;
    int CurrentIndex() const { return m_CurrentIndex; }
    bool IsPress() const { return _isPress; }

    void ResetCurrentIndex() { m_CurrentIndex = -1; }
    /// False when the icon under the point is the current one already, or the point lies off the row.
    bool UpdateCurrentIndex(Vec2 local);
    bool UpdateCurrentIndex(const PointerEvent& event);
    bool IsInRange(int index) const;
    void OnRelease();

    void OnDrag(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

private:
    COMPONENT(FormationPlaceAbility, PointerEventUI);

    Ref<UiRect> m_Area;
    Ref<TemplateCreate> m_AttachmentIconCreate;
    Ref<Row> m_LayoutGroup;
    std::vector<Ref<AttachmentIcon>> m_AttachmentIcon;
    /// Shown, of those made.
    int _count = 0;
    float m_DispSize = 0;
    float m_Padding = 0;
    int m_CurrentIndex = -1;
    bool _isPress = false;
    PressCallback m_OnPress;
};

/// A place's face and, beside it, its row of abilities.
class FormationPlaceAbilityArea : public Component {
public:
    void Initialize(FormationPlaceAbility::PressCallback onPress);
    void SetHeight(int height);
    void SetCharacter(const Formation& formation, std::shared_ptr<AreaFightLeaderParam> unit, int index,
                      FormationPlaceIcon::FormatSize size);
    void SetCharacter(std::shared_ptr<AreaFightLeaderParam> unit, int index, FormationPlaceIcon::FormatSize size);
    void SetAbilities(const Formation& formation, int index, FormationPlaceIcon::FormatSize size);
    Ref<FormationPlaceIcon> Icon();
    Ref<FormationPlaceAbility> AbilitiesIcon();

private:
    COMPONENT(FormationPlaceAbilityArea, Component);

    Ref<TemplateCreate> m_IconCreate;
    Ref<UiRect> m_IconBg;
    Ref<TemplateCreate> m_AbilitiesCreate;
    Ref<Image> m_AbilityBg;
    Ref<FormationPlaceIcon> m_Icon;
    Ref<FormationPlaceAbility> m_AbilitiesIcon;
};

/// What an ability does, in a window that keeps within the screen.
class FormationPopupMessage : public Component {
public:
    static constexpr float MARGINE_TEXT = 20.0f;
    static constexpr float PADDING_WINDOW = 10.0f;
    static constexpr float MAX_WIDTH_WINDOW = 730.0f;

    void Show(const std::string& text);
    void Hide() { SetActive(false); }
    void SetActive(bool active);
    void SetText(const std::string& text);

private:
    COMPONENT(FormationPopupMessage, Component);

    Ref<UiRect> m_Window;
    Ref<Text> m_Text;
};

/// The board of a formation: its name, what it does, the grid with a face or a number on each place, and the six
/// places' abilities.
class FormationPlaceView : public Component {
public:
    static constexpr Vec3 MESSAGE_OFFSET{0, 60, 0};
    static constexpr int kPlaces = 6;

    void Initialize();
    void SetFormation(const Formation& formation);
    void SetFormation(const Formation& formation, const FormationLeaders& leaders);
    void SetCommon(const Formation& formation);
    void SetFormationName(const Formation& formation);
    void SetPartyPos(const Formation& formation, std::shared_ptr<AreaFightLeaderParam> unit, int index);
    int GridSize() const;
    Ref<FormationPlaceIcon> GetPlaceIcon(int index) const;
    Ref<FormationPlaceAbilityArea> GetAbilityIcon(int index) const;
    Ref<FormationPlaceIcon> CreateFormationPlaceIcon();
    Ref<FormationPlaceAbilityArea> CreateFormationAbilityAreaIcon();
    void OnShowPopupMessage(Ref<AttachmentIcon> icon);
    void OnHidePopupMessage();

private:
    COMPONENT(FormationPlaceView, Component);

    Ref<Text> m_FormationName;
    Ref<Text> m_FormationExplanation;
    Ref<FormationMeshes> m_FormationMeshes;
    Ref<TemplateCreate> m_PlaceIconCreate;
    Ref<TemplateCreate> m_AbilityAreaCreate;
    Ref<FormationPopupMessage> m_PopupMessage;
    std::vector<Ref<FormationPlaceIcon>> m_PlaceIcons;
    std::vector<Ref<FormationPlaceAbilityArea>> m_AbilityIcons;
};

} // namespace drevan
