/*
 * Builds one packed atlas for each icon family and shows single icons from it on images and
 * meshes. InitIconCombiner loads the pages and then the id list that maps icons to cells; after
 * that, drawing needs only the page and the rectangle for an icon's id. The atlases live in a
 * shared service, so all callers see the same ones until UnloadAll.
 */
#include "assets/icons/icon_atlas_manager.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/icons/texture_combiner.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/archives/text_asset.h"
#include "engine/core/service.h"
#include "engine/render/material.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/prepared_textures.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"

namespace drevan::IconAtlasManager {

namespace {

// A family's page archive, id list and cell size; a face cell, for example, is 144 by 154. The
// table below is indexed by the enum's value, so a new family needs its row at the same position.
// A row left out at the end would still compile, with null names.
struct PackedIconAtlas {
    const char* AssetBundlePath;
    /// In the archive "idlist".
    const char* NamedIdList;
    int IconWidth;
    int IconHeight;
};

/// In the order of `TextureNamesType`.
constexpr std::array<PackedIconAtlas, size_t(Max)> kFamilies{{
    {"texture/faceicon", "CharaIconImageList", 144, 154},
    {"texture/attachment", "AttachmentIconImageList", 128, 128},
    {"texture/weaponicon", "WeaponIconImageList", 128, 128},
    {"texture/questportrait", "QuestPortraitsImageList", 256, 144},
    {"texture/equipmaterialicon", "EquipMaterialIconList", 128, 128},
}};

struct Atlases : Service {
    std::array<TextureCombiner, kFamilies.size()> packedAtlas;
};

TextureCombiner& AtlasOf(TextureNamesType type) {
    // Max is not a family: at() throws for it.
    return GetService<Atlases>().packedAtlas.at(size_t(type));
}

} // namespace

Routine InitIconCombiner(TextureNamesType type) {
    if (IsLoaded(type)) {
        co_return;
    }
    const PackedIconAtlas& family = kFamilies.at(size_t(type));
    const auto operation = AssetBundleManager::LoadAssetAsync<Texture>(family.AssetBundlePath);
    // Keeps hold of the request until the routine ends, past the wait for the id list.
    const ArchiveLease lease(operation);
    co_await operation;
    const auto pages = operation ? operation->GetAllAssets<Texture>() : std::vector<std::shared_ptr<Texture>>();
    if (pages.empty()) {
        co_return;
    }
    // The pages go in first: without its id list the atlas is not loaded, but an icon shows the first cell.
    AtlasOf(type).Init(pages, family.IconWidth, family.IconHeight);
    // If the list does not arrive, the atlas still counts as not loaded, so a later call goes
    // through the whole load again.
    co_await AssetBundleLoadManager::LoadAsset<TextAsset>("idlist", family.NamedIdList,
                                                          [type](std::shared_ptr<TextAsset> ids) {
                                                              if (ids) {
                                                                  AtlasOf(type).InitIds(ids->bytes);
                                                              }
                                                          });
}

bool IsLoaded(TextureNamesType type) {
    return AtlasOf(type).isLoaded();
}

void PrepareIcons(TextureNamesType type) {
    // Covers only the pages held now, so it belongs after InitIconCombiner.
    for (const std::shared_ptr<Texture>& page : AtlasOf(type).pages()) {
        PreparedTextures::Shared().Prepare(page);
    }
}

void UnloadAll() {
    // Fresh combiners replace the old ones, and each family has to be initialised again before
    // use.
    GetService<Atlases>().packedAtlas = {};
}

void SetIcon(TextureNamesType type, const Ref<RawImage>& image, const std::string& icon) {
    image->SetEnabled(true);
    image->SetTexture(AtlasOf(type).GetPage(icon));
    // Page and rectangle must come from the same icon, as an atlas can have several pages.
    image->uv = AtlasOf(type).GetRect(icon);
}

std::shared_ptr<Material> CreateMaterial(TextureNamesType type, const std::string& icon) {
    const Rect cell = AtlasOf(type).GetRect(icon);
    const auto material = std::make_shared<Material>("Unlit");
    material->SetTexture(AtlasOf(type).GetPage(icon));
    // The size scales the mesh's coordinates and the corner shifts them: with size 0.25 and corner
    // 0.5, the range 0 to 1 becomes 0.5 to 0.75.
    material->SetTiling("_MainTex", cell.size(), cell.min());
    return material;
}

void SetIcon(TextureNamesType type, const Ref<MeshDrawer>& mesh, const std::string& icon) {
    if (!mesh) {
        return;
    }
    mesh->SetEnabled(true);
    // Each call builds a new material, so changing one mesh's icon leaves other meshes as they
    // are.
    mesh->SetMaterial(CreateMaterial(type, icon));
}

Ref<SceneObject> CreateUnitRawImage(Ref<SceneObject> parent) {
    // The new object has no icon chosen yet; that takes a separate call such as SetFaceTexture.
    return Resources::Load<ObjectTemplate>("lists/icons/face")->Instantiate(parent);
}

Ref<SceneObject> CreateHomeUnitIcon(Ref<SceneObject> parent) {
    return Resources::Load<ObjectTemplate>("lists/icons/unit_icon")->Instantiate(parent);
}

} // namespace drevan::IconAtlasManager
