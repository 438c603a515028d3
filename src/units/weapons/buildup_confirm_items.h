#pragma once

#include "ui/lists/scroll_manager_item.h"
#include "units/weapons/buildup_confirm_dialog.h"

namespace drevan {

class AttachmentData;
class AttachmentIcon;
class ColorAnimaiton;
class EquipAttachmentArea;
class EquipMaterialIcon;
class ItemData;
class Text;
struct AttachmentInfo;

/// A row of the level view: one step of the weapon, its gains and its materials. The first row of a weapon whose
/// slot opens from the start is its base, covered, with no step.
class BuildupConfirmLevelItem : public ScrollManagerItem {
public:
    using UnitTypeMode = BuildupConfirmDialog::UnitTypeMode;

    void SetData(const WeaponParam& weapon, int level, bool isNotBuildup, UnitTypeMode typeMode);
    /// A material's details.
    void OnMaterial(const ItemData& item);

    int level() const { return _level; }
    /// The materials of the step, summed by id in order of first appearance.
    static std::vector<ItemData> StepMaterials(const WeaponParam& weapon, int level);

private:
    COMPONENT(BuildupConfirmLevelItem, ScrollManagerItem);
    void SetGain(int gain, const Ref<ColorAnimaiton>& anim, const Ref<Text>& text) const;

    WeaponParam _weapon;
    int _level = 0;
    WeaponParam _beforeWeapon;
    WeaponParam _afterWeapon;
    UnitTypeMode _typeMode = UnitTypeMode::Battle;

    Ref<Text> _beforeLevelText;
    Ref<SceneObject> _levelArrowObj;
    Ref<Text> _levelText;
    std::vector<Ref<EquipMaterialIcon>> _materialIcons;
    Ref<ColorAnimaiton> _plusApAnim;
    Ref<Text> _plusApText;
    Ref<ColorAnimaiton> _plusEnergyAnim;
    Ref<Text> _plusEnergyText;
    Ref<EquipAttachmentArea> _equipAttachmentArea;
    Ref<SceneObject> _openObj;
    Ref<SceneObject> _blindObj;
    // The rows stand on the dialog's dark plate, where black and a dark green would vanish: a gain reads in a light
    // green, no gain in the dim light text colour.
    Color _gainColor = Color(0.42f, 0.86f, 0.48f, 1);
    Color _noGainColor = Color(0.6f, 0.65f, 0.76f, 1);
};

/// A row of the resonance view: a resonance step, the skill it gives, whether it brings a new motion, and the
/// attachment that full resonance opens.
class BuildupConfirmResonanceItem : public Component {
public:
    using UnitTypeMode = BuildupConfirmDialog::UnitTypeMode;

    void SetData(const std::shared_ptr<CharaParam>& unit, int resonance, UnitTypeMode typeMode);
    void OnClickAttachment(std::shared_ptr<AttachmentData> attachment, int index);

    int resonance() const { return _resonance; }
    /// Whether reaching `resonance` switches some attack to its enhanced motion.
    static bool IsNewMotion(const CharaParam& unit, const WeaponParam& weapon, int resonance);

private:
    COMPONENT(BuildupConfirmResonanceItem, Component);
    void InitEffectText();

    std::shared_ptr<CharaParam> _unit;
    WeaponParam _weapon;
    int _resonance = 0;
    UnitTypeMode _typeMode = UnitTypeMode::Battle;
    std::shared_ptr<const AttachmentInfo> _attachmentInfo;
    Ref<AttachmentIcon> _attachmentIcon;

    Ref<Text> _resonanceValueText;
    Ref<SceneObject> _resonanceAttachmentIconCreate;
    Ref<AttachmentIcon> _attachmentIconTemplate;
    Ref<SceneObject> _rockIcon;
    Ref<SceneObject> _skillIconObj;
    Ref<Text> _skillTitleText;
    Ref<Text> _skillText;
    Ref<Text> _effectText;
    Ref<SceneObject> _openObj;
    // A new motion reads in its teal; any other step in the dim light text colour, not black on the dark plate.
    Color _newMotionColor = Color(0.016f, 0.635f, 0.541f, 1);
    Color _plainColor = Color(0.95f, 0.94f, 0.9f, 1);
};

} // namespace drevan
