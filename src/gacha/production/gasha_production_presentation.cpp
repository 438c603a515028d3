/*
 * Supplies the pictures, effects and sounds for the draw's steps. Before the draw, setupFolder
 * turns each result into a hidden icon under a closed folder and disguises the big folders, whose
 * true rarity bigFolderChange puts up later. Effects go through CallEffect, which picks place and
 * size, and are collected in _lumoList until DeleteLumo removes them. A high rarity also starts a
 * delayed voice, which plays only if the cursor has not moved past its unit; _playVoiceChara
 * remembers whose voice has to be stopped.
 */
#include "assets/loaders/sprites.h"
#include "assets/sound/sound_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/lumo_helpers.h"
#include "engine/core/format.h"
#include "engine/effects/lumo_instance.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "gacha/production/gasha_folder.h"
#include "gacha/production/gasha_production.h"
#include "gacha/production/gasha_scene.h"
#include "units/icons/home_unit_icon.h"
#include "units/items/item_create.h"
#include "units/items/item_info.h"
#include "units/master/master_unit_info.h"
#include "units/master/master_unit_resource_info.h"
#include "units/params/chara_param.h"

// What the draw looks and sounds like: title, folders, effects, jingles and voices.
namespace drevan {

namespace {

// Both tables are indexed by GashaFolder::RarityClass, from 0 for N to 3 for SSR, and must keep
// the same order.
constexpr std::array kFolderImages = {"big_folderN_MAIN", "big_folderR_MAIN", "big_folderSR_MAIN",
                                      "big_folderSSR_MAIN"};
constexpr std::array kFolderTagImages = {"big_folderN", "big_folderR", "big_folderSR", "big_folderSSR"};
// Indexed by rarity minus 1, with one more for a Drevan. The open and closed tables share that
// index, and FolderSprites takes its limit from this one, so they must stay equally long.
constexpr std::array kOpenSprites = {"Folder_openN",  "Folder_openN2",  "Folder_openR",   "Folder_openR2",
                                     "Folder_openSR", "Folder_openSR2", "Folder_openSSR", "Folder_openSSR2"};
constexpr std::array kCloseSprites = {"Folder_closeN",  "Folder_closeN2",  "Folder_closeR",   "Folder_closeR2",
                                      "Folder_closeSR", "Folder_closeSR2", "Folder_closeSSR", "Folder_closeSSR2"};

struct EffectRow {
    const char* name;
    GashaProduction::LAYER layer;
};
constexpr auto kBack = GashaProduction::LAYER::BACK;
constexpr auto kFront = GashaProduction::LAYER::FRONT;
// The row number is the GACHA_EFFECT_INDEX value, so rows and enumerators must be changed
// together. The three character lights, rows 3, 8 and 12, use the same effect and differ by the
// trigger KickTrigger sends.
constexpr std::array<EffectRow, 15> kEffects = {{
    {"eff_hm0501_01", kBack},
    {"eff_hm0501_02", kBack},
    {"eff_hm0501_03", kBack},
    {"eff_hm_gs_adv01_02", kFront},
    {"eff_hm0502_01", kBack},
    {"eff_hm0502_02", kBack},
    {"eff_hm0502_03", kBack},
    {"eff_hm0502_04", kBack},
    {"eff_hm_gs_adv01_02", kFront},
    {"eff_hm0502_06", kBack},
    {"eff_hm0503_01", kBack},
    {"eff_hm0503_02", kBack},
    {"eff_hm_gs_adv01_02", kBack},
    {"eff_hm0503_04", kFront},
    {"eff_hm0503_05", kBack},
}};

/// By `GashaType`, from 1.
std::string_view TitleSprite(int category) {
    // Category 3 takes entry 2, input_dialog_T_05. Anything outside 1 to 12 falls back to
    // input_dialog_T_01.
    constexpr std::array kTitles = {"input_dialog_T_06", "input_dialog_T_02", "input_dialog_T_05", "input_dialog_T_04",
                                    "input_dialog_T_03", "input_dialog_T_04", "input_dialog_T_06", "input_dialog_T_01",
                                    "input_dialog_T_06", "input_dialog_T_01", "input_dialog_T_06", "input_dialog_T_06"};
    return category >= 1 && category <= int(kTitles.size()) ? kTitles[size_t(category - 1)] : "input_dialog_T_01";
}

// An empty parent gives an empty child, so lookups can be chained and checked once at the end.
Ref<SceneObject> Child(const Ref<SceneObject>& parent, std::string_view path) {
    return parent ? parent->FindChild(path) : Ref<SceneObject>{};
}

void PutSprite(const Ref<SceneObject>& target, std::string_view sprite) {
    if (const Ref<Image> image = target ? target->GetComponent<Image>() : Ref<Image>{}) {
        LoadGashaEffectSprite(std::string(sprite), image);
    }
}

// Sets the sign instead of flipping it, so repeated calls with the same flag change nothing. Any
// other x scale is replaced by 1 or -1, while y and z are kept.
void Mirror(const Ref<SceneObject>& target, bool mirrored) {
    if (target) {
        Vec3 scale = target->localScale();
        scale.x = mirrored ? -1.0f : 1.0f;
        target->SetLocalScale(scale);
    }
}

Ref<Camera> EffectCamera(std::string_view path) {
    const Ref<SceneObject> found = Scenes::FindObject(path);
    return found ? found->GetComponent<Camera>() : Ref<Camera>{};
}

} // namespace

// Only units can report a Drevan. For items the rarity is raised to at least 1, which is also the
// answer when the item has no row.
std::pair<int, bool> GashaProduction::ResultRarity(int index) const {
    const GachaItem& item = _gashaItem.at(size_t(index));
    if (item.itemCategory == GashaItemType::Unit) {
        const auto unit = getCharaParam(index);
        return {int(unit->rarity()), unit->kind() == UnitKind::Drevan};
    }
    const auto row = getItemData(index);
    return {row ? std::max(1, int(row->rarity)) : 1, false};
}

// Rarity 5 gives index 4, the SR pair; a Drevan of rarity 5 gives index 5, the SR2 pair. Rarity 0
// is held at the first entry.
std::pair<std::string_view, std::string_view> GashaProduction::FolderSprites(int rarity, bool drevan) {
    // A Drevan of the highest rarity would read past the end of the table: it takes the last entry.
    const size_t sprite = size_t(std::clamp(rarity + (drevan ? 1 : 0) - 1, 0, int(kOpenSprites.size()) - 1));
    return {kOpenSprites[sprite], kCloseSprites[sprite]};
}

void GashaProduction::SetTitleSprite(int gashaCategory) {
    LoadGashaEffectSprite(std::string(TitleSprite(gashaCategory)), _inputDialogTitleImage);
}

// Fills up to kSlotCount slots in result order. Entry i of _unitIcons and _folderIcons has to
// belong to result i, since the reveal uses one index for all three; that relies on _resultFolder
// having a child for each result. Slots without a result still pass through, so that their big
// folder and flash are switched off.
void GashaProduction::setupFolder() {
    const int count = int(_gashaItem.size());
    for (int i = 0; i < kSlotCount; ++i) {
        const Ref<SceneObject> slot = i < _resultFolder->childCount() ? _resultFolder->child(i) : Ref<SceneObject>{};
        if (!slot) {
            continue;
        }
        int c = 0;
        bool drevan = false;
        if (i < count) {
            const auto [rarity, isDrevan] = ResultRarity(i);
            const bool isUnit = _gashaItem[size_t(i)].itemCategory == GashaItemType::Unit;
            drevan = isUnit && isDrevan;
            c = isUnit ? GashaFolder::RarityClass(rarity) : 0;
            // Items count towards the best rarity as well, although their big folder is drawn as
            // class 0.
            _maxRarity = std::max(_maxRarity, rarity);

            const Ref<ItemCreate> icon = Instantiate(_iconTemplate, slot);
            icon->object().SetLocalScale(Vec3(1.4f));
            icon->object().SetLocalPosition(Vec3(0));
            // The icon starts transparent and the folder opaque in the same slot; setFolderAlpha
            // later trades one for the other. Both need a CanvasGroup, which is added if the
            // template has none.
            icon->object().GetOrAddComponent<CanvasGroup>()->SetAlpha(0);
            icon->object().SetActive(true);
            _unitIcons.push_back(icon);

            const Ref<GashaFolder> folder = Instantiate(_folderTemplate, slot);
            folder->object().SetLocalScale(Vec3(1));
            folder->object().SetLocalPosition(Vec3(0));
            folder->object().SetActive(true);
            folder->object().GetOrAddComponent<CanvasGroup>()->SetAlpha(1);
            const auto [open, close] = FolderSprites(rarity, drevan);
            folder->SetData(rarity, 0, std::string(open), std::string(close));
            // Only the closed picture may show at first, so the other children named Folder_ are
            // switched off. Children with other names keep the state they were copied with.
            for (const Ref<SceneObject>& child : folder->object().children()) {
                if (child->name().starts_with("Folder_")) {
                    child->SetActive(child->name() == "Folder_closeN");
                }
            }
            _folderIcons.push_back(folder);
        }

        const Ref<SceneObject> big = i < int(_bigFolders.size()) ? _bigFolders[size_t(i)] : Ref<SceneObject>{};
        if (big) {
            const Ref<SceneObject> tag = Child(big, "big_folderR_01");
            const Ref<SceneObject> main = Child(big, "big_folderMAIN_01");
            const Ref<SceneObject> blood = Child(big, "big_folderBLOOD_01");
            // A big folder appears only if it has a result and all three of its parts; otherwise
            // it is hidden whole.
            const bool shown = i < count && tag && main && blood;
            big->SetActive(shown);
            if (shown) {
                // Until the change, every big folder passes for N or R, whatever it holds: the opening's own turn of
                // suspense, which the change a moment later resolves.
                PutSprite(tag, kFolderTagImages[size_t(std::min(1, c))]);
                PutSprite(main, kFolderImages[size_t(std::min(1, c))]);
                // Only the rarity is held back: the mirrored tag and the blood layer give a Drevan
                // away from the start.
                Mirror(tag, drevan);
                blood->SetActive(drevan);
            }
        }
        if (_bigFolderFlash) {
            // Names count from 01, so slot 0 looks for folder_bigFlash01 and slot 9 for
            // folder_bigFlash10.
            const std::string flash = Format("folder_bigFlash{0:00}", i + 1);
            if (const Ref<SceneObject> own = Child(_bigFolderFlash, flash)) {
                own->SetActive(false);
            }
            if (big && c > 1) {
                Mirror(Child(_bigFolderFlash, flash + "/folder_loopBFlashTAG_01"), drevan);
                Mirror(Child(_bigFolderFlash, flash + "/FolderB_flash_001_TAG"), drevan);
            }
        }
    }
}

void GashaProduction::bigFolderChange() {
    // The shared parent goes off before the single flashes are chosen below, so they are not seen
    // changing.
    _bigFolderFlash->SetActive(false);
    const int count = int(_gashaItem.size());
    for (int i = 0; i < kSlotCount && i < int(_bigFolders.size()); ++i) {
        const Ref<SceneObject>& big = _bigFolders[size_t(i)];
        if (!big) {
            continue;
        }
        // Items and slots without a result keep class 0 and no mark.
        int c = 0;
        bool marked = false;
        if (i < count && _gashaItem[size_t(i)].itemCategory == GashaItemType::Unit) {
            const auto unit = getCharaParam(i);
            c = GashaFolder::RarityClass(int(unit->rarity()));
            marked = unit->kind() != UnitKind::Investigator;
        }
        const Ref<SceneObject> tag = Child(big, "big_folderR_01");
        const Ref<SceneObject> main = Child(big, "big_folderMAIN_01");
        const Ref<SceneObject> blood = Child(big, "big_folderBLOOD_01");
        const bool shown = i < count && tag && main && blood;
        big->SetActive(shown);
        if (shown) {
            // The clamp keeps a class beyond the table on the SSR picture instead of reading past
            // the end.
            const size_t look = size_t(std::clamp(c, 0, int(kFolderImages.size()) - 1));
            PutSprite(tag, kFolderTagImages[look]);
            PutSprite(main, kFolderImages[look]);
            Mirror(tag, marked);
            blood->SetActive(marked);
        }
        // The flash of a folder that turned out SR or better follows its tag.
        if (const Ref<SceneObject> flash = Child(_bigFolderFlash, Format("folder_bigFlash{0:00}", i + 1))) {
            flash->SetActive(shown && c > 1);
            Mirror(Child(flash, "FolderB_flash_001_TAG"), marked);
        }
    }
}

// Only chooses the light; CharaCameraWakeup starts it when the clip calls. Rarity 7 and up takes
// the SSR light, 5 and 6 the SR one, and 4 or less the normal one.
void GashaProduction::setup3DCharacter(int index) {
    if (_gashaItem.at(size_t(index)).itemCategory != GashaItemType::Unit) {
        return;
    }
    const int rarity = ResultRarity(index).first;
    _effectId = rarity > 6   ? int(GACHA_EFFECT_INDEX::SSR_CHARACTER_LIGHT)
                : rarity > 4 ? int(GACHA_EFFECT_INDEX::SR_CHARACTER_LIGHT)
                             : int(GACHA_EFFECT_INDEX::NORMAL_CHARACTER_LIGHT);
    _show3DCharacter = true;
}

// The flag makes this work once for each unit set up. A new item that is not a unit plays the same
// clip but never sets the flag, so it gets no light. _charaLumo is kept so that the WAIT step can
// destroy the light before the detail comes up.
void GashaProduction::CharaCameraWakeup() {
    if (_show3DCharacter) {
        _charaLumo = CallEffect(_effectId);
        _show3DCharacter = false;
    }
}

// The two logo effects sit on the logo if it is found, and everything else on the page itself. The
// scale is 0.5 except for FRAME_THUNDER, which follows the effect canvas: a clamp factor of 1
// gives 0.46, as does a missing canvas.
Ref<LumoInstance> GashaProduction::CallEffect(int id) {
    Ref<UiRect> anchor = object().rect();
    if (id == int(GACHA_EFFECT_INDEX::SR_LOGO_THUNDER) || id == int(GACHA_EFFECT_INDEX::SSR_LOGO_THUNDER)) {
        if (const Ref<SceneObject> logo =
                object().childCount() > 0 ? object().child(0)->FindChild("rogo_002") : Ref<SceneObject>{}) {
            anchor = logo->rect();
        }
    }
    float scale = 0.5f;
    if (id == int(GACHA_EFFECT_INDEX::FRAME_THUNDER)) {
        const Ref<GashaScene> scene = GashaScene::Existing();
        const Ref<UiRect> canvas = scene ? scene->GetEffectCanvas() : Ref<UiRect>{};
        scale = (canvas ? LumoClampScreen::Clamp(*canvas, LumoClampScreen::Shrink) : 1.0f) * 0.46f;
    }
    const Ref<LumoInstance> effect = CallEffectImpl(id, anchor, scale);
    KickTrigger(effect, id);
    return effect;
}

Ref<LumoInstance> GashaProduction::CallEffectImpl(int id, Ref<UiRect> rect, float scale) {
    const Ref<Camera> back = EffectCamera("SceneTop/EffectCameraBack");
    const Ref<Camera> front = EffectCamera("SceneTop/EffectCameraFront");
    // Both cameras must exist even though one effect uses just one of them. In that case, or for
    // an id outside the table such as MAX, the result is empty and KickTrigger ignores it.
    if (!back || !front || id < 0 || id >= int(kEffects.size())) {
        return {};
    }
    // Our cameras pick effects by draw layer: the back one draws the layer behind the interface, the front one the
    // layer over it.
    const bool isFront = kEffects[size_t(id)].layer == LAYER::FRONT;
    const Ref<LumoInstance> effect =
        EffectManager::Instance().CreateEffect(kEffects[size_t(id)].name, isFront ? front : back, rect,
                                               isFront ? UIVFXLayer::HomeFrontOfUI : UIVFXLayer::HomeBackOfUI, scale);
    // Listing the effect here is what lets DeleteLumo find it when the opening is skipped or the
    // page closes.
    if (effect) {
        _lumoList.push_back(effect);
    }
    return effect;
}

void GashaProduction::KickTrigger(const Ref<LumoInstance>& effect, int id) {
    if (!effect) {
        return;
    }
    switch (GACHA_EFFECT_INDEX(id)) {
    case GACHA_EFFECT_INDEX::NORMAL_CHARACTER_LIGHT: effect->KickTrigger(1); break;
    case GACHA_EFFECT_INDEX::SR_CHARACTER_LIGHT: effect->KickTrigger(2); break;
    case GACHA_EFFECT_INDEX::SSR_CHARACTER_LIGHT: effect->KickTrigger(3); break;
    default: break;
    }
}

void GashaProduction::DeleteLumo() {
    // Runs from the back so that erasing an entry does not shift those still to be visited. The
    // test comes before the decrement, which lets the unsigned index end at 0 without wrapping.
    for (size_t i = _lumoList.size(); i-- > 0;) {
        if (_lumoList[i]) {
            DestroyNow(_lumoList[i]->object());
            _lumoList.erase(_lumoList.begin() + std::ptrdiff_t(i));
        }
    }
}

void GashaProduction::PlaySoundSE(int id) {
    // Ids run from 0 to 4 and others are ignored; the tap that opens the draw uses 1, SE_HOM_24.
    constexpr std::array kSounds = {SeId::SE_HOM_22, SeId::SE_HOM_24, SeId::SE_HOM_25, SeId::SE_HOM_26,
                                    SeId::SE_HOM_27};
    if (id >= 0 && id < int(kSounds.size())) {
        Sound().PlaySe(kSounds[size_t(id)]);
    }
}

// -1 plays the plain sound and leaves a running voice alone. Otherwise the previous unit's voice
// is stopped before the jingle starts, and a rarity of 7 or more gets its own voice afterwards.
// Classes 0 and 1 share a jingle; a class past the table plays nothing.
void GashaProduction::PlayJingle(int rarity, int appearanceIndex) {
    if (rarity == -1) {
        Sound().PlaySe(SeId::SE_HOM_17);
        return;
    }
    constexpr std::array kJingles = {JingleInfoId::GashaNoraml, JingleInfoId::GashaNoraml, JingleInfoId::GashaRare,
                                     JingleInfoId::GashaSuperRare};
    const int rarityClass = GashaFolder::RarityClass(rarity);
    if (rarityClass >= int(kJingles.size())) {
        return;
    }
    StopSSRVoice();
    Sound().PlayJingle(kJingles[size_t(rarityClass)], 0, 0);
    if (CheckPlayVoiceRarity(Rarity(rarity))) {
        StartRoutine(PlaySSRVoice(appearanceIndex));
    }
}

Routine GashaProduction::PlaySSRVoice(int appearanceIndex) {
    co_await Seconds(JINGLE_STOP_TIME);
    // The player may have moved on during the 2.8 seconds. For a unit at 3 the voice plays while
    // the cursor is still at 3 and is dropped once it reaches 4.
    if (_appearanceIndex <= appearanceIndex) {
        _playVoiceChara = getCharaParam(appearanceIndex);
        PlaySSRVoice(*_playVoiceChara);
    }
}

// Playing and stopping both choose the row here, so that the voice is stopped on the same table it
// was started from. A unit that can awake uses its awake row.
const MasterUnitResourceInfo* GashaProduction::GetSSRVoiceResource(const CharaParam& unit) {
    return unit.isAbleToAwake() ? unit.awakeResourceInfo.get() : unit.resourceInfo.get();
}

std::string GashaProduction::GetSSRVoiceTable(const CharaParam& unit) {
    const MasterUnitResourceInfo* row = GetSSRVoiceResource(unit);
    return row ? row->voiceTable : std::string();
}

void GashaProduction::PlaySSRVoice(const CharaParam& unit) {
    const MasterUnitResourceInfo* row = GetSSRVoiceResource(unit);
    if (!row) {
        return;
    }
    // A unit with an emotion tries the cue for its motion first; without an emotion, or if no cue
    // is found, the skill voice is used.
    std::optional<std::string> cue;
    if (unit.HasEmotion()) {
        cue = CharaParam::TryGetMSVoice(row->emotionMotion);
    }
    Sound().PlayVoice(row->voiceTable, cue ? *cue : row->skillVoiceCue, unit.charaId());
}

// Does nothing unless a voice was started, and forgets the unit afterwards, so repeated calls do
// no harm.
void GashaProduction::StopSSRVoice() {
    if (_playVoiceChara) {
        Sound().StopVoice(GetSSRVoiceTable(*_playVoiceChara), _playVoiceChara->charaId());
        _playVoiceChara = nullptr;
    }
}

std::vector<std::shared_ptr<CharaParam>> GashaProduction::GetCharaParamList() const {
    std::vector<std::shared_ptr<CharaParam>> units;
    for (int i = 0; i < int(_gashaItem.size()); ++i) {
        if (_gashaItem[size_t(i)].itemCategory == GashaItemType::Unit) {
            auto unit = getCharaParam(i);
            if (CheckPlayVoiceRarity(unit->rarity())) {
                units.push_back(std::move(unit));
            }
        }
    }
    return units;
}

// The running voice is stopped before its sheets are disposed of. The units are worked out again
// from _gashaItem, so this has to run while the draw's items are still in place.
void GashaProduction::UnloadVoice() {
    StopSSRVoice();
    for (const auto& unit : GetCharaParamList()) {
        for (const std::string& sheet : unit->GetAllVoiceTable()) {
            Sound().DisposeCueInfo(sheet, unit->charaId());
        }
    }
}

} // namespace drevan
