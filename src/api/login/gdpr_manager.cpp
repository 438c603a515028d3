/*
 * Finds the agreements of a start-up answer that the player has yet to read, and reports the
 * answers given to them. `Create` asks the save data which are new and returns null when none is.
 * `RequestReadGDPRAgreement` sends the marks to the server first; only on success are they saved,
 * the consents tracked and the answered agreements dropped from the list.
 */
#include "api/login/gdpr_manager.h"

#include "data/save/save_data.h"
#include "engine/core/json.h"
#include "engine/device/services/attribution.h"
#include "engine/storage/settings.h"

namespace drevan {

std::shared_ptr<GDPRManager> GDPRManager::Create(const Response_login_startup& res) {
    auto manager = std::make_shared<GDPRManager>();
    // The check has to come first, as the parse reads through `gdprInfo` and its list.
    if (!res.IsExistGDPR() || !TryParseNewGDPR(*res.gdprInfo->gdprAgreementList, manager->m_GDPRData)) {
        return nullptr;
    }
    manager->m_Summary = {.tabName = res.gdprInfo->topTabName, .webviewUrl = res.gdprInfo->topWebviewUrl};
    return manager;
}

bool GDPRManager::TryParseNewGDPR(const std::vector<GDPR>& gdpr, std::vector<GDPR>& addNews) {
    addNews.clear();
    std::ranges::copy_if(gdpr, std::back_inserter(addNews), [](const GDPR& agreement) {
        return SaveData::Get().IsUpdateGDPR({agreement.category, agreement.agreementNo});
    });
    return !addNews.empty();
}

void GDPRManager::RequestReadGDPRAgreement(const std::vector<Answer>& registDatas, Callback<void()> onSuccess,
                                           Callback<void()> onError) {
    std::vector<GDPRMarkRead> marks;
    std::vector<Consent> choices;
    for (const auto& [agreement, agreed] : registDatas) {
        // Only agreements with a callback parameter are marked and tracked, as `callbackParam` is
        // read just below.
        if (agreement.HasAdjustCallback()) {
            marks.push_back({agreement.category, agreement.agreementNo});
            choices.push_back({*agreement.callbackParam, agreed});
        }
    }
    Request_login_read_gdpragreement request;
    request.readGdprAgreementsJson = ToJson(marks);
    // The lambda holds the manager until the answer comes. This needs a manager owned by a
    // `shared_ptr`, as `Create` makes it.
    QvApi::Call_login_read_gdpragreement(
        request, [=, self = shared_from_this()](bool success, std::shared_ptr<Response_read_gdpragreement>) {
            if (!success) {
                onError();
                return;
            }
            SaveData::Get().SetGDPR(marks);
            SendConsents(choices);
            self->OnMarkRead(registDatas);
            onSuccess();
        });
}

void GDPRManager::SendConsents(const std::vector<Consent>& registDatas) {
    AttributionEvent event{.token = Settings::Get("attribution.consentEvent")};
    for (const Consent& consent : registDatas) {
        // Consents with an empty parameter are left out, but the event is tracked even if none
        // remains.
        if (!consent.callbackParam.empty()) {
            event.callbackParameters.emplace_back(consent.callbackParam, consent.agreed ? "1" : "0");
        }
    }
    Attribution::Get().Track(std::move(event));
}

void GDPRManager::OnMarkRead(const std::vector<Answer>& registDatas) {
    // Those without a callback key go too, although no mark is stored for them: else they would be asked for ever.
    for (const Answer& answer : registDatas) {
        // Compares the category alone, so one answer removes every unread agreement of that
        // category, whatever its number.
        std::erase_if(m_GDPRData, [&](const GDPR& unread) { return unread.category == answer.agreement.category; });
    }
}

} // namespace drevan
