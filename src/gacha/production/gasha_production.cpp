/*
 * Runs one draw as a state machine that OnFrame advances. SetData stores the results and builds
 * the folders, then nextStep leads from the waiting clip through the opening and the results to
 * the end. Inside the results, gashaResultStep drives a second machine: SetAppearance starts an
 * entry, and a timer, a tap or the closed detail page moves on. _appearanceIndex is the cursor
 * shared by the reveal, the skip and the delayed voice; _isTouch is the one tap flag.
 */
#include "gacha/production/gasha_production.h"

#include "assets/sound/sound_manager.h"
#include "data/run/tutorial_state.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/device/input.h"
#include "engine/effects/lumo_instance.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gacha/production/gasha_folder.h"
#include "gacha/production/gasha_scene.h"
#include "shell/services/review_manager.h"
#include "shell/shared_objects_gacha.h"
#include "shell/shared_objects_managers.h"
#include "ui/guides/tutorial_steps.h"
#include "ui/pages/modes/gacha.h"
#include "ui/pages/transition_manager.h"
#include "units/detail/unit_detail.h"
#include "units/icons/home_unit_icon.h"
#include "units/icons/icon_array_folder.h"
#include "units/items/item_create.h"
#include "units/items/item_info.h"
#include "units/master/master_data_holder.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {

// HANDLERS lists the methods that animation clips reach by name, so renaming one means changing
// its clips too.
SCHEMA(GashaProduction,
       FIELDS(_animator, _iconTemplate, _folderTemplate, _resultFolder, _bigFolders, _bigFolderFlash,
              _inputDialogTitleImage, _gashaCanvas),
       HANDLERS(resultStep, bigFolderChange, CharaCameraWakeup, PlaySoundSE, PlayEffect));

namespace {

constexpr float kFadeTime = 0.2f;

} // namespace

void GashaProduction::OnCreate() {
    Super::OnCreate();
    _iconTemplate->object().SetActive(false);
    _folderTemplate->object().SetActive(false);
}

// The order matters towards the end: setupFolder appends to the icon lists and only ever raises
// _maxRarity, so the new items, the emptied lists and the reset to 1 must all come before it.
void GashaProduction::SetData(int gashaCategory, std::vector<GachaItem> gashaData, Ref<UnitDetail> unitdetail,
                              Callback<void()> onFinish) {
    _step = GashaProductStep::STEP_START;
    _gashaItem = std::move(gashaData);
    _onFinish = std::move(onFinish);
    _unitDetail = unitdetail;
    _maxRarity = 1;
    if (_unitDetail) {
        _unitDetail->object().SetActive(false);
    }
    _appearanceIndex = 0;
    _isResultSkip = false;
    _animator->speed = 1;
    _lumoList.clear();
    _bigFolderFlash->SetActive(false);
    // The scene objects have to be destroyed before the lists are cleared; clearing alone would
    // leave the old icons sitting in the slots beside the new ones.
    for (auto icon = _unitIcons.rbegin(); icon != _unitIcons.rend(); ++icon) {
        if (*icon) {
            Destroy((*icon)->object());
        }
    }
    for (auto folder = _folderIcons.rbegin(); folder != _folderIcons.rend(); ++folder) {
        if (*folder) {
            Destroy((*folder)->object());
        }
    }
    _unitIcons.clear();
    _folderIcons.clear();
    SetTitleSprite(gashaCategory);
    setupFolder();
    // The waiting animation hints a lower rarity than the draw may hold; the opening tap tells the truth.
    _animator->SetInt("rarity", _maxRarity > 1 ? Random::Decor::Range(1, _maxRarity) : 1);
}

// True only while layer 0 plays this state and is strictly past the given point: with 0.75, a clip
// at exactly 0.75 still fails.
bool GashaProduction::IsInState(std::string_view state, float after) {
    const auto current = _animator->currentState(0);
    return current.Is(state) && current.normalizedTime > after;
}

bool GashaProduction::IsNew(int index) const {
    return index >= 0 && index < int(_gashaItem.size()) && _gashaItem[size_t(index)].isNew;
}

Ref<SceneObject> GashaProduction::Find(std::string_view path) const {
    return object().FindChild(path);
}

void GashaProduction::ShowCharaParam(bool show) {
    if (const Ref<SceneObject> panel = Find(kCharaParam)) {
        panel->SetActive(show);
    }
}

void GashaProduction::OnFrame() {
    Super::OnFrame();
    const auto fingers = Input::fingers();
    // A lifted finger, the released primary button and the back key all end up in _isTouch. It is
    // cleared at the end of the frame, so a back key heard between two frames still counts in the
    // next one.
    if ((!fingers.empty() && fingers.front().phase == FingerPhase::Ended) || Input::primaryReleased()) {
        _isTouch = true;
    }
    const bool tap = _isTouch;
    switch (_step) {
    case GashaProductStep::STEP_START:
        if (!tap) {
            break;
        }
        // A tap during the lead-in only jumps to the waiting clip; a tap in the waiting clip opens
        // the draw. The true rarity is set before isTap, because the parameter still holds the
        // hint from SetData.
        if (_animator->currentState(0).Is(ANIM_WAIT)) {
            _animator->SetInt("rarity", _maxRarity);
            _animator->SetBool("isTap", true);
            PlaySoundSE(1);
            nextStep();
        } else {
            Sound().StopSe();
            _animator->Play(ANIM_WAIT, Animator::kAnyLayer, 0);
        }
        break;
    case GashaProductStep::STEP_ANIM:
        // A tap cuts the opening short, so its effects, sound and flash are ended by hand. Without
        // a tap the step lasts until the result clip is 90% through.
        if (tap) {
            DeleteLumo();
            nextStep();
            Sound().StopSe();
            _bigFolderFlash->SetActive(false);
            break;
        }
        if (_animator->currentState(0).Is(ANIM_RESULT)) {
            _bigFolderFlash->SetActive(false);
            if (IsInState(ANIM_RESULT, 0.9f)) {
                nextStep();
            }
        }
        break;
    case GashaProductStep::STEP_RESULT: gashaResultStep(tap); break;
    case GashaProductStep::STEP_END:
        // The 0.1 threshold keeps a quick second tap from closing the page as soon as the closing
        // clip starts. STEP_END_WAIT has no case of its own, so later taps do nothing and the end
        // process runs once per draw.
        if (tap && IsInState(ANIM_RES_WINOUT, 0.1f)) {
            GashaEndProcess();
            _step = GashaProductStep::STEP_END_WAIT;
        }
        break;
    default: break;
    }
    _isTouch = false;
}

void GashaProduction::nextStep() {
    // Steps follow the order of the enumerators, so a new one has to be declared at the place
    // where it should run.
    _step = GashaProductStep(int(_step) + 1);
    if (_step == GashaProductStep::STEP_RESULT) {
        for (size_t i = 0; i < _unitIcons.size() && i < _gashaItem.size(); ++i) {
            if (!_unitIcons[i]) {
                continue;
            }
            const GachaItem& item = _gashaItem[i];
            _unitIcons[i]->SetUnitIconMode(HomeUnitIcon::IconMode::GashaResult);
            _unitIcons[i]->SetData(ItemData(int(item.itemCategory), item.itemId, 1, item.itemLevel), item.isNew);
        }
        // -1 means that no result has been started; the next gashaResultStep call moves the cursor
        // to 0 through SetAppearance(true).
        _appearanceIndex = -1;
        _animator->speed = 1;
        PlayAnim(ANIM_RES_WINOUT, Animator::kAnyLayer, 0);
    } else if (_step == GashaProductStep::STEP_END) {
        _animator->speed = 1;
        PlayAnim(ANIM_RES_WINOUT, Animator::kAnyLayer, 0);
    }
}

void GashaProduction::gashaResultStep(bool isTouch) {
    if (_appearanceIndex == -1) {
        SetAppearance(true);
        return;
    }
    // An empty draw comes through here: the cursor goes from -1 to 0, which already equals the
    // size, and on the next frame the skip finds nothing to open and moves to STEP_END.
    if (_appearanceIndex >= int(_gashaItem.size())) {
        ResultSkip(true);
        return;
    }
    const int i = _appearanceIndex;
    switch (_resultStep) {
    case GashaResultStep::START:
        // At three quarters of the clip the folder gives way to the icon in one step, and the
        // detail is prepared behind the reveal so that the later tap only has to show it.
        if (IsInState(ANIM_RES_WIN, 0.75f)) {
            _resultStep = GashaResultStep::WAIT;
            setFolderAlpha(i, 0, false);
            SetupUnitData(i, UnitDetailStep::CharaPreview);
        }
        break;
    case GashaResultStep::WAIT:
        if (isTouch && IsInState(ANIM_RES_WIN, 0.95f)) {
            if (_charaLumo) {
                Destroy(_charaLumo->object());
                _charaLumo = {};
            }
            NextStepUnitDetail();
        }
        break;
    case GashaResultStep::NEXT:
        // From the frame after the detail came up, so that the press which brought it up does not also close it.
        if (_unitDetail) {
            _unitDetail->IsBackKeyEnable = true;
        }
        break;
    case GashaResultStep::USED:
        // The timer doubles as the folder's opacity: at 0.25 the folder is at 0.25 and the icon at
        // 0.75. The frame that reaches 0 draws the finished state, and the next result starts a
        // frame later.
        if (_timer > 0) {
            _timer -= Clock::delta();
            if (_timer <= 0) {
                _timer = 0;
            }
            setFolderAlpha(i, _timer, false);
            if (isTouch) {
                ResultSkip(false);
            }
        } else if (!SetAppearance(true)) {
            nextStep();
        }
        break;
    default: break;
    }
}

// Pass false when the cursor already stands on the result to show, as ResultSkip does; true would
// jump over it.
bool GashaProduction::SetAppearance(bool addappearance) {
    if (addappearance) {
        ++_appearanceIndex;
    }
    const int i = _appearanceIndex;
    if (i >= int(_gashaItem.size())) {
        _animator->speed = 0;
        PlayAnim(ANIM_RES_WIN, Animator::kAnyLayer, 0);
        ShowCharaParam(false);
        return false;
    }
    const GachaItem& item = _gashaItem[size_t(i)];
    const bool isUnit = item.itemCategory == GashaItemType::Unit;
    if (item.isNew) {
        _resultStep = GashaResultStep::START;
        _animator->speed = 1;
        _animator->SetBool("isNew", true);
        PlayAnim(ANIM_RES_WIN, Animator::kAnyLayer, 0);
        ShowCharaParam(isUnit);
        if (isUnit) {
            const auto unit = getCharaParam(i);
            const Ref<SceneObject> name = Find("GashaProductMain/character_param/res_CharaName");
            const Ref<SceneObject> alias = Find("GashaProductMain/character_param/res_CharaDName");
            if (name && alias) {
                if (const Ref<Text> text = name->GetComponent<Text>()) {
                    text->SetText(unit->name);
                }
                if (const Ref<Text> text = alias->GetComponent<Text>()) {
                    text->SetText(unit->alias);
                }
            }
            if (const Ref<SceneObject> rarity = Find("GashaProductMain/character_param/res_rarity")) {
                if (const Ref<Image> image = rarity->GetComponent<Image>()) {
                    IconArrayFolder::GetRaritySprite(unit->rarity()).PutOn(image);
                }
            }
            setup3DCharacter(i);
        }
    } else {
        // A result that is not new gets no reveal: speed 0 holds the clip at its first frame while
        // the timer in the USED step does the fading.
        _resultStep = GashaResultStep::USED;
        _timer = APPEARANCE_TIME_MAX;
        _animator->speed = 0;
        PlayAnim(ANIM_RES_WIN, Animator::kAnyLayer, 0);
    }
    if (i < int(_folderIcons.size()) && _folderIcons[size_t(i)]) {
        _folderIcons[size_t(i)]->PlayOpenAnim();
        PlayJingle(item.isNew && isUnit ? ResultRarity(i).first : -1, i);
    }
    return true;
}

// Opens results at once from the cursor on, or from 0 when forced. Without force it stops at a new
// one: tapped at 2 with 5 new, it opens 2, 3 and 4 and then reveals 5. Closing that detail resumes
// at 6. If no new result is left, the step ends.
void GashaProduction::ResultSkip(bool forceSkip) {
    _isResultSkip = true;
    for (int i = forceSkip ? 0 : _appearanceIndex; i < int(_gashaItem.size()); ++i) {
        _appearanceIndex = i;
        if (!forceSkip && IsNew(i)) {
            SetAppearance(false);
            return;
        }
        setFolderAlpha(i, 0, true);
    }
    nextStep();
}

// t is the folder's share: 1 shows only the folder, 0 only the icon.
void GashaProduction::setFolderAlpha(int index, float t, bool effect) {
    if (index < 0) {
        return;
    }
    if (index < int(_unitIcons.size()) && _unitIcons[size_t(index)]) {
        if (const Ref<CanvasGroup> group = _unitIcons[size_t(index)]->object().GetComponent<CanvasGroup>()) {
            group->SetAlpha(1 - t);
        }
    }
    if (index < int(_folderIcons.size()) && _folderIcons[size_t(index)]) {
        const Ref<GashaFolder>& folder = _folderIcons[size_t(index)];
        if (const Ref<CanvasGroup> group = folder->object().GetComponent<CanvasGroup>()) {
            group->SetAlpha(t);
        }
        if (effect) {
            folder->CallEffect();
        }
    }
}

// Called twice for a reveal. CharaPreview fills the detail with its interface hidden; UnitDetail
// then hides the draw's canvas, stops its input and back key, and shows that interface.
// OnClickDetailClose gives all three back.
void GashaProduction::SetupUnitData(int index, UnitDetailStep step) {
    if (!_unitDetail) {
        return;
    }
    if (step == UnitDetailStep::CharaPreview) {
        _unitDetail->SetData(getCharaParam(index), Bind(&GashaProduction::OnClickDetailClose),
                             UnitDetailMode::GasyaResult, false);
        _unitDetail->SetOffView(UnitDetail::View::UI);
        // Behind the reveal the back key is the production's tap, which brings the detail up; the detail itself only
        // hears the key once its page is shown (see the NEXT step).
        _unitDetail->IsBackKeyEnable = false;
        if (const Ref<GashaScene> scene = GashaScene::Existing()) {
            scene->TransitTo(transit::Gasha_GashaUnitDetail);
        }
        return;
    }
    _gashaCanvas->SetAlpha(0);
    _gashaCanvas->blocksInput = false;
    IsBackKeyEnable = false;
    _unitDetail->SetOnView(UnitDetail::View::UI, true);
}

void GashaProduction::NextStepUnitDetail() {
    ShowCharaParam(false);
    _resultStep = GashaResultStep::NEXT;
    _animator->speed = 0;
    PlayAnim(ANIM_RES_WIN, Animator::kAnyLayer, 0);
    if (!_unitDetail) {
        // Without a detail to close, the reveal goes straight on.
        OnClickDetailClose();
        return;
    }
    SetupUnitData(_appearanceIndex, UnitDetailStep::UnitDetail);
}

void GashaProduction::OnClickDetailClose() {
    _gashaCanvas->SetAlpha(1);
    _gashaCanvas->blocksInput = true;
    IsBackKeyEnable = true;
    _timer = 0;
    if (const Ref<GashaScene> scene = GashaScene::Existing(); scene && _unitDetail) {
        scene->TransitTo(transit::Gasha_GashaProduct);
    }
    // While skipping, the cursor has to move first, since ResultSkip begins at the cursor and
    // would otherwise reveal the unit just closed again.
    if (_isResultSkip) {
        ++_appearanceIndex;
        ResultSkip(false);
    } else if (!SetAppearance(true)) {
        nextStep();
    }
}

// The voices go first, while _gashaItem still tells which units had them. The tutorial dialog
// takes precedence over the review prompt, and each branch leads to GashaFinish.
void GashaProduction::GashaEndProcess() {
    UnloadVoice();
    if (IsTutorialUser()) {
        TutorialSteps::Instance().OpenToTitleDialog(Bind(&GashaProduction::GashaFinish));
    } else if (GachaHub().gashaInfo->isTransitReview && ManagerHub().reviewManager) {
        ManagerHub().reviewManager->Open(Bind(&GashaProduction::GashaFinish));
    } else {
        GashaFinish();
    }
}

void GashaProduction::GashaFinish() {
    if (!_onFinish) {
        return;
    }
    const auto finish = _onFinish;
    TransitionManager::Instance().FadeOut(kFadeTime, finish);
}

void GashaProduction::PlayAnim(std::string_view name, int layer, float time) {
    _animator->Play(name, layer, time);
}

void GashaProduction::resultStep() {
    _animator->Play(ANIM_RESULT, 0, 0);
}

// An index into the owned units gives the player's own unit. Any other value, such as -1, builds a
// new preview from id and level on each call, so two calls may return different objects. An index
// outside the results throws.
std::shared_ptr<CharaParam> GashaProduction::getCharaParam(int gashaItemIndex) const {
    const GachaItem& item = _gashaItem.at(size_t(gashaItemIndex));
    const auto& owned = Player().CharaParamList();
    if (item.itemIndex >= 0 && item.itemIndex < int(owned.size())) {
        return owned[size_t(item.itemIndex)];
    }
    auto preview =
        std::make_shared<CharaParam>(PlayerUnitInfo::CreatePreviewUnit(item.itemId, item.itemLevel, MasterData()));
    preview->level = item.itemLevel;
    return preview;
}

std::shared_ptr<const ItemInfo> GashaProduction::getItemData(int gashaItemIndex) const {
    if (gashaItemIndex < 0 || gashaItemIndex >= int(_gashaItem.size())) {
        return nullptr;
    }
    return MasterData().GetItemInfo(_gashaItem[size_t(gashaItemIndex)].itemId);
}

// The reveal switches between these two modes as the detail opens and closes, so the page has to
// answer to both.
bool GashaProduction::isOnTransitMode(TransitMode mode) const {
    return mode == transit::Gasha_GashaProduct || mode == transit::Gasha_GashaUnitDetail;
}

void GashaProduction::Close() {
    Super::Close();
    DeleteLumo();
}

} // namespace drevan
