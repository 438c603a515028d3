/*
 * Sends the player's growth and selling requests to the server and takes in the answers. Each
 * request is built from the page's choices, waits for the login check in `AfterLogin`, and is then
 * sent. Growth answers pass through `AfterGrowth`, which renews the player data and the hub's
 * copies; the two selling requests store their answers themselves. State that the reopened page
 * reads, such as `_buildupResult` or `_sellMode`, has to be set before `ChangePartyEditMode`,
 * which comes last in each answer. A failed call returns before anything is stored.
 */
#include "api/login/login.h"
#include "assets/sound/sound_manager.h"
#include "party/hub/growth_calls.h"
#include "party/hub/party_edit_manager.h"
#include "shell/shared_objects_user_info.h"
#include "ui/pages/modes/party.h"
#include "units/detail/unit_pages.h"
#include "units/items/item_data.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {

namespace {

/// Runs `send` once the login check has passed.
void AfterLogin(Callback<void()> send) {
    // The sound answers the tap at once, before the login result is known.
    Sound().PlaySeOk();
    // `send` is captured by value, so it stays valid if the login answers after this function has
    // returned.
    QvApi::Boot_Login([send](BootLoginResultCode result, const std::vector<std::string>&) {
        // With any other result `send` is dropped: no request goes out and the hub's state stays
        // untouched.
        if (result == BootLoginResultCode::Ok) {
            send();
        }
    });
}

} // namespace

// Only 2 and 3 stand out: a bonus of 2 gives `GoodSuccess`, 3 gives `PerfectSuccess`, and any
// other value, such as 0, 1 or 4, counts as a plain `Success`.
BuildupResult PartyEditManager::ResultOf(int mixBonus) {
    return mixBonus == 2   ? BuildupResult::GoodSuccess
           : mixBonus == 3 ? BuildupResult::PerfectSuccess
                           : BuildupResult::Success;
}

// Matches by `id` rather than by pointer, because a renewed list holds other objects than the one
// selected before. Without this the page would go on showing the unit as it was before the growth.
// When no unit matches, the old selection stays.
void PartyEditManager::FindSelectUnit() {
    if (!_selectUnit) {
        return;
    }
    for (const auto& unit : _unitsList) {
        if (unit->id == _selectUnit->id) {
            _selectUnit = unit;
        }
    }
}

// The order matters: the player's units are replaced first, `_unitsList` is then read from them,
// and `FindSelectUnit` searches that new list last. The chosen materials are cleared to absent,
// not to an empty list, so the choice starts afresh.
void PartyEditManager::AfterGrowth(const ServerUnitList& units, const ServerItemList* items) {
    Player().SetUnitList(units);
    Player().ResetAllPartyData();
    // Null means that the answer carries no item list, as after `RequestBuildup`, and the player's
    // items stay as they are.
    if (items) {
        Player().SetItemList(*items);
    }
    ResetPartyData();
    _unitsList = Player().CharaParamList();
    _materialUnitList.reset();
    FindSelectUnit();
}

void PartyEditManager::RequestBuildup(int64_t selectUnit, std::vector<int64_t> materialUnits) {
    // Built before the login check and captured by value, so what is sent is the choice made at
    // the tap.
    const Request_mix_powerup request(selectUnit, materialUnits);
    AfterLogin(Bind([this, request] {
        QvApi::Call_mix_powerup(request, Bind([this](bool success, std::shared_ptr<Response_mix_powerup> response) {
                                    if (!success) {
                                        return;
                                    }
                                    UserInfoHub().UpdateUserInfo();
                                    AfterGrowth(response->units, nullptr);
                                    // Set before the page opens, since the level-up page shows
                                    // this outcome. A `mixBonus` of 3, for example, is shown as
                                    // `PerfectSuccess`.
                                    _buildupResult = ResultOf(response->mixBonus);
                                    ChangePartyEditMode(transit::Party_PartyBuildup);
                                }));
    }));
}

void PartyEditManager::RequestBuildupItem(int64_t selectUnit, const std::vector<ItemData>& items) {
    std::vector<Request_mix_spendmaterial::MaterialItemData> materials;
    for (const ItemData& item : items) {
        // One entry for each item, with its count; the same id given twice makes two entries.
        materials.push_back({item.id, item.num});
    }
    const Request_mix_spendmaterial request(selectUnit, materials);
    AfterLogin(Bind([this, request] {
        QvApi::Call_mix_spendmaterial(request,
                                      Bind([this](bool success, std::shared_ptr<Response_mix_spendmaterial> response) {
                                          if (!success) {
                                              return;
                                          }
                                          UserInfoHub().UpdateUserInfo();
                                          AfterGrowth(response->units, &response->items);
                                          _buildupResult = ResultOf(response->mixBonus);
                                          ChangePartyEditMode(transit::Party_PartyBuildup);
                                      }));
    }));
}

void PartyEditManager::RequestResonance(int64_t selectUnit, const std::vector<ItemData>& items) {
    // Guards the `front()` calls below, which are undefined on an empty vector. It returns before
    // the sound and the login check, so nothing happens at all.
    if (items.empty()) {
        return;
    }
    Request_mix_resonance request;
    request.baseUnitNo = std::to_string(selectUnit);
    // The request's fields are text. Given an item with id 5 and count 3 followed by one with id
    // 7, it sends "5" and "3" and leaves the second out.
    request.itemId = std::to_string(items.front().id);
    request.itemCategory = std::to_string(int(items.front().category));
    request.amount = std::to_string(items.front().num);
    AfterLogin(Bind([this, request] {
        QvApi::Call_mix_resonance(request, Bind([this](bool success, std::shared_ptr<Response_mix_resonance> response) {
                                      if (!success) {
                                          return;
                                      }
                                      UserInfoHub().UpdateUserInfo();
                                      AfterGrowth(response->units, &response->items);
                                      // The outcome is fixed here; no bonus is read from the
                                      // answer.
                                      _buildupResult = BuildupResult::Resonance;
                                      ChangePartyEditMode(transit::Party_PartyBuildup);
                                  }));
    }));
}

void PartyEditManager::RequestEquipBuildup(int64_t selectUnit, int afterLevel) {
    Request_mix_equippowerup request;
    request.baseUnitNo = std::to_string(selectUnit);
    // The level to reach, not the number of steps: going from level 3 to 5 takes 5 here.
    request.targetLevel = std::to_string(afterLevel);
    AfterLogin(Bind([this, request, selectUnit] {
        QvApi::Call_mix_equippowerup(
            request, Bind([this, selectUnit](bool success, std::shared_ptr<Response_mix_equippowerup> response) {
                if (!success) {
                    return;
                }
                // The header stays: a weapon's growth changes nothing that it shows.
                AfterGrowth(response->units, &response->items);
                _buildupResult = BuildupResult::Success;
                // Runs after the new units are stored, so that the mark is judged against the
                // grown weapon, and before the page opens. The serial is captured through both
                // callbacks for this call.
                OnMixAlertCleanupGarbage(selectUnit);
                ChangePartyEditMode(transit::Party_EquipBuildup);
            }));
    }));
}

void PartyEditManager::RequestSellUnit(std::vector<int64_t> selsectIds) {
    Request_party_sellUnit request;
    request.unitsNoJson = ToJson(selsectIds);
    AfterLogin(Bind([this, request] {
        QvApi::Call_party_sellUnit(request,
                                   Bind([this](bool success, std::shared_ptr<Responce_party_sellUnit> response) {
                                       if (!success) {
                                           return;
                                       }
                                       Player().SetUnitList(response->units);
                                       Player().ResetAllPartyData();
                                       Player().SetItemList(response->items);
                                       // The answer's `coin` replaces the balance and is not added
                                       // to it. It is stored before the header is refreshed, so
                                       // that the new amount is the one to show.
                                       Player().userData.coin = response->coin;
                                       UserInfoHub().UpdateUserInfo();
                                       // The form without a serial, because one sale can remove
                                       // several units.
                                       OnMixAlertCleanupGarbage();
                                       _unitsList = Player().CharaParamList();
                                       // Reset so that the selling page reopens on units, whatever
                                       // mode it had before.
                                       _sellMode = PartySellMode::Chara;
                                       ChangePartyEditMode(transit::Party_PartySellUnit);
                                   }));
    }));
}

// Sells attachments, which are not units, so the unit list, the decks and the weapon-material
// marks are left alone; only items and coins are renewed. `sellMode` is carried through the
// callbacks so that the page reopens in the mode that the caller passed.
void PartyEditManager::RequestSellAttachment(std::vector<int64_t> selsectIds, PartySellMode sellMode) {
    Request_party_sellAttachment request;
    request.attachmentsNoJson = ToJson(selsectIds);
    AfterLogin(Bind([this, request, sellMode] {
        QvApi::Call_party_sellAttachment(
            request, Bind([this, sellMode](bool success, std::shared_ptr<Responce_party_sellAttachment> response) {
                if (!success) {
                    return;
                }
                Player().SetItemList(response->items);
                Player().userData.coin = response->coin;
                UserInfoHub().UpdateUserInfo();
                _sellMode = sellMode;
                ChangePartyEditMode(transit::Party_PartySellUnit);
            }));
    }));
}

void PartyEditManager::OnMixAlertCleanupGarbage(int64_t no) {
    // Through the home scene, whose footer then checks the marks again.
    if (UnitPages::IsExist()) {
        UnitPages::Instance().MixAlertCleanupGarbage(no);
    }
}

// Does the same for the marks as a whole; without a home scene there is nothing to call, and it
// does nothing.
void PartyEditManager::OnMixAlertCleanupGarbage() {
    if (UnitPages::IsExist()) {
        UnitPages::Instance().MixAlertCleanupGarbage();
    }
}

} // namespace drevan
