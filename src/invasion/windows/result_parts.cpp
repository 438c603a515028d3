/*
 * Fills and plays the parts of a dispatch's result: the outcome on its ward, the points and items
 * gained, the news and the units' experience. A part first takes a DispatchResult, which stores
 * what later calls read and puts the widgets in their starting state. Separate calls then run the
 * tweens, gauge and effects, while the skip calls jump to the end. Whether something still runs is
 * read from the enabled flag of an animator or tween, from IsFinishedItem, or from the unit rows.
 */
#include "invasion/windows/result_parts.h"

#include "api/time/time_manager.h"
#include "assets/archive/asset_bundle_names.h"
#include "assets/loaders/asset_bundle_texture.h"
#include "assets/sound/sound_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "data/text/localize.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/effects/lumo_instance.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/map/map_ui.h"
#include "invasion/model/invasion_info.h"
#include "invasion/top/affiliation_gauge.h"
#include "results/first/result_party_unit.h"
#include "shell/shared_objects_loaders.h"
#include "story/quests/quest_utill.h"
#include "ui/widgets/template_create.h"
#include "ui/widgets/text_utility.h"
#include "units/abilities/ability_info.h"
#include "units/items/item_create.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {

// Here and in the schemas below, an optional field may be absent from a layout, so the code tests
// it before use. Those under FIELDS are used without a test and must be present.
SCHEMA(ResultSituationUIPart, FIELDS(wardText, imageText, resultRawImageAssetBundleTexture, textureAnimator),
       OPTIONAL_FIELDS(mapUI, resultRawImage, resultRawImageEffect, resultRawImageEffectSuperSuccess, textTweenAlpha),
       HANDLERS(OnFinishAnim, OnFinishAlpha));
SCHEMA(ResultRewardUIPart, FIELDS(itemSlots, itemCountTexts, addPointText, gauge, tweenScales, itemParent),
       OPTIONAL_FIELDS(invPointTitleText, rewardTitleText, nothingObj));
SCHEMA(ResultInformationUIPart, FIELDS(newInfoText, areaText, bannerImage, timeObj, timeText, getItemText, canvasGroup),
       OPTIONAL_FIELDS(infoTitleText, timeTitleText, newsPanel, noNewsText), HANDLERS(OnBanner));
SCHEMA(ResultUnitInfiniteScrollItem, FIELDS(_resultUnitListItem));
SCHEMA(ResultUnitInfiniteScrollItemGroup);
SCHEMA(ResultUnitInfiniteScroll);
SCHEMA(ResultExpUIPart, FIELDS(resultUnitScroll, expValueText), OPTIONAL_FIELDS(expTitleText));

namespace {

// Drevan comes first, then Human. A side without a setting is left out, so the list can hold fewer
// than two entries and an index does not tell the side.
std::vector<ForceSetting> ForceSettings(const InvasionInfo& info) {
    std::vector<ForceSetting> settings;
    for (const InvasionSide side : {InvasionSide::Drevan, InvasionSide::Human}) {
        if (const ForceSetting* setting = info.GetTargetForceSetting(side)) {
            settings.push_back(*setting);
        }
    }
    return settings;
}

std::string RemainingTime(int time) {
    return InvasionInfo::GetConvertedRemainingTime(time, true, true);
}

} // namespace

// The situation.

void ResultSituationUIPart::Initialize(std::shared_ptr<InvasionInfo> info, const DispatchResult& result) {
    // The parameter is empty after this move, so the map below must be given the member.
    invInfo = std::move(info);
    if (mapUI) {
        mapUI->Initialize(invInfo, false, true, {}, {}, {}, {}, {});
        if (result.wardData) {
            mapUI->OnChangeSelect(*result.wardData);
        }
    }
    // An enabled tween counts as playing for IsPlayingAlpha, so it stays off until
    // PlayTextAlphaAnim starts it.
    if (textTweenAlpha) {
        textTweenAlpha->SetEnabled(false);
    }
}

// Must run before PlayAnim or SkipAnim, which read the outcome that SetResult stores. The sentence
// is drawn at random on each call, so a second call for the same result can change the text.
void ResultSituationUIPart::UpdateDisp(const DispatchResult& result) {
    if (mapUI && result.wardData) {
        mapUI->OnChangeSelect(*result.wardData);
    }
    SetResult(result);
    SetWard(result);
    SetImageText(result);
}

void ResultSituationUIPart::SetResult(const DispatchResult& result) {
    _outcome = result.result;
    const std::string name = AssetBundleNames::GetOrderResultTextureNameShort(int(result.result));
    for (const Ref<AssetBundleTexture>& loader : resultRawImageAssetBundleTexture) {
        loader->ChangeAssetBundleName(name);
    }
    // Runs after the loaders have been given the outcome's texture name; each image that the
    // layout has is set to its native size.
    for (const Ref<RawImage>& image : {resultRawImage, resultRawImageEffect, resultRawImageEffectSuperSuccess}) {
        if (image) {
            image->SetNativeSize();
        }
    }
}

void ResultSituationUIPart::SetWard(const DispatchResult& result) {
    // The result's own ward wins, then the ward selected on the map, and 0 stands in when neither
    // is known.
    const int number = result.wardData ? result.wardData->wardNumber : invInfo ? invInfo->GetSelectedWardNumber() : 0;
    wardText->SetText(Localize("HO_INV_HAR_05", number));
}

// Draws count from 0 but the keys from 1: Drevan, Success and draw 2 give HO_DIS_DRN_OK_01_03. Any
// side but Drevan, None included, takes the PELM texts, and any outcome but Failed takes the OK
// ones.
std::string ResultSituationUIPart::ImageTextKey(InvasionSide side, DipatchResultStatus result, int draw) {
    const bool failed = result == DipatchResultStatus::Failed;
    return Format("HO_DIS_{0}_{1}_{2:d2}_{3:d2}", side == InvasionSide::Drevan ? "DRN" : "PELM", failed ? "NG" : "OK",
                  1, 1 + draw);
}

void ResultSituationUIPart::SetImageText(const DispatchResult& result) {
    const bool failed = result.result == DipatchResultStatus::Failed;
    // Failure and success have separate limits, as each has its own set of sentences; a draw past
    // the set would name a key without a text.
    const int draw = Random::Decor::Range(0, failed ? MaxImageTextNumberFailed : MaxImageTextNumberSuccess);
    const InvasionSide side = invInfo ? invInfo->GetAffiliation() : InvasionSide::None;
    imageText->SetText(Localize(ImageTextKey(side, result.result, draw)));
}

void ResultSituationUIPart::ResetEffects() {
    if (textTweenAlpha) {
        textTweenAlpha->SetEnabled(false);
        textTweenAlpha->ResetToStart();
    }
    // The alpha is written after the tween's reset, so the text ends up invisible whether or not
    // the layout has a tween.
    imageText->SetColor(imageText->color().WithAlpha(0));
    textureAnimator->object().SetActive(false);
}

void ResultSituationUIPart::PlayAnim() {
    // The object comes on first because ResetEffects switched it off. AnimType is set before the
    // Play flag is raised, so that the animator already knows the outcome when it reacts to the
    // flag.
    textureAnimator->object().SetActive(true);
    textureAnimator->SetEnabled(true);
    textureAnimator->SetInt("AnimType", int(_outcome));
    textureAnimator->RaiseFlag("Play");
    switch (_outcome) {
    case DipatchResultStatus::Failed: Sound().PlaySe(SeId::SE_INV_06); break;
    case DipatchResultStatus::Success: Sound().PlaySe(SeId::SE_INV_04); break;
    default: Sound().PlaySe(SeId::SE_INV_05); break;
    }
}

void ResultSituationUIPart::SkipAnim() {
    textureAnimator->object().SetActive(true);
    textureAnimator->SetEnabled(true);
    // The enumerator's name is used as the name of the animator state, so the two must be renamed
    // together. The last argument starts that state at its end.
    textureAnimator->Play(EnumName(_outcome), 0, 1);
}

void ResultSituationUIPart::PlayTextAlphaAnim() {
    // Makes the text visible even without a tween; with one, the fade then begins from the tween's
    // start.
    imageText->SetColor(imageText->color().WithAlpha(1));
    if (textTweenAlpha) {
        textTweenAlpha->ResetToStart();
        textTweenAlpha->SetEnabled(true);
        textTweenAlpha->PlayForward();
    }
}

void ResultSituationUIPart::SkipAlpha() {
    imageText->SetColor(imageText->color().WithAlpha(1));
    if (textTweenAlpha) {
        // Moved to its end before it is switched off, so that the fade does not stop halfway and
        // IsPlayingAlpha turns false at once.
        textTweenAlpha->ResetToEnd();
        textTweenAlpha->SetEnabled(false);
    }
}

// Unlike Skip, this only shows the animator's object and the finished text; it does not move the
// animator to the outcome's end state.
void ResultSituationUIPart::InitSkip() {
    textureAnimator->object().SetActive(true);
    SkipAlpha();
}

void ResultSituationUIPart::Skip() {
    SkipAnim();
    SkipAlpha();
}

// The enabled flag doubles as the playing flag: PlayAnim and SkipAnim both set it, and
// OnFinishAnim clears it.
bool ResultSituationUIPart::IsPlayingAnim() const {
    return textureAnimator->enabled();
}

bool ResultSituationUIPart::IsPlayingAlpha() const {
    return textTweenAlpha && textTweenAlpha->enabled();
}

void ResultSituationUIPart::OnFinishAnim() {
    textureAnimator->SetEnabled(false);
}

// The points and items.

void ResultRewardUIPart::OnBegin() {
    if (invPointTitleText) {
        invPointTitleText->SetText(Localize("HO_DIS_45"));
    }
    if (rewardTitleText) {
        rewardTitleText->SetText(Localize("HO_DIS_46"));
    }
    // The gauge learns its sides here, before SetRewardAll gives it points.
    gauge->Initialize(ForceSettings(Invasion()), AffiliationGauge::SymbolSize);
}

// Gives an empty reference if the slot creates nothing or the created tree has no ItemCreate. The
// caller stores it all the same, so that itemList keeps the same indexes as the slots.
Ref<ItemCreate> ResultRewardUIPart::CreateItem(const Ref<TemplateCreate>& slot) {
    const Ref<SceneObject> created = slot->Create();
    return created ? created->GetComponentInTree<ItemCreate>() : Ref<ItemCreate>{};
}

// Can be called again for another result: the icons are kept and refilled, the tweens rewound and
// the points cleared, since a result without ward data would otherwise keep the old ones.
void ResultRewardUIPart::SetRewardAll(const DispatchResult& result) {
    drevanAddPoint = humanAddPoint = drevanPoint = humanPoint = 0;
    IsFinishedItem = false;
    // Only so many slots: what does not fit is not shown here; the player's items hold all of it.
    const size_t slots = std::min({itemSlots.size(), itemCountTexts.size(), tweenScales.size(), itemParent.size()});
    // The four lists are read by the same index, so the shortest sets the limit. With lists of 6,
    // 5, 6 and 6 entries and 8 items gained, 5 are shown.
    _itemCount = int(std::min(result.gainItems.size(), slots));
    for (size_t i = 0; i < size_t(_itemCount); ++i) {
        const InvResGainItems& gained = result.gainItems[i];
        itemSlots[i]->object().SetActive(true);
        itemCountTexts[i]->object().SetActive(true);
        // Icons are added in slot order, so i is never beyond the end of the list. Being equal to
        // its size means that this slot has no icon yet.
        if (i == itemList.size()) {
            itemList.push_back(CreateItem(itemSlots[i]));
        }
        const Ref<ItemCreate>& icon = itemList[i];
        if (!icon) {
            continue;
        }
        const ItemData item(gained.itemCategory, gained.itemId, gained.amount, 0);
        icon->object().SetActive(true);
        // Passes ResumePlayEffect along with the item, so that the reward effects can be triggered
        // again after the detail view.
        const auto showDetail = [this](const ItemData& shown) {
            ItemData::ShowItemData(shown, Bind([this] { ResumePlayEffect(); }));
        };
        // The unit callbacks hand over a unit and not an item, so they carry their own copy of the
        // item, which outlives this pass of the loop. The item callback below receives its item
        // directly.
        icon->SetOnClickUnit(
            Bind([showDetail, item](Ref<HomeUnitIcon>, std::shared_ptr<CharaParamBase>) { showDetail(item); }));
        icon->SetOnLongPressUnit(Bind([showDetail, item](std::shared_ptr<CharaParamBase>) { showDetail(item); }));
        icon->SetOnPressItem(Bind([showDetail](const ItemData& pressed) { showDetail(pressed); }));
        icon->SetData(item, false);
        itemCountTexts[i]->SetText(TextUtility::GetxNum(gained.amount));
    }
    if (nothingObj) {
        nothingObj->SetActive(_itemCount == 0);
    }
    // Hides the slots left over from a result with more items. The count texts need their own
    // bound because their list may be shorter than that of the slots.
    for (size_t i = size_t(_itemCount); i < itemSlots.size(); ++i) {
        itemSlots[i]->object().SetActive(false);
        if (i < itemCountTexts.size()) {
            itemCountTexts[i]->object().SetActive(false);
        }
    }
    // Old listeners must go before a new one is added. If 3 items were shown before and 5 now, the
    // third tween would otherwise still report the end with two items to come. Scale 0 hides each
    // item until its pop.
    for (const Ref<ScaleTween>& tween : tweenScales) {
        tween->SetEnabled(false);
        tween->onFinished.RemoveListeners();
        tween->object().SetLocalScale({0, 0, 1});
    }
    // Without items no tween will ever report an end, so the flag is set here; otherwise the last
    // item's tween reports for them all.
    if (_itemCount == 0) {
        IsFinishedItem = true;
    } else {
        tweenScales[size_t(_itemCount - 1)]->onFinished.Add(Bind([this] { FinishItemEffect(); }));
    }
    gauge->SetSymbol(AffiliationGauge::SymbolCharaPos::Low);
    if (result.wardData) {
        drevanPoint = result.wardData->condition.drevanPoint;
        humanPoint = result.wardData->condition.humanPoint;
    }
    // The ward's points already hold this order's; the gauge starts from those before it.
    const bool drevan = Invasion().GetAffiliation() == InvasionSide::Drevan;
    // A reference, so that the subtraction below changes the member that PlayGaugeCount and
    // SkipGauge read later.
    uint64_t& ownPoint = drevan ? drevanPoint : humanPoint;
    (drevan ? drevanAddPoint : humanAddPoint) = result.gainInvasionPoint;
    // With 1200 points on the ward and 300 gained, the gauge starts at 900. The minimum keeps the
    // unsigned value from wrapping round: 200 points less 300 gives 0.
    ownPoint -= std::min(ownPoint, result.gainInvasionPoint);
    SetAddPoint(result.gainInvasionPoint);
    gauge->SetPoint(drevanPoint, humanPoint);
    gauge->SetPointSpeed(GaugeSpeed);
    gauge->SetDisp("");
}

void ResultRewardUIPart::SetAddPoint(uint64_t point) {
    addPointText->SetText(std::to_string(point));
}

void ResultRewardUIPart::PlayGaugeCount() {
    gauge->SetPoint(drevanPoint, drevanAddPoint, humanPoint, humanAddPoint);
    gauge->SetDisp("");
}

// Meant to be called with 0, 1, 2 and so on, since each call appends its effect to the end of
// itemEffectList. False means that no item is left to pop.
bool ResultRewardUIPart::PlayItemAnim(int animCount) {
    if (animCount >= _itemCount) {
        return false;
    }
    const Ref<ScaleTween>& tween = tweenScales[size_t(animCount)];
    tween->ResetToStart();
    tween->SetEnabled(true);
    tween->PlayForward();
    if (const Ref<ItemCreate>& icon = itemList[size_t(animCount)]) {
        itemEffectList.push_back(PlayRewardEffect(*icon, itemParent[size_t(animCount)]));
    }
    Sound().PlaySeSkillUp();
    return true;
}

Ref<LumoInstance> ResultRewardUIPart::PlayRewardEffect(const ItemCreate& icon, Ref<SceneObject> parent) {
    if (!EffectManager::IsExist()) {
        return {};
    }
    // As on the battle's result pages: drawn where the icon shows, at one unit of the look to 133 canvas units
    // whatever the window's size, in front of the opaque cards under the icons.
    const Canvas* canvas = parent ? Canvas::RootOf(*parent) : nullptr;
    // The inverse of the root canvas's world scale cancels that scale: at 0.5 the effect is made
    // at 2. Without a canvas, or with a scale that is not positive, 1 is used, which also avoids a
    // division by zero.
    const float pixels = canvas ? canvas->object().worldScale().x : 1;
    const Ref<LumoInstance> effect = EffectManager::Instance().CreateRewardEffect(
        icon.GetItemData(), UIVFXLayer::HomeFrontOfUI, parent, Vec3(0), kNoRotation, Vec3(pixels > 0 ? 1 / pixels : 1));
    if (effect) {
        effect->TargetTransform = parent;
    }
    return effect;
}

void ResultRewardUIPart::ResumePlayEffect() {
    // Bounded by both lists, because effects are added only as the items pop and there may be
    // fewer of them than icons. Either entry can also be empty.
    for (size_t i = 0; i < itemEffectList.size() && i < itemList.size(); ++i) {
        if (itemEffectList[i] && itemList[i]) {
            itemEffectList[i]->KickTrigger(int(EffectManager::GetRewardEffectTrigger(itemList[i]->GetItemData())));
        }
    }
}

void ResultRewardUIPart::OnFinish() {
    for (const Ref<LumoInstance>& effect : itemEffectList) {
        if (effect) {
            Destroy(&effect->object());
        }
    }
    // Emptied as well as destroyed, so that the next items' effects begin at index 0 again, which
    // SkipItem relies on.
    itemEffectList.clear();
}

void ResultRewardUIPart::SkipGauge() {
    // Sets the final sums directly, without the added parts: a start of 900 and a gain of 300 show
    // 1200 at once.
    gauge->SetPoint(drevanPoint + drevanAddPoint, humanPoint + humanAddPoint);
    gauge->SetDisp("");
}

void ResultRewardUIPart::SkipItem(bool initSkip) {
    if (_itemCount < 1) {
        return;
    }
    bool created = false;
    for (size_t i = 0; i < size_t(_itemCount); ++i) {
        const Ref<ScaleTween>& tween = tweenScales[i];
        tween->ResetToEnd();
        tween->SetEnabled(false);
        // Items that have already popped keep their effect. With 5 items of which 2 have popped,
        // only indexes 2, 3 and 4 get a new one.
        if (i >= itemEffectList.size() && itemList[i]) {
            itemEffectList.push_back(PlayRewardEffect(*itemList[i], itemParent[i]));
            created = true;
        }
    }
    // A skip has no tween left to report the last pop.
    IsFinishedItem = true;
    // One sound covers all the items revealed by the skip. It stays silent if all had popped
    // already, or if the page is skipped from the start.
    if (created && !initSkip) {
        Sound().PlaySeSkillUp();
    }
}

void ResultRewardUIPart::Skip(bool initSkip) {
    SkipGauge();
    SkipItem(initSkip);
}

// The news.

void ResultInformationUIPart::OnCreate() {
    if (infoTitleText) {
        infoTitleText->SetText(Localize("HO_DIS_48"));
    }
    if (timeTitleText) {
        timeTitleText->SetText(Localize("HO_DIS_52"));
    }
}

void ResultInformationUIPart::SetResult(const DispatchResult& resultData, Callback<void()> transitCallback) {
    // Clears the banner of an earlier result, which would otherwise stay visible while the new
    // picture loads.
    bannerImage->SetTexture(nullptr);
    // The news stays invisible until SetCanvasAlpha raises it; only the case without news does so
    // itself, further down.
    SetCanvasAlpha(0);
    _transitCallback = std::move(transitCallback);
    newInfo = resultData.GetNewInfo();
    areaText->SetText(Localize("HO_INV_HAR_09", newInfo.areaNumber));
    if (newsPanel) {
        newsPanel->SetActive(true);
    }
    if (noNewsText) {
        noNewsText->object().SetActive(false);
    }
    switch (newInfo.GetNewInfoType()) {
    case NewInfo::NewInfoType::QuestUnlock: {
        // The picture arrives later, so the callback holds its own reference to the image, not
        // this part, and tests it before use.
        const Ref<RawImage> banner = bannerImage;
        if (const std::string* url = newInfo.GetBanner(); url && !url->empty()) {
            LoaderHub().PutImageFromUrl(*url, Bind([banner](std::shared_ptr<Texture> texture) {
                if (banner) {
                    banner->object().SetActive(true);
                    banner->SetTexture(std::move(texture));
                    banner->SetNativeSize();
                }
            }),
                                        {});
        }
        areaText->object().SetActive(true);
        bannerImage->object().SetActive(true);
        timeObj->SetActive(true);
        getItemText->object().SetActive(true);
        newInfoText->object().SetActive(false);
        // Relies on the news type: QuestUnlock must mean that the list has an entry. Only the
        // first entry's end is counted down, even if several quests were opened.
        targetExpireTime = newInfo.gainQuestUnlock.front().expireUtcTime;
        getItemText->SetText(Localize("HO_DIS_50"));
        _isTimeShown = true;
        break;
    }
    case NewInfo::NewInfoType::AreaEffect: {
        const auto ability = newInfo.GetAreaEffect();
        // An effect whose ability is not found leaves the headline empty, while its area and
        // remaining time are still shown.
        newInfoText->SetText(ability ? Localize(ability->nameTag) : std::string());
        newInfoText->object().SetActive(true);
        areaText->object().SetActive(true);
        timeObj->SetActive(true);
        getItemText->object().SetActive(true);
        bannerImage->object().SetActive(false);
        targetExpireTime = newInfo.gainAreaEffect.front().expireUtcTime;
        getItemText->SetText(Localize("HO_DIS_51"));
        _isTimeShown = true;
        break;
    }
    default:
        // "none yet" is a plain word beside the heading where a layout has the place for it, not a headline.
        if (noNewsText) {
            noNewsText->SetText(Localize("HO_DIS_49"));
            noNewsText->object().SetActive(true);
        } else {
            newInfoText->SetText(Localize("HO_DIS_49"));
        }
        // The panel and the headline follow the same test. With noNewsText both are hidden;
        // without it the headline carries the message and needs its panel.
        if (newsPanel) {
            newsPanel->SetActive(!noNewsText);
        }
        newInfoText->object().SetActive(!noNewsText);
        areaText->object().SetActive(false);
        bannerImage->object().SetActive(false);
        timeObj->SetActive(false);
        getItemText->object().SetActive(false);
        _isTimeShown = false;
        // Overrides the alpha of 0 set at the start, as there is no news here that has to be
        // revealed.
        SetCanvasAlpha(1);
        break;
    }
    // Written at once as well as in OnFrame, so that the text of an earlier result does not show
    // until the next frame.
    if (_isTimeShown) {
        timeText->SetText(RemainingTime(targetExpireTime));
    }
}

void ResultInformationUIPart::OnFrame() {
    if (_isTimeShown) {
        timeText->SetText(RemainingTime(targetExpireTime));
    }
}

void ResultInformationUIPart::SetCanvasAlpha(float alpha) {
    canvasGroup->SetAlpha(alpha);
}

// The effect sits on newInfoText, which SetResult shows for an area effect, so it belongs to that
// kind of news. Without an EffectManager the sound still plays.
void ResultInformationUIPart::PlayEffectArea() {
    if (EffectManager::IsExist()) {
        EffectManager::Instance().PlayInvasionOpenAreaEffect(&newInfoText->object(), {1000, 1000, 1});
    }
    Sound().PlaySe(SeId::SE_HOM_17);
}

// The counterpart for an opened quest: it sits on the banner, which is active only for that kind
// of news.
void ResultInformationUIPart::PlayEffectEvent() {
    if (EffectManager::IsExist()) {
        EffectManager::Instance().PlayInvasionOpenEvent(&bannerImage->object(), {1000, 1000, 1});
    }
    Sound().PlaySe(SeId::SE_INV_06);
}

void ResultInformationUIPart::OnBanner() {
    // Only a positive group id leads anywhere. The callback is passed on without being moved out,
    // so the banner can be pressed again.
    if (newInfo.GetQuestGroupId() > 0) {
        QuestUtill::TransitQuestGroup(newInfo.GetQuestGroupId(), _transitCallback);
    }
}

// The units.

void ResultUnitInfiniteScrollItem::UpdateContent(const DispatchResultUnitInfo& data, Callback<void(int)> onClick,
                                                 Callback<void(DispatchResultUnitInfo)> onClickData) {
    // Marks the count as pending. It and the target must be set before StartCount, which runs here
    // if the row is visible, and otherwise from OnEnable or OnFrame.
    isAnim = true;
    _resultUnitListItem->SetData(data.charaParam, data.resultData.gainExperience, Bind([] {}), 0, {});
    targetGainExperience = float(data.resultData.gainExperience);
    InfiniteScrollItem::UpdateContent(data, std::move(onClick), std::move(onClickData));
    if (object().activeInHierarchy()) {
        StartCount();
    }
}

void ResultUnitInfiniteScrollItem::StartCount() {
    if (!isAnim) {
        return;
    }
    // The gain is spread over ResultCountUpFrame steps: if that were 50, a gain of 600 would go up
    // by 12 a step. Dividing as floats keeps a gain of 20 from becoming a step of 0.
    _resultUnitListItem->CountStart(targetGainExperience / float(ResultCountUpFrame));
    // Clears the mark, so that the several callers start the count only once for each content
    // given to the row.
    isAnim = false;
}

void ResultUnitInfiniteScrollItem::OnEnable() {
    StartCount();
}

void ResultUnitInfiniteScrollItem::OnFrame() {
    // A row filled while its list was still hidden starts once it shows.
    if (isAnim && object().activeInHierarchy()) {
        StartCount();
    }
}

void ResultUnitInfiniteScroll::SetData(std::vector<DispatchResultUnitInfo> datas,
                                       Callback<void(DispatchResultUnitInfo)> onClick) {
    // An empty list only clears and resets the scroll; Init is reached only with at least one
    // entry.
    if (datas.empty()) {
        _dataList.clear();
        dataReset();
        return;
    }
    _dataList = std::move(datas);
    _onClickDataItem = std::move(onClick);
    Init();
}

// Rows can be items of the scroll itself or cells within its groups. Both places are searched, so
// IsExpPlay and SkipExp work with either layout.
std::vector<Ref<ResultUnitInfiniteScrollItem>> ResultUnitInfiniteScroll::Rows() const {
    std::vector<Ref<ResultUnitInfiniteScrollItem>> rows;
    for (const Ref<InfiniteScrollItemBase>& item : items()) {
        if (const auto row = item.As<ResultUnitInfiniteScrollItem>()) {
            rows.push_back(row);
        }
    }
    for (const Ref<SceneObject>& child : object().children()) {
        if (const auto group = child->GetComponent<ResultUnitInfiniteScrollItemGroup>()) {
            for (const Ref<SceneObject>& cell : group->itemObjs()) {
                if (const auto row = cell->GetComponent<ResultUnitInfiniteScrollItem>()) {
                    rows.push_back(row);
                }
            }
        }
    }
    return rows;
}

bool ResultUnitInfiniteScroll::IsExpPlay() const {
    return std::ranges::any_of(Rows(), [](const Ref<ResultUnitInfiniteScrollItem>& row) {
        // Hidden rows are ignored, so that one out of view cannot keep the whole list counted as
        // playing.
        return row->object().activeInHierarchy() && row->GetResultUnitListItem()->IsPlayingExp();
    });
}

void ResultUnitInfiniteScroll::SkipExp() {
    // Hidden rows are skipped too, unlike in the test above.
    for (const Ref<ResultUnitInfiniteScrollItem>& row : Rows()) {
        row->GetResultUnitListItem()->Skip();
    }
}

void ResultExpUIPart::OnBegin() {
    if (expTitleText) {
        expTitleText->SetText(Localize("HO_DIS_47"));
    }
}

void ResultExpUIPart::SetExpValue(const DispatchResult& result) {
    exp = result.gainUnitExprience;
    expValueText->SetText(std::to_string(exp));
}

// Pairs the units from before the result with their bonus entries by id, in the order of
// beforeUnits. A unit without an entry gets no row, and empty units are passed over.
std::vector<DispatchResultUnitInfo> ResultExpUIPart::ResultRows(const DispatchResult& result) {
    std::vector<DispatchResultUnitInfo> rows;
    for (const auto& before : result.beforeUnits) {
        if (!before) {
            continue;
        }
        for (const InvResUnitBonusResult& entry : result.unitBonusResult) {
            if (int64_t(entry.unitNo) != before->id) {
                continue;
            }
            if (!result.isView) {
                rows.push_back({before, entry});
                continue;
            }
            // Shown again: the unit as it is now, with nothing left to count. One no longer owned has no row.
            const auto& owned = Player().CharaParamList();
            const auto current = std::ranges::find_if(owned, [&](const auto& unit) { return unit->id == before->id; });
            if (current != owned.end()) {
                // Changes a copy, so that the result keeps its real gain. A unit that gained 500
                // is listed with 0 when the result is viewed again, and its row has nothing to
                // count.
                InvResUnitBonusResult shown = entry;
                shown.gainExperience = 0;
                rows.push_back({*current, shown});
            }
        }
    }
    return rows;
}

void ResultExpUIPart::UpdateCharaList(const DispatchResult& result) {
    resultUnitScroll->SetData(ResultRows(result), Bind(&ResultExpUIPart::OnClick));
}

bool ResultExpUIPart::IsExpPlaying() const {
    return resultUnitScroll->IsExpPlay();
}

void ResultExpUIPart::Skip() {
    resultUnitScroll->SkipExp();
}

} // namespace drevan
