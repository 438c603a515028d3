/*
 * Shows the menu of story books: a scrolling row of covers with titles in front, arrows and tabs
 * to change book, and chapter pictures for the current one. SetData builds the row and starts
 * LoadLogoTexture, which loads the titles with input off and then selects the starting book. Tabs,
 * arrows and scrolling all end in ChangeStoryTypeCommon, which reloads the chapter list, text and
 * pictures when the book really changes. A slot number is a position in the sorted list of open
 * books, not the book's own number. Close unloads the textures and effects, so SetData has to run
 * again to bring them back.
 */
#include "story/quests/pages/quest_story_top.h"
#include "engine/scene/ui_rect.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/archive/asset_bundle_names.h"
#include "assets/icons/icon_atlas_manager.h"
#include "assets/loaders/resource_unloader.h"
#include "assets/loaders/sprites.h"
#include "assets/sound/sound_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "data/text/localize.h"
#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/effects/lumo_system.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "shell/game_manager.h"
#include "story/quests/master/quest_master_holder.h"
#include "story/quests/pages/quest_story_manager.h"
#include "story/quests/pages/quest_story_top_text.h"
#include "story/quests/pages/story_book_items.h"
#include "story/quests/pages/story_effects.h"
#include "ui/lists/scroll_manager.h"

namespace drevan {

// _questStoryManager is optional here, so CreateBookEffect checks it for null and goes without
// effects when it is not set.
SCHEMA(QuestStoryTop,
       FIELDS(_storyText, _leftButtonObj, _rightButtonObj, _tabAreaObj, _baseTabObj, _frontIconImgae, _backIconImgae,
              _frontIconAlphaTween, _backIconAlphaTween, _iconAreaObj, _startPosTween, _backScrollManager, _backContent,
              _coverTemplate, _frontContent, _logoTemplate, _questStoryTopFront),
       OPTIONAL_FIELDS(_questStoryManager),
       HANDLERS(NextStoryType, BackStoryType, FinishAnim, FinishPosAnim, onClickItem));

namespace {

// One effect serves all the books; CreateBookEffect kicks its trigger with the book's number to
// tell them apart.
constexpr auto kBookEffect = "eff_hm_st_lgo_01_01";

// The book number is padded to two digits, so book 2 asks for a name ending in 02.
std::string LogoArchive(QuestStoryType type) {
    return std::string(AssetBundleNames::PrefixTextTextureABN) + Format("logo_palewick_{0:D2}", int(type));
}

} // namespace

// Resetting the current book to None makes the next ChangeStoryTypeCommon go through even for the
// book that was shown before; otherwise its early return would leave the old contents. The list
// holds each category once, in ascending order, whatever the order of the groups.
void QuestStoryTop::InitOpenQuestType() {
    _storyType = QuestStoryType::None;
    _openQuestTypeList.clear();
    for (const auto& group : _openGroupDatas) {
        if (std::ranges::find(_openQuestTypeList, group->storyCategory) == _openQuestTypeList.end()) {
            _openQuestTypeList.push_back(group->storyCategory);
        }
    }
    std::ranges::sort(_openQuestTypeList);
}

// Gives -1 for a book that is not open, which callers must handle before using it as an index.
int QuestStoryTop::PositionOf(QuestStoryType type) const {
    const auto found = std::ranges::find(_openQuestTypeList, type);
    return found == _openQuestTypeList.end() ? -1 : int(found - _openQuestTypeList.begin());
}

void QuestStoryTop::SetData(const QuestGroupDataList& openDatas, QuestStoryType type,
                            Callback<void(QuestStoryType)> onClick, Callback<void()> onBack) {
    _openGroupDatas = openDatas;
    _onClick = std::move(onClick);
    _onBackCallback = std::move(onBack);
    InitOpenQuestType();
    // Old effects go before the slots are refilled, since CreateBookEffect leaves a slot alone if
    // it already has one. This also empties _bookEffect, so it has to be resized below before any
    // slot is indexed.
    ReleaseBookEffect();
    const size_t books = _openQuestTypeList.size();
    if (_backBookLogo.size() < books) {
        _backBookLogo.resize(books);
        _frontBookLogo.resize(books);
    }
    _bookEffect.resize(std::max(_bookEffect.size(), books));
    // A book that is not open has position -1, so the row starts at page 0 instead.
    _backScrollManager->SetData(std::max(PositionOf(type), 0), Bind(&QuestStoryTop::FinishScroll), true, nullptr);
    for (size_t i = 0; i < books; ++i) {
        // Covers and titles are made once per slot and kept for later calls; only their effects
        // are made anew each time.
        if (!_backBookLogo[i]) {
            _backBookLogo[i] = Instantiate(_coverTemplate, _backContent);
            _backBookLogo[i]->object().SetActive(true);
            _backBookLogo[i]->SetData(Bind(&QuestStoryTop::onClickItem));
            LoadQuestSprite(Format(BOOK_BASE_STRING, int(_openQuestTypeList[i])), _backBookLogo[i]->image);
            _backScrollManager->AddChild(&_backBookLogo[i]->object());
        }
        if (!_frontBookLogo[i]) {
            _frontBookLogo[i] = Instantiate(_logoTemplate, _frontContent);
            _frontBookLogo[i]->object().SetActive(true);
        }
        CreateBookEffect(int(i));
    }
    StartRoutine(LoadLogoTexture(type));
}

// Loads the titles one after another, then fills the page. Input stays off from the first line to
// the end, because the tabs and titles need textures that are not there yet; Close turns it on
// again if the page is left midway.
Routine QuestStoryTop::LoadLogoTexture(QuestStoryType type) {
    _isLoadingLogo = true;
    GameManager::Instance().SetEventSystem(false);
    _iconAreaObj->SetActive(false);
    for (const Ref<StoryBookLogoItem>& logo : _frontBookLogo) {
        logo->bookImage->SetEnabled(false);
    }
    for (const QuestStoryType book : _openQuestTypeList) {
        co_await AssetBundleLoadManager::LoadTextureText(
            LogoArchive(book),
            Bind([this, book](std::shared_ptr<Texture> texture) { _logoTextureDic[int(book)] = texture; }));
    }
    for (size_t i = 0; i < _openQuestTypeList.size(); ++i) {
        const Ref<RawImage>& image = _frontBookLogo[i]->bookImage;
        image->SetTexture(_logoTextureDic[int(_openQuestTypeList[i])]);
        image->SetEnabled(true);
    }
    // The tabs take their pictures from _logoTextureDic, so they can be built only once all the
    // loads are done.
    CreateTabItems();
    const bool several = _openQuestTypeList.size() > 1;
    _leftButtonObj->SetActive(several);
    _rightButtonObj->SetActive(several);
    // This runs after the two arrows are set, because it then narrows them to the starting
    // position. For a book that is not open it leaves them as they are.
    ChangeStoryType(type);
    _iconAreaObj->SetActive(true);
    GameManager::Instance().SetEventSystem(true);
    _isLoadingLogo = false;
}

// Tabs are pooled: all are hidden first, then as many as needed are shown again. A single open
// book gets none, as there is nothing to switch to.
void QuestStoryTop::CreateTabItems() {
    for (const Ref<QuestStoryTopItem>& tab : _tabItems) {
        tab->object().SetActive(false);
    }
    if (_openQuestTypeList.size() < 2) {
        return;
    }
    for (size_t i = 0; i < _openQuestTypeList.size(); ++i) {
        // i rises by one and the pool never shrinks, so adding one tab here is enough to make
        // _tabItems[i] valid.
        if (i == _tabItems.size()) {
            const Ref<QuestStoryTopItem> tab = Instantiate(_baseTabObj, _tabAreaObj);
            tab->object().SetName(_baseTabObj->object().name() + std::to_string(i));
            _tabItems.push_back(tab);
        }
        _tabItems[i]->object().SetActive(true);
        const QuestStoryType book = _openQuestTypeList[i];
        _tabItems[i]->SetData(book, _logoTextureDic[int(book)], Bind(&QuestStoryTop::ChangeStoryType));
    }
}

// Hides the arrow that would lead past an end. With three books, position 0 shows only the right
// arrow, position 1 both and position 2 only the left.
void QuestStoryTop::UpdateArrows(int position) {
    const int books = int(_openQuestTypeList.size());
    _leftButtonObj->SetActive(position > 0 && books > 1);
    _rightButtonObj->SetActive(books >= 2 && position < books - 1);
}

// Changes the book at once instead of leaving it to FinishScroll. If the scroll then reports the
// same page, ChangeStoryTypeCommon sees no change and does nothing.
void QuestStoryTop::ChangeStoryType(QuestStoryType type) {
    if (const int position = PositionOf(type); position >= 0) {
        _backScrollManager->ScrollTo(position, true);
        UpdateArrows(position);
    }
    ChangeStoryTypeCommon(type);
}

void QuestStoryTop::FinishScroll(int page) {
    if (page < 0 || page >= std::ssize(_openQuestTypeList)) {
        return;
    }
    UpdateArrows(page);
    ChangeStoryTypeCommon(_openQuestTypeList[page]);
}

// Moves to the nearest open book in the given direction, skipping closed ones: with books 1 and 3
// open, a step of +1 from 1 passes over 2 and scrolls to position 1. It only scrolls; _storyType
// changes in FinishScroll. Past the last open book only the sound plays.
void QuestStoryTop::StepStoryType(int direction) {
    Sound().PlaySeOk();
    for (int type = int(_storyType) + direction; type >= 1 && type <= 3; type += direction) {
        const int position = PositionOf(QuestStoryType(type));
        if (position < 0) {
            continue;
        }
        if (position != _backScrollManager->GetPageIndex()) {
            _backScrollManager->ScrollTo(position, false);
        }
        return;
    }
}

// The order matters: InitIconImage chooses pictures from the list that GetQuestGroupInfo fills,
// and resets the fades to the start values that InitRotTween sets.
void QuestStoryTop::ChangeStoryTypeCommon(QuestStoryType type) {
    if (type == _storyType) {
        return;
    }
    _storyType = type;
    GetQuestGroupInfo();
    _storyText->SetData(Localize(Format("HO_STR_TOP_DTL_{0:D2}", int(type))));
    ShowAllIcons(true);
    InitRotTween();
    InitIconImage();
}

void QuestStoryTop::GetQuestGroupInfo() {
    auto groups = QuestMasters().GetQuestGroupInfoList(_storyType, DifficaltyType::Normal);
    const auto other =
        std::ranges::find_if(groups, [](const auto& info) { return info->category != int(QuestType::Story); });
    if (other != groups.end()) {
        groups.erase(other);
    }
    std::erase_if(groups, [](const auto& info) { return !info->enable; });
    // Chapters with an equal sortIndex keep their order from the master data.
    std::ranges::stable_sort(groups, {}, [](const auto& info) { return info->sortIndex; });
    _groupInfos.assign(groups.begin(), groups.end());
}

void QuestStoryTop::ShowAllIcons(bool shown) {
    for (const auto& pictures : {_frontIconImgae, _backIconImgae}) {
        for (const Ref<RawImage>& picture : pictures) {
            picture->object().SetActive(shown);
        }
    }
}

// Chooses among three layouts by chapter count. Up to VIEW_ICON_NUM, each chapter gets one slot
// and spare slots are hidden. Up to twice that, only the front pictures are filled and they stay
// put. Above that, the back pictures are filled too, and FinishPosAnim later starts the
// cross-fade.
void QuestStoryTop::InitIconImage() {
    _iconAreaObj->SetActive(true);
    // Forgetting what the pictures showed makes every chapter of the new book a candidate again.
    _viewIconDic.clear();
    _frontFlgIconDic.clear();
    const int chapters = int(_groupInfos.size());
    if (chapters <= VIEW_ICON_NUM) {
        DivisionInitIcon();
        return;
    }
    for (const Ref<RawImage>& picture : _frontIconImgae) {
        ChangeIcon(picture);
    }
    if (chapters > 2 * VIEW_ICON_NUM) {
        for (const Ref<RawImage>& picture : _backIconImgae) {
            ChangeIcon(picture);
            // The back pictures start fully transparent, so they do not show through before their
            // first fade.
            picture->SetColor({1, 1, 1, 0});
        }
    }
    for (int slot = 0; slot < VIEW_ICON_NUM; ++slot) {
        _frontFlgIconDic[slot] = true;
        for (const Ref<AlphaTween>& tween : {_frontIconAlphaTween[slot], _backIconAlphaTween[slot]}) {
            tween->object().SetActive(true);
            tween->ResetToStart();
            tween->SetEnabled(false);
        }
        // The back pictures stay hidden during the entrance; FinishPosAnim brings them in when
        // there are enough chapters to alternate.
        _backIconAlphaTween[slot]->object().SetActive(false);
    }
    for (const Ref<AlphaTween>& entrance : _startPosTween) {
        entrance->object().SetActive(true);
        entrance->ResetToStart();
        entrance->SetEnabled(true);
        entrance->Restart();
    }
}

// Used when every chapter fits on the front row. With two chapters, slots 0 and 1 play their
// entrance and any others are hidden. ChangeIcon avoids chapters already shown, so each appears
// once, though in random order.
void QuestStoryTop::DivisionInitIcon() {
    for (int slot = 0; slot < VIEW_ICON_NUM; ++slot) {
        if (slot < std::ssize(_groupInfos)) {
            _frontIconAlphaTween[slot]->SetEnabled(false);
            _backIconAlphaTween[slot]->SetEnabled(false);
            _backIconImgae[slot]->object().SetActive(false);
            _startPosTween[slot]->object().SetActive(true);
            _startPosTween[slot]->ResetToStart();
            _startPosTween[slot]->SetEnabled(true);
            _startPosTween[slot]->Restart();
            ChangeIcon(_frontIconImgae[slot]);
        } else {
            _frontIconImgae[slot]->object().SetActive(false);
            _startPosTween[slot]->object().SetActive(false);
            _backIconImgae[slot]->object().SetActive(false);
        }
    }
}

// Picks at random among the chapters that no picture shows. The picture's own old chapter still
// counts as shown at this point, so a swap brings a different one. With no candidate left the
// picture stays as it is.
void QuestStoryTop::ChangeIcon(const Ref<RawImage>& picture) {
    std::vector<int> candidates;
    for (const auto& info : _groupInfos) {
        const bool shown =
            std::ranges::any_of(_viewIconDic, [&](const auto& entry) { return entry.second == info->sortIndex; });
        if (!shown) {
            candidates.push_back(info->sortIndex);
        }
    }
    if (candidates.empty()) {
        return;
    }
    // Which chapter a picture shows only decorates the menu, so it leaves the battle's draws alone.
    const int chapter = candidates[size_t(Random::Decor::Range(0, int(candidates.size())))];
    // The entry is keyed by object name, so pictures need distinct names to be tracked apart.
    // Overwriting it frees the picture's old chapter for the next draw.
    _viewIconDic[picture->object().name()] = chapter;
    IconAtlasManager::SetQuestIcon(picture, std::to_string(chapter));
}

// Starts the cross-fade once the entrance is over, and only when there are more chapters than
// front and back places together, so that at least one is waiting to be swapped in.
void QuestStoryTop::FinishPosAnim() {
    if (std::ssize(_groupInfos) <= 2 * VIEW_ICON_NUM) {
        return;
    }
    for (int slot = 0; slot < VIEW_ICON_NUM; ++slot) {
        _backIconAlphaTween[slot]->object().SetActive(true);
        _frontIconAlphaTween[slot]->SetEnabled(true);
        _backIconAlphaTween[slot]->SetEnabled(true);
    }
}

void QuestStoryTop::FinishAnim(int slot) {
    if (std::ssize(_groupInfos) <= VIEW_ICON_NUM || slot < 0 || slot >= VIEW_ICON_NUM) {
        return;
    }
    // True means the front picture was the one fading out. It is read before the flag flips, since
    // it also decides which picture gets a new chapter at the end.
    const bool frontFaded = _frontFlgIconDic[slot];
    for (const Ref<AlphaTween>& tween : {_frontIconAlphaTween[slot], _backIconAlphaTween[slot]}) {
        // Reverses both fades: the front goes from 1 to 0 and then from 0 to 1, while the back
        // does the opposite. One of the two is therefore always coming in as the other leaves.
        tween->from = tween->from == 0 ? 1.f : 0.f;
        tween->to = tween->to == 0 ? 1.f : 0.f;
        tween->SetEnabled(true);
        tween->Restart();
    }
    _frontFlgIconDic[slot] = !frontFaded;
    // The picture that has just faded out comes back with a chapter that no picture shows.
    ChangeIcon(frontFaded ? _frontIconImgae[slot] : _backIconImgae[slot]);
}

// Puts the fades back to front out, back in. FinishAnim reverses them each round, so after an odd
// number of rounds they would otherwise start the wrong way for the next book.
void QuestStoryTop::InitRotTween() {
    for (int slot = 0; slot < VIEW_ICON_NUM; ++slot) {
        _frontIconAlphaTween[slot]->from = 1;
        _frontIconAlphaTween[slot]->to = 0;
        _backIconAlphaTween[slot]->from = 0;
        _backIconAlphaTween[slot]->to = 1;
    }
}

// If anything it needs is absent, the slot simply stays without an effect, and TracePosition skips
// it.
void QuestStoryTop::CreateBookEffect(int slot) {
    if (_bookEffect[slot].effect || !_frontBookLogo[slot] || !_questStoryManager ||
        !_questStoryManager->EffectCamera() || !EffectManager::IsExist()) {
        return;
    }
    const float scale = StoryEffects::Scale(_questStoryManager->EffectScaleCanvas());
    BookEffect& each = _bookEffect[slot];
    each.camera = _questStoryManager->EffectCamera();
    each.logo = &_frontBookLogo[slot]->bookImage->object();
    each.effect = EffectManager::Instance().CreateEffect(UIVFXLayer::HomeBackOfUI, kBookEffect, each.camera, each.logo,
                                                         each.offset, Vec3(scale));
    if (each.effect && each.effect->lumo) {
        each.effect->lumo->KickTrigger(int(_openQuestTypeList[slot]));
    }
}

void QuestStoryTop::OnLateFrame() {
    Super::OnLateFrame();
    // The titles stand in a row of their own in front of the covers, and move with them.
    _frontContent->rect()->SetAnchoredPosition(_backContent->rect()->anchoredPosition());
    for (int slot = 0; slot < std::ssize(_bookEffect); ++slot) {
        TracePosition(slot);
    }
}

void QuestStoryTop::TracePosition(int slot) {
    const BookEffect& each = _bookEffect[slot];
    if (!each.effect || !each.camera || !each.logo) {
        return;
    }
    // The offset is in canvas units: the title's place is moved by it for the measurement, and put back.
    UiRect& rect = *each.logo->rect();
    // With the title at x = 100 and an offset of 20, the effect is placed for 120 and the title
    // goes back to 100. Without the restore the title would drift by the offset on every frame.
    const Vec2 home = rect.anchoredPosition();
    rect.SetAnchoredPosition(home + Vec2(each.offset));
    each.effect->object().SetLocalPosition(LumoSystem::PointOver(*each.logo, *each.camera));
    rect.SetAnchoredPosition(home);
}

// Clears the slots as well as the effects, so the frame update has no deleted effect left to move.
void QuestStoryTop::ReleaseBookEffect() {
    for (const BookEffect& each : _bookEffect) {
        if (each.effect) {
            each.effect->Delete();
        }
    }
    _bookEffect.clear();
}

// Reports the current book, not the cover that was pressed: all covers share this handler, and it
// is given no slot.
void QuestStoryTop::onClickItem() {
    Sound().PlaySeOk();
    _onClick(_storyType);
}

void QuestStoryTop::BackKeyClose() {
    Sound().PlaySeCancel();
    _onBackCallback();
}

// The entrance objects stay hidden until InitIconImage or DivisionInitIcon restarts them with
// pictures chosen.
void QuestStoryTop::Open() {
    ShowAllIcons(true);
    for (const Ref<AlphaTween>& entrance : _startPosTween) {
        entrance->SetEnabled(false);
        entrance->object().SetActive(false);
    }
    _questStoryTopFront->SetActive(true);
    Super::Open();
}

void QuestStoryTop::Close() {
    _questStoryTopFront->SetActive(false);
    for (auto& [type, texture] : _logoTextureDic) {
        ResourceUnloader::Unload(texture);
    }
    _logoTextureDic.clear();
    ShowAllIcons(false);
    InitRotTween();
    ReleaseBookEffect();
    // A back key during the logo load would otherwise leave all input off.
    if (_isLoadingLogo) {
        GameManager::Instance().SetEventSystem(true);
        _isLoadingLogo = false;
    }
    Super::Close();
}

} // namespace drevan
