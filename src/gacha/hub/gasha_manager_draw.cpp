/*
 * Carries a draw from the request to the result scene and back to the hub. After a login the
 * request goes out, and its answer is applied inside a fade: the results are filtered and marked
 * as new or not, and then the player's data and the shared hubs take over the new state. The
 * results stay in _gachaItems until ToProduct hands them to the draw scene. PlayGashaFinish ends
 * the round, on the title for a tutorial player and on the gacha's page for others.
 */
#include "api/login/login.h"
#include "assets/ondemand/on_demand_manager.h"
#include "assets/sound/sound_manager.h"
#include "data/run/tutorial_state.h"
#include "data/save/save_data.h"
#include "engine/core/log.h"
#include "gacha/gacha_lineup.h"
#include "gacha/gasha_calls.h"
#include "gacha/hub/gasha_manager.h"
#include "gacha/top/gasha_top_manager.h"
#include "shell/header/user_info_manager.h"
#include "shell/player/user_data.h"
#include "shell/services/adjust_manager.h"
#include "shell/services/growth_push_manager.h"
#include "shell/shared_objects_gacha.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_parties.h"
#include "shell/shared_objects_scenes.h"
#include "shell/shared_objects_user_info.h"
#include "story/quests/home_info.h"
#include "ui/guides/tutorial_steps.h"
#include "ui/pages/modes/gacha.h"
#include "ui/pages/modes/title.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/transition_manager.h"
#include "units/detail/unit_detail_mode.h"
#include "units/detail/unit_pages.h"
#include "units/enums/item_kind.h"
#include "units/items/item_data.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"
#include "units/params/chara_param.h"
#include "units/params/chara_utill.h"
#include "units/params/portrait_on_demand.h"
#include "units/player/player_data.h"

// The draw: the request, what the answer changes, and the way to the draw scene and back.
namespace drevan {

namespace {

constexpr float kFadeTime = 0.2f;
/// How far the time a unit was received may lie from the answer's time for it to count as this draw's.
constexpr int kReceiveWindow = 10;

} // namespace

void GashaManager::RequestPlayGasha(std::shared_ptr<GashaData> data, int mode) {
    if (!data) {
        return;
    }
    // Lets the next SetData find its way back to this gacha after the draw.
    NextHome().firstGashaNo = data->no;
    QvApi::Boot_Login(Bind([this, data, mode](BootLoginResultCode result, const std::vector<std::string>&) {
        if (result != BootLoginResultCode::Ok) {
            return;
        }
        // Built only once the login has succeeded, so it carries the token that SetData stored
        // last. The captured `data` keeps the gacha alive until then, even if the lists are
        // rebuilt meanwhile.
        const Request_gasha_Play request(*data, GashaMode(mode), _gashaToken);
        const auto answer = Bind([this](bool success, std::shared_ptr<Response_gasha_Play> res) {
            RequestPlayGashaResult(success, std::move(res));
        });
        // The tutorial draw goes through a call of its own, but both answers take the same path.
        if (IsTutorialUser()) {
            QvApi::Call_tutorial_updatestep4(request, answer);
        } else {
            QvApi::Call_gasha_play(request, answer);
        }
    }));
}

void GashaManager::RequestPlayGashaResult(bool success, std::shared_ptr<Response_gasha_Play> res) {
    // On failure the player's data stays untouched and the gacha's page comes back.
    if (!success || !res) {
        PageNavigator::Instance().TransitTo(transit::Gasha_GashaTop);
        return;
    }
    TransitionManager::Instance().FadeOut(kFadeTime, Bind([this, res] {
                                              GrowthPushManager::TrackEvent("Gasha");
                                              if (IsTutorialUser()) {
                                                  AdjustManager::TutorialEvent();
                                              } else {
                                                  // Makes the next SetData open the gacha's page
                                                  // instead of the catalog. A tutorial draw leaves it
                                                  // unset, as PlayGashaFinish takes that player to the
                                                  // title.
                                                  Gachas().gashaPlay = true;
                                              }
                                              // Comes before the portraits are requested, because
                                              // it sets the selected characters from the results.
                                              ResponcePlayGasha(*res);
                                              // The drawn units' portraits are there before the draw scene
                                              // shows them.
                                              OnDemandManager::Instance().OnDemand(
                                                  OnDemand::SelectedPortraits(),
                                                  Bind([this] { ChangeGashaMode(transit::Gasha_GashaProduct); }));
                                          }));
}

void GashaManager::ResponcePlayGasha(const Response_gasha_Play& res) {
    // What the game data lacks cannot be shown drawn. The server has given it all the same, so the draw goes without
    // it.
    _gachaItems = res.gachaItems;
    // Items that are neither units nor attachments go too, whatever the game data knows of them.
    std::erase_if(_gachaItems, [](const GachaItem& item) {
        const auto kind = ItemKind(item.itemCategory);
        const bool shown =
            (kind == ItemKind::Unit || kind == ItemKind::Attachment) && ItemData::IsKnown(kind, item.itemId);
        if (!shown) {
            Log::Warning("The draw leaves out {} {}, which the game data lacks", int(item.itemCategory), item.itemId);
        }
        return !shown;
    });
    // Taken after the filter, so that nothing left out of the draw is selected.
    PartyHub().SetSelectedCharacter(_gachaItems);
    _isTransitReview = res.isEnableReviewInduction == 1;
    Gachas().EnqueueGashaBonus(res.gachaBonus);
    _getUtcTime = res.serverUtcTime;
    CharaUtill::DeleteKeyFlg();

    SaveData& save = SaveData::Get();
    std::vector<int> seen;
    for (GachaItem& item : _gachaItems) {
        // -1 means that no entry of `res.units` belongs to this item; attachments keep it.
        item.itemIndex = -1;
        if (item.itemCategory != GashaItemType::Unit) {
            item.isNew = false;
            continue;
        }
        const bool newUnit = IsNewUnit(item.itemId);
        // Runs from the end, so among several matching units the last one is taken.
        for (int i = int(res.units.size()) - 1; i >= 0; --i) {
            const auto& unit = res.units[size_t(i)];
            if (!unit) {
                continue;
            }
            // Filled only while it is 0, so a time saved earlier stays.
            if (save.GetNewUnit() == 0) {
                save.SetNewUnit(unit->getUtcTime);
            }
            // The time keeps an older copy of the same unit and level from passing as the drawn
            // one. With the answer at 1000, a unit received from 991 to 1009 matches, and one at
            // 990 does not.
            if (unit->unitId == item.itemId && unit->level == item.itemLevel &&
                std::abs(unit->getUtcTime - res.serverUtcTime) < kReceiveWindow) {
                item.itemIndex = i;
                break;
            }
        }
        // Only the first copy within a draw counts as new: a new unit drawn three times gets true,
        // false, false.
        if (!newUnit || std::ranges::find(seen, item.itemId) != seen.end()) {
            item.isNew = false;
            continue;
        }
        seen.push_back(item.itemId);
        // The mark does not depend on the match. A new unit without an entry is still marked, but
        // there is no unit data to pass on.
        if (item.itemIndex != -1) {
            CharaUtill::GashaNewChara(*res.units[size_t(item.itemIndex)]);
        }
        item.isNew = true;
    }

    // The loop above judges new units by the player's data, so the answer's lists replace it only
    // afterwards.
    Player().SetUnitList(res.units);
    Player().ResetAllPartyData();
    UserData& user = Player().userData;
    // The balances in the answer are totals: they replace the old values and are not added to
    // them.
    user.friendPoint = res.friendPoint;
    user.SetJewel(res.jewel, res.purchaseJewel);
    user.coin = res.coin;
    Player().SetItemList(res.items);

    GachaLineup& lineup = Gachas();
    // List and token are replaced together in the shared lineup. The manager's own copies stay as
    // they were until the next SetData, so _gashaIndex still fits _gashaDatas when ToProduct reads
    // it.
    lineup.gashaDatas = res.gachas;
    lineup.gachaDrawToken = res.gachaDrawToken;
    if (HomeHub().eventMassageData) {
        HomeHub().eventMassageData->gacha = res.eventMessage.gacha;
    }
    if (PageNavigator::IsExist()) {
        if (const Ref<PageFooter> footer = PageFooter::Existing()) {
            footer->SetCampaignData(TopSceneMode::GashaTop, res.eventMessage.gacha);
        }
    }
    UserInfoHub().UpdateUserInfo();
}

bool GashaManager::IsNewUnit(int itemId) {
    const auto row = MasterData().GetMasterUnitInfo(itemId);
    // An id without a master row, or a unit that neither fights nor is an order unit, does not
    // count as new.
    if (!row || !(row->CanBattle() || row->IsOrder())) {
        return false;
    }
    const std::vector<int>& book = Player().PictureBooks.unit;
    return std::ranges::find(book, itemId) == book.end();
}

void GashaManager::ToProduct() {
    GashaInfo& info = *GachaHub().gashaInfo;
    info.gashaResultDataList = _gachaItems;
    // An index past the end, as with an empty list, gives the zero category.
    const auto shown = _gashaIndex < int(_gashaDatas.size()) ? _gashaDatas[size_t(_gashaIndex)] : nullptr;
    info.gashaCategory = shown ? shown->category : GashaType{};
    info.isTransitReview = _isTransitReview;
    // Comes last, since the info filled above is what carries the results into the other scene.
    SceneHub().OnChangeScene(SceneNames::Home, SceneNames::Gasha);
}

void GashaManager::SelectUnit(std::shared_ptr<CharaParam> unit) {
    // The tap sounds even when there is no unit to open.
    Sound().PlaySeOk();
    if (!unit || !UnitPages::IsExist()) {
        return;
    }
    UnitPages::Instance().OpenUnitDetail(*unit, UnitDetailMode::GasyaTop, Bind([this] {
        PageNavigator::Instance().DispHeaderFooter(false);
        if (_gashaTopManager) {
            _gashaTopManager->UpdateDetailDialog();
            _gashaTopManager->UpdateGashaTop();
        }
    }));
}

void GashaManager::PlayGashaFinish() {
    TransitionManager::Instance().FadeOut(kFadeTime, Bind([this] {
                                              TransitionManager::Instance().FadeIn(kFadeTime);
                                              UserInfoManager::SetActive(true);
                                              // The local copy stays valid even if the call itself
                                              // leads to _footerChangeActive being replaced.
                                              const auto footer = _footerChangeActive;
                                              footer(true);
                                              if (IsTutorialUser()) {
                                                  TutorialSteps::Instance().SetActiveGashaPlay();
                                                  ChangeGashaMode(transit::Title_TitleTop);
                                              } else {
                                                  ChangeGashaMode(transit::Gasha_GashaTop);
                                              }
                                          }));
}

} // namespace drevan
