/*
 * Fills one chapter panel and runs the lock effect that covers it. SetData draws texts, colours
 * and marks, and creates the effect for a locked chapter or for one whose release is about to
 * play. Init has to come first where an effect is wanted, since it supplies the position, scale
 * and camera used to place it. OnLateFrame then keeps the effect over the panel, StartEffect plays
 * the release and ReleaseEffect removes the effect.
 */
#include "story/quests/pages/quest_chapter_item.h"
#include "story/quests/master/quest_info.h"

#include "assets/icons/icon_atlas_manager.h"
#include "assets/sound/sound_manager.h"
#include "battle/presentation/effects/ui_vfx_instance.h"
#include "data/text/localize.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "story/quests/pages/story_effects.h"
#include "story/quests/quest_const.h"

namespace drevan {

SCHEMA(QuestChapterItem, FIELDS(_numText, _nameText, _questImage, _bgImages),
       OPTIONAL_FIELDS(_questImageOff, _questImageOn, _frameImage, _clearImage), HANDLERS(OnClickButton));

namespace {

constexpr auto kLockEffect = "eff_hm_st_stg_01_01";
/// Above the bottom edge of the panel.
constexpr float kLockLift = 19;

Color OutlineColor(bool hasData, DifficaltyType difficulty) {
    if (!hasData) {
        return QuestConst::OutlineDarkColor;
    }
    switch (difficulty) {
    case DifficaltyType::Normal: return QuestConst::OutlineNormalColor;
    case DifficaltyType::Hard: return QuestConst::OutlineHardColor;
    default: return QuestConst::OutlineHellColor;
    }
}

// Difficulties other than Hard and Hell read the Normal list, so there is a list to return in each
// case.
const QuestDataList& QuestsOf(const QuestGroupData& group, DifficaltyType difficulty) {
    switch (difficulty) {
    case DifficaltyType::Hard: return group.hard;
    case DifficaltyType::Hell: return group.hell;
    default: return group.normal;
    }
}

} // namespace

void QuestChapterItem::OnCreate() {
    Super::OnCreate();
    _numOutline = _numText->object().GetComponent<Outline>();
    _nameOutline = _nameText->object().GetComponent<Outline>();
}

void QuestChapterItem::Init(Ref<UiRect> basePosition, Ref<UiRect> effectScaleCanvas, Ref<Camera> effectCamera) {
    BasePosition = std::move(basePosition);
    _effectScaleCanvas = std::move(effectScaleCanvas);
    _effectCamera = std::move(effectCamera);
}

void QuestChapterItem::SetData(const QuestGroupData& data, DifficaltyType difficultyType, Callback<void(int)> onClick,
                               Callback<void()> onClickBack) {
    // The list is present and the release id is 0, so no lock effect is created on this path.
    SetData(QuestsOf(data, difficultyType), data.index, data.name, difficultyType, std::move(onClick),
            std::move(onClickBack), 0, 0, 0);
}

void QuestChapterItem::SetData(std::optional<QuestDataList> data, int index, const std::string& name,
                               DifficaltyType difficultyType, Callback<void(int)> onClick, Callback<void()> onClickBack,
                               float addPosition2_x, float addPosition2_y, int releaseQuestId) {
    _data = std::move(data);
    _dataIndex = index;
    _onClickCallback = std::move(onClick);
    _onClickBack = std::move(onClickBack);
    _numText->SetText(Localize("HO_TOP_03", index));
    _nameText->SetText(name);
    const Color outline = OutlineColor(bool(_data), difficultyType);
    for (const Ref<Outline>& each : {_numOutline, _nameOutline}) {
        if (each) {
            each->color = outline;
        }
    }
    IconAtlasManager::SetQuestIcon(_questImage, std::to_string(index));

    for (const Ref<SceneObject>& background : _bgImages) {
        background->SetActive(false);
    }
    // Trigger that starts the lock effect: 1 for Normal, 3 for Hard, 5 otherwise. StartEffect is
    // later given the next number up.
    int animeNo = 5;
    const bool isStoryDifficulty = QuestGroupInfo::IsStoryDifficultyType(difficultyType);
    if ((!_data || isStoryDifficulty) && !_bgImages.empty()) {
        // Open chapters use the image at difficulty - 1, for Hard index 1; locked ones use the
        // last image. The clamp on the next line falls back to the last image when the list is
        // shorter.
        const size_t shown = _data ? size_t(int(difficultyType) - 1) : _bgImages.size() - 1;
        _bgImages[std::min(shown, _bgImages.size() - 1)]->SetActive(true);
        animeNo = difficultyType == DifficaltyType::Normal ? 1 : difficultyType == DifficaltyType::Hard ? 3 : 5;
    }

    // Only a missing list means locked; one that is present but empty goes on to the marks below.
    if (!_data) {
        for (const Ref<SceneObject>& each : {_questImageOn, _frameImage, _clearImage}) {
            if (each) {
                each->SetActive(false);
            }
        }
        if (_questImageOff) {
            _questImageOff->SetActive(true);
        }
        // A reused panel may still hold an effect, and CreateLockEffect would overwrite the
        // reference needed to delete it.
        ReleaseEffect();
        CreateLockEffect(addPosition2_x, addPosition2_y, animeNo);
        return;
    }
    if (releaseQuestId > 0 &&
        std::ranges::any_of(*_data, [&](const auto& quest) { return quest->questId == releaseQuestId; })) {
        ReleaseEffect();
        CreateLockEffect(addPosition2_x, addPosition2_y, animeNo);
        // This must follow CreateLockEffect, which resets the id to 0. The id tells IsPlayEffect
        // that this lock is due to open.
        _lockEffectTriggerQuestId = releaseQuestId;
    }
    if (_questImageOn && _questImageOff) {
        const bool allTrophies =
            std::ranges::all_of(*_data, [](const auto& quest) { return quest->IsAllTrophyClear(); });
        _questImageOn->SetActive(allTrophies);
        _questImageOff->SetActive(!allTrophies);
    }
    if (_frameImage && _clearImage) {
        const bool allCleared = std::ranges::all_of(*_data, &QuestData::IsCleared);
        _frameImage->SetActive(allCleared);
        _clearImage->SetActive(allCleared);
    }
}

void QuestChapterItem::CreateLockEffect(float addPosition2_x, float addPosition2_y, int animeNo) {
    _lockEffectTriggerQuestId = 0;
    // Kept so that OnLateFrame follows the panel with the same offset.
    _lockOffset = {addPosition2_x, addPosition2_y};
    _lockEffect = StoryEffects::CreateOver(kLockEffect, _effectCamera, BasePosition, _lockOffset, kLockLift,
                                           StoryEffects::Scale(_effectScaleCanvas));
    if (_lockEffect && _lockEffect->lumo) {
        _lockEffect->lumo->KickTrigger(animeNo);
    }
}

void QuestChapterItem::OnClickButton() {
    // A locked panel ignores the chapter click, but the back callback still runs when set. The
    // click callback gets the chapter number, not the panel's place in the tab.
    if (_onClickCallback && _data) {
        _onClickCallback(_dataIndex);
    }
    if (_onClickBack) {
        _onClickBack();
    }
}

void QuestChapterItem::OnLateFrame() {
    // The pages slide in: the effect, which stands in the world, follows its panel.
    if (_lockEffect) {
        StoryEffects::Follow(_lockEffect, _effectCamera, BasePosition, _lockOffset, kLockLift);
    }
}

// A locked panel carries id 0 and would match a release id of 0; QuestChapter::PlayEffect returns
// early for ids below 1 and so never asks with it.
bool QuestChapterItem::IsPlayEffect(int releaseQuestId) const {
    return _lockEffect && _lockEffectTriggerQuestId == releaseQuestId;
}

void QuestChapterItem::StartEffect(int releaseQuestId, int animeNo) {
    // QuestChapter::PlayEffect calls this for each of its panels; those that do not match leave
    // before the sound.
    if (!IsPlayEffect(releaseQuestId)) {
        return;
    }
    if (_lockEffect->lumo) {
        _lockEffect->lumo->KickTrigger(animeNo);
    }
    Sound().PlaySe(SeId::SE_INV_07);
}

void QuestChapterItem::ReleaseEffect() {
    if (_lockEffect) {
        _lockEffect->Delete();
    }
    // Clearing the reference keeps OnLateFrame and IsPlayEffect from using the deleted effect.
    _lockEffect = nullptr;
}

} // namespace drevan
