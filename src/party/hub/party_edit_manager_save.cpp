/*
 * Sends the edited battle or area fight decks to the server and takes them into the player data
 * only when the save succeeds. Each request is built from copies of the decks and the deck number;
 * on success those same copies are stored, then the decks from the response are applied. Both
 * paths end in AfterPartySave, which drops the working lists and changes the page. The rest shows
 * the message boxes for alerts, warnings and the saved notice.
 */
#include "api/response_code.h"
#include "data/run/tutorial_state.h"
#include "data/text/localize.h"
#include "party/deck/area_fight_deck_page.h"
#include "party/hub/area_fight_deck_call.h"
#include "party/hub/party_calls.h"
#include "party/hub/party_edit_manager.h"
#include "ui/dialogs/message_box.h"
#include "ui/guides/tutorial_steps.h"
#include "ui/pages/modes/party.h"
#include "ui/pages/page_footer.h"
#include "units/params/chara_param.h"
#include "units/party/area_fight_party_data.h"
#include "units/party/party_data.h"
#include "units/player/player_data.h"

namespace drevan {

namespace {

/// The request as it would be written from the player data holding `decks`. The player data keeps its decks until
/// the server has taken the new ones: a save that fails leaves everything as it was, still to be saved.
template <class Request, class Decks>
Request RequestFor(Decks& playerDecks, const Decks& decks, int deckNo) {
    // The request is given only the deck number, so the new decks have to stand in the player data
    // while it is constructed.
    Decks stored = std::exchange(playerDecks, decks);
    Request request(deckNo);
    playerDecks = std::move(stored);
    return request;
}

} // namespace

void PartyEditManager::RequestPartySave(bool isPartyEditScene) {
    // Without a party edit nothing is sent, and the page's callback is not set again either.
    if (!_isPartyEdit) {
        return;
    }
    // The answer comes later, when the members may already hold another list or index; the handler
    // stores the ones that the request was built from.
    const Decks decks = _parties;
    const int deckNo = _partyIndex;
    const auto request = RequestFor<Request_party_saveParty>(Player().PartyDatas, decks, deckNo);
    QvApi::Call_player_savedeck(request, Bind([this, decks, deckNo, isPartyEditScene](
                                                  bool success, std::shared_ptr<Responce_party_saveParty> response) {
                                    if (success) {
                                        OnPartySaved(decks, deckNo, isPartyEditScene, response->decks);
                                    }
                                }));
    // The page gave up its start callback for this save; while the answer is out it stays armed, so that a save the
    // server refused can be sent again.
    if (_partyManager) {
        SetPartyManagerCallback();
    }
}

void PartyEditManager::OnPartySaved(const Decks& decks, int deckNo, bool isPartyEditScene,
                                    const std::vector<ServerPartyData>& serverDecks) {
    // The local decks and deck number go in first and the server's decks last, so the response is
    // applied on top of them. AfterPartySave has to follow, because it reads the unit list back
    // from the player data.
    Player().PartyDatas = decks;
    Player().userData.currentDeckNo = deckNo;
    Player().ResetPartyPos();
    Player().SetPartyData(serverDecks);
    AfterPartySave(isPartyEditScene ? transit::Party_PartyManager : transit::Party_PartyEditTop);
}

void PartyEditManager::RequestAreaFightPartySave(bool isPartyEditScene) {
    const AreaFightDecks decks = _areaFightParties;
    const int deckNo = _areaFightPartyIndex;
    const auto request = RequestFor<Request_areaFightParty_saveParty>(Player().AreaFightPartyDatas, decks, deckNo);
    QvApi::Call_player_saveAreaFightDeck(
        request, Bind([this, decks, deckNo,
                       isPartyEditScene](bool success, std::shared_ptr<Responce_areaFightParty_saveParty> response) {
            // Leaving here keeps the player data, the working lists and the page untouched.
            if (!success) {
                return;
            }
            Player().AreaFightPartyDatas = decks;
            Player().userData.currentAreaFightDeckNo = deckNo;
            Player().ResetAreaFightPartyPos();
            Player().SetAreaFightPartyData(response->areaFightDecks);
            AfterPartySave(isPartyEditScene ? transit::Party_AreaFightParty : transit::Party_PartyEditTop);
        }));
    if (_areaFightParty) {
        SetAreaFightPartyCallback();
    }
}

// Call it only once the player data holds the saved decks. With the base and edit lists reset, the
// next initialisation clones them from that data instead of carrying on with the old copies.
void PartyEditManager::AfterPartySave(TransitMode next) {
    _unitsList = Player().CharaParamList();
    ResetPartyUnitList(_editUnitList, _baseUnitList);
    ResetPartyData();
    PageFooter::SetClickFlash(TopSceneMode::PartyEditTop, nullptr);
    _headerCallback = nullptr;
    _onSaveCallback();
    ChangePartyEditMode(next);
    // A save made from an edit scene goes on to a party page and shows the saved notice; one that
    // returns to the party top shows none.
    if (next != transit::Party_PartyEditTop) {
        OpenSavePartyDialog();
    }
}

void PartyEditManager::OpenAlertDialog(const CharaParam& unit) {
    MessageBox{.anchor = TextAlign::TopLeft, .message = Localize("HO_TEA_HEN_03", unit.name)}.Show();
}

void PartyEditManager::OpenLeaderAlertDialog() {
    MessageBox{.anchor = TextAlign::TopLeft, .message = Localize("HO_TEA_HEN_02")}.Show();
}

void PartyEditManager::CreateWarningDialog(bool isQuestParty) {
    MessageBox{.message = isQuestParty ? Localize("HO_TEA_BLANK_03") : "", .buttonKey = "HO_BTN_03"}.Show();
}

void PartyEditManager::OpenSavePartyDialog() {
    MessageBox{.message = Localize("HO_TEA_HEN_04")}.Show([] {
        // Only a tutorial user has the play event restarted from here; for others the callback
        // does nothing.
        if (IsTutorialUser()) {
            TutorialSteps::Instance().RestartPlayEvent();
        }
    });
}

} // namespace drevan
