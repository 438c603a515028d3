#pragma once

#include "api/login/startup_calls.h"

namespace drevan {

/// The agreements of this start-up that the save slot has not read yet. `BootInfo` holds it.
class GDPRManager : public std::enable_shared_from_this<GDPRManager> {
public:
    using GDPR = Response_login_startup::GDPR;

    /// An agreement that was shown, and the state of its check box.
    struct Answer {
        GDPR agreement;
        bool agreed = false;
    };

    /// What the player chose about one agreement, as the attribution service is told it.
    struct Consent {
        std::string callbackParam;
        bool agreed = false;
    };

    /// Null when nothing is new.
    static std::shared_ptr<GDPRManager> Create(const Response_login_startup& res);
    static bool TryParseNewGDPR(const std::vector<GDPR>& gdpr, std::vector<GDPR>& addNews);

    const GDPR& GetSummary() const { return m_Summary; }
    const std::vector<GDPR>& GetGDPR() const { return m_GDPRData; }
    bool IsUpdateGDPR() const { return !m_GDPRData.empty(); }
    /// Skips the consent for this start-up, storing nothing.
    void ClearAll() { m_GDPRData.clear(); }

    /// The server and the slot learn only which agreements were read; the choices go to the attribution service.
    void RequestReadGDPRAgreement(const std::vector<Answer>& registDatas, Callback<void()> onSuccess,
                                  Callback<void()> onError);
    /// One event of the attribution service, with a parameter for each choice that names one.
    static void SendConsents(const std::vector<Consent>& registDatas);

private:
    void OnMarkRead(const std::vector<Answer>& registDatas);

    GDPR m_Summary;
    std::vector<GDPR> m_GDPRData;
};

} // namespace drevan
