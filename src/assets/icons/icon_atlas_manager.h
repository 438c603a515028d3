#pragma once

#include "engine/scene/component.h"

namespace drevan {

class Material;
class MeshDrawer;
class RawImage;

/// The packed atlases of faces, attachments, weapons, chapter pictures and weapon materials. Once built they stay
/// until the game reboots.
namespace IconAtlasManager {

ENUM(TextureNamesType, CharaIcon, AttachmentIcon, WeaponIcon, QuestPortrate, EquipMaterialIcon, Max);
using enum TextureNamesType;

/// Ends at once for an atlas that is loaded, and quietly, with it not loaded, when its archives are missing.
Routine InitIconCombiner(TextureNamesType type);
inline Routine InitCharaIconCombiner() {
    return InitIconCombiner(CharaIcon);
}
inline Routine InitAttachmentIconCombiner() {
    return InitIconCombiner(AttachmentIcon);
}
inline Routine InitWeaponIconCombiner() {
    return InitIconCombiner(WeaponIcon);
}
inline Routine InitQuestIconCombiner() {
    return InitIconCombiner(QuestPortrate);
}
inline Routine InitEquipMaterialIconCombiner() {
    return InitIconCombiner(EquipMaterialIcon);
}
bool IsLoaded(TextureNamesType type);
/// Has the atlas's pages decoded and sent ahead of the first icon drawn from them.
void PrepareIcons(TextureNamesType type);
void UnloadAll();

/// Enables the image and shows the icon on it; an unknown one shows the atlas's first.
void SetIcon(TextureNamesType type, const Ref<RawImage>& image, const std::string& icon);
inline void SetFaceTexture(const Ref<RawImage>& image, const std::string& icon) {
    SetIcon(CharaIcon, image, icon);
}
inline void SetAttachmentIcon(const Ref<RawImage>& image, const std::string& icon) {
    SetIcon(AttachmentIcon, image, icon);
}
inline void SetWeaponIcon(const Ref<RawImage>& image, const std::string& icon) {
    SetIcon(WeaponIcon, image, icon);
}
/// The icon is a chapter's number.
inline void SetQuestIcon(const Ref<RawImage>& image, const std::string& icon) {
    SetIcon(QuestPortrate, image, icon);
}
inline void SetEquipMaterialIcon(const Ref<RawImage>& image, const std::string& icon) {
    SetIcon(EquipMaterialIcon, image, icon);
}
/// An unlit material that shows the icon on a mesh.
std::shared_ptr<Material> CreateMaterial(TextureNamesType type, const std::string& icon);
/// Enables the drawer and gives it a material of its own that shows the icon; nothing without a drawer.
void SetIcon(TextureNamesType type, const Ref<MeshDrawer>& mesh, const std::string& icon);
inline void SetQuestIcon(const Ref<MeshDrawer>& mesh, const std::string& icon) {
    SetIcon(QuestPortrate, mesh, icon);
}

Ref<SceneObject> CreateUnitRawImage(Ref<SceneObject> parent);
Ref<SceneObject> CreateHomeUnitIcon(Ref<SceneObject> parent);

} // namespace IconAtlasManager

} // namespace drevan
