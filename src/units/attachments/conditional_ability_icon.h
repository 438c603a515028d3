#pragma once

#include "engine/scene/component.h"

namespace drevan {

class AbilityInfo;
class AttachmentData;
class Image;

/// The small weapon-type badge on an attachment whose ability works only for some types of weapon.
class ConditionalAbilityIcon : public Component {
public:
    void SetData(const AttachmentData& attachment);
    void SetData(const AbilityInfo& ability);
    /// Shows the first of the types that has a picture; false when none has.
    bool SetWeaponAttrIcon(const std::vector<int>& targets);
    bool SetWeaponIcon(int target);
    void SetColor(Color color);
    void SetActive(bool active);
    const Ref<Image>& IconImage() const { return m_Icon; }
    const std::vector<Ref<Image>>& Images();

protected:
    Ref<SceneObject> m_Root;
    Ref<Image> m_Bg;
    Ref<Image> m_Icon;

private:
    COMPONENT(ConditionalAbilityIcon, Component);
    std::vector<Ref<Image>> m_Images;
};

} // namespace drevan
