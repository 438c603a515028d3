/*
 * Checks how a request becomes form fields, how an answer is read back, and how the addresses of
 * the server and its pages are put together. Request_sample goes through ConvertClassToDictionary
 * and MakePostForm, and short JSON answers go through DeserializeResponse, plain or encrypted. The
 * address tests work on state that QvApi shares, so each prepares it before asking for an address.
 */
#include "api/transport/wire_format.h"

#include <gmock/gmock.h>

#include "api/addresses.h"
#include "api/codec/obfuscator.h"
#include "api/response_code.h"
#include "api/user_auth_info.h"
#include "data/save/slot_data.h"
#include "engine/core/encoding.h"
#include "engine/scene/engine.h"

namespace drevan {
namespace {

using namespace ApiAdapter;

struct Request_sample : QvApiRequestBase {
    int zero = 0;
    // This is -(2^53 + 1), which a double cannot hold, so a detour through one would change the
    // last digit. The capital Z sorts before the lower-case names.
    int64_t Zserial = -9'007'199'254'740'993;
    float rate = 0.1f;
    std::string empty;
    std::optional<std::string> absent;
    std::optional<int> present = 4;
    bool flag = true;
    ResponseCode code = ResponseCode::FAILURE;
    std::vector<int> list = {1};
    RECORD(Request_sample, QvApiRequestBase);
};

SCHEMA(Request_sample, FIELDS(zero, Zserial, rate, empty, absent, present, flag, code, list));

TEST(WireFormat, SendsOnlyTextsAndNumbersInOrdinalOrder) {
    // The unset optional, the bool, the enum and the list are left out, while an empty text is
    // still sent. postHash is added behind the sorted names, hence its place after zero.
    const HttpFields expected = {{"Zserial", "-9007199254740993"},
                                 {"empty", ""},
                                 {"present", "4"},
                                 {"rate", "0.1"},
                                 {"zero", "0"},
                                 {"postHash", Obfuscator::Encrypt("067702D0")}};
    EXPECT_EQ(MakePostForm(ConvertClassToDictionary(Request_sample()), false), expected);
    EXPECT_THAT(MakePostForm({}, true), testing::IsEmpty());
}

TEST(WireFormat, WithoutEncryptionOnlyPlainAnswersAreRead) {
    const std::string json = R"({"res":"7","unknown":[]})";
    EXPECT_EQ(DeserializeResponse(json, false, Read<QvApiResponseBase>).response->res, "7");
    EXPECT_EQ(DeserializeResponse(Obfuscator::Encrypt(json), false, Read<QvApiResponseBase>).code,
              InternalResultCode::ProtocolError_Secure);
    // The text decrypts, but a JSON null holds no response, so the error is one of reading and not
    // of encryption.
    EXPECT_EQ(DeserializeResponse(Obfuscator::Encrypt("null"), true, Read<QvApiResponseBase>).code,
              InternalResultCode::DeserializeError);
}

TEST(WireFormat, ResultProofsAreUpperCaseSha256) {
    EXPECT_EQ(QvApi::GetSHA256String("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
}

TEST(Addresses, StartAtTheBuiltInServer) {
    Engine engine;
    QvApi::InitializeSlotInfo();
    EXPECT_EQ(QvApi::GetBaseUrl(), "http://127.0.0.1:8470/");
    EXPECT_EQ(SlotData::LoadSlotInfo(), 327680);
    EXPECT_THROW(QvApi::SetDefaultUrl(QvApi::ConnectTarget::Staging), std::runtime_error);
}

TEST(Addresses, OfPagesCarryWhoIsLooking) {
    QvApi::SetBaseUrl("https://host/api");
    QvApi::AuthInfo().userId = "12";
    QvApi::AuthInfo().deviceType = "android";
    const std::string who = QvApi::CreateDefaultWebviewParam();
    // Country and time zone depend on the machine, so only their shape is checked here; the
    // addresses below reuse the actual text.
    EXPECT_THAT(who, testing::MatchesRegex("userId=12&deviceType=android&country=..&language=en&timezone=.+ .+:00"));

    const std::string query = "?p=" + Base64Encode(who);
    EXPECT_EQ(QvApi::MakeWebViewURL("/info/view/news/"), "https://host/api/info/view/news/android" + query);
    // Extra pairs join the text before it is encoded, whereas a text argument becomes a path
    // segment after the device type.
    EXPECT_EQ(QvApi::MakeWebViewURL("info/rule", {{"pvpId", "3"}}),
              "https://host/api/info/rule/android?p=" + Base64Encode(who + "&pvpId=3"));
    EXPECT_EQ(QvApi::MakeWebViewURL("info/detail/", "abc"), "https://host/api/info/detail/android/abc" + query);
    EXPECT_EQ(QvApi::MakeWebViewURL("https://other/rule", ""), "https://other/rule/android/" + query);
    EXPECT_EQ(QvApi::MakeLaboWebViewURL("info/laboratory/"), "https://host/api/info/laboratory" + query);
}

} // namespace
} // namespace drevan
