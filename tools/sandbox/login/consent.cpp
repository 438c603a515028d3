/*
 * Offers the agreements in the startup answer, checks the client's report of those read, and lets
 * a console command change the offer. All three work on the shared ConsentState, where the length
 * of the versions is the number on offer, always the first ones of kAgreements.
 */
#include <algorithm>

#include <fmt/format.h>

#include "sandbox/core/command.h"
#include "sandbox/core/contributions.h"
#include "sandbox/core/route.h"

namespace drevan::sandbox {
namespace {

/// Category n is entry n - 1. Each has the page "info/consent/<name>" and the text "SV_CONSENT_<n>".
constexpr std::array kAgreements = {"statistics", "crashes", "notices"};

struct ConsentState {
    /// The version in force of each agreement on offer.
    std::vector<int> versions;
    /// The categories offered without a callback key: their choice is reported to nobody.
    std::vector<int> keyless;
};
STORED(ConsentState, versions, keyless);

struct ReadAgreement {
    int category = 0;
    int agreementNo = 0;
};
STORED(ReadAgreement, category, agreementNo);

void OfferAgreements(Call& call, Json& answer) {
    Json list = Json::array();
    const ConsentState& state = call.Shared<ConsentState>();
    // The category follows from the length of the list so far, so each version must add exactly
    // one entry; skipping one would shift the names and pages of those after it.
    for (const int version : state.versions) {
        const std::size_t category = list.size() + 1;
        const char* name = kAgreements.at(category - 1);
        Json agreement = {{"category", category},
                          {"agreementNo", version},
                          {"tabName", call.Text(fmt::format("SV_CONSENT_{}", category))},
                          {"webviewUrl", call.PageUrl(fmt::format("info/consent/{}", name))}};
        if (std::ranges::count(state.keyless, int(category)) == 0) {
            agreement["callbackParam"] = name;
        }
        list.push_back(std::move(agreement));
    }
    // With nothing on offer the answer has no "gdprInfo" at all, rather than an empty list.
    if (!list.empty()) {
        answer["gdprInfo"] = {{"topTabName", call.Text("SV_CONSENT_TOP")},
                              {"topWebviewUrl", call.PageUrl("info/consent/summary")},
                              {"gdprAgreementList", list}};
    }
}

/// The client remembers what it has shown, so there is nothing to keep here.
Json MarkRead(Call& call) {
    // One category that is not on offer refuses the whole report.
    const auto& versions = call.Shared<ConsentState>().versions;
    for (const ReadAgreement& read : call.Parse<std::vector<ReadAgreement>>("readGdprAgreementsJson")) {
        Require(read.category >= 1 && read.category <= std::ssize(versions), Failure, "no such agreement");
    }
    return {};
}

std::string Consent(World& world, Words& words) {
    auto& versions = world.Shared<ConsentState>().versions;
    if (words.Take("keyless")) {
        const int category = words.Int();
        Require(category >= 1 && category <= std::ssize(versions), Malformed, "no such agreement is on offer");
        // Nothing here takes a category out again, so it stays keyless when the offer shrinks and
        // grows back. Naming it twice changes nothing, as only its presence is asked for.
        world.Shared<ConsentState>().keyless.push_back(category);
    } else if (words.Take("raise")) {
        const int category = words.Int();
        Require(category >= 1 && category <= std::ssize(versions), Malformed, "no such agreement is on offer");
        ++versions[static_cast<std::size_t>(category - 1)];
    } else {
        const int count = words.Int();
        // The upper bound also keeps the lookup in kAgreements within its range when the
        // agreements are offered.
        Require(count >= 0 && count <= std::ssize(kAgreements), Malformed, "there are not so many agreements");
        // Agreements that stay keep their raised versions, and new ones begin at 1: from versions
        // 1 and 3, a count of 3 gives 1, 3, 1. A lower count forgets the versions it cuts off.
        versions.resize(static_cast<std::size_t>(count), 1);
    }
    return "";
}

const StartupShare agreements(OfferAgreements);
const Route route("login/readgdpragreement", MarkRead, Access::Application);
const Command command("consent N|raise CATEGORY|keyless CATEGORY",
                      "offer 0 to 3 agreements, a new version of one, or one without a callback key", Consent);

} // namespace
} // namespace drevan::sandbox
