#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "api/gateway.h"
#include "engine/core/json.h"

#include <set>

namespace drevan {

/// An answer as the server sent it, beside the record that the call read from it.
template <class Response>
struct HeardAnswer {
    std::shared_ptr<Response> record;
    nlohmann::ordered_json text;

    /// The record's members after the envelope, in the order in which it writes them.
    std::vector<std::string> Members() const {
        static const auto envelope = nlohmann::ordered_json::parse(ToJson(QvApiResponseBase{}));
        const auto written = nlohmann::ordered_json::parse(ToJson(*record));
        std::vector<std::string> names;
        for (const auto& [key, value] : written.items()) {
            if (!envelope.contains(key)) {
                names.push_back(key);
            }
        }
        return names;
    }
};

namespace detail {

inline std::string& LastHeardText() {
    static std::string text;
    return text;
}

template <class Response>
std::shared_ptr<QvApiResponseBase> ReadAndKeep(std::string_view json) {
    LastHeardText() = json;
    return ApiAdapter::Read<Response>(json);
}

/// Whether two scalars are one value, as the reader takes them: a number may come as text.
inline bool SameValue(const nlohmann::ordered_json& sent, const nlohmann::ordered_json& written) {
    if (sent == written) {
        return true;
    }
    const auto text = [](const nlohmann::ordered_json& value) {
        return value.is_string() ? value.get<std::string>() : value.dump();
    };
    return text(sent) == text(written);
}

inline void ExpectHeld(const nlohmann::ordered_json& sent, const nlohmann::ordered_json& written,
                       const std::string& path, const std::set<std::string>& unread) {
    if (unread.contains(path)) {
        return;
    }
    if (sent.is_object()) {
        if (!written.is_object()) {
            ADD_FAILURE() << path << " was sent as an object and is kept as " << written.dump();
            return;
        }
        for (const auto& [key, value] : sent.items()) {
            const std::string member = path.empty() ? key : path + "." + key;
            if (!written.contains(key)) {
                if (!unread.contains(member)) {
                    ADD_FAILURE() << member << " was sent and not read";
                }
                continue;
            }
            ExpectHeld(value, written.at(key), member, unread);
        }
    } else if (sent.is_array()) {
        if (!written.is_array() || written.size() != sent.size()) {
            ADD_FAILURE() << path << " was sent with " << sent.size() << " entries and is kept as " << written.dump();
            return;
        }
        for (std::size_t i = 0; i < sent.size(); ++i) {
            ExpectHeld(sent[i], written[i], path + "[]", unread);
        }
    } else if (!(sent.is_null() && written.is_null()) && !SameValue(sent, written)) {
        ADD_FAILURE() << path << " was sent as " << sent.dump() << " and is kept as " << written.dump();
    }
}

} // namespace detail

/// A fixture whose calls can also be heard as the server answered them.
template <class Fixture>
class Hearing : public Fixture {
protected:
    /// Makes a call that must succeed, and waits for its answer.
    template <class Request, class Response>
    HeardAnswer<Response> Hear(const QvApi::Endpoint<Request, Response>& call, const Request& request = {}) {
        const auto answer = std::make_shared<std::optional<std::shared_ptr<Response>>>();
        QvApi::ApiGateway({std::string(call.path), ApiAdapter::ConvertClassToDictionary(request),
                           detail::ReadAndKeep<Response>,
                           [answer](ResponseCode code, std::shared_ptr<QvApiResponseBase> response) {
                               EXPECT_EQ(int(code), 0);
                               *answer = std::static_pointer_cast<Response>(response);
                           }});
        this->StepUntil([answer] { return answer->has_value(); });
        return {**answer, nlohmann::ordered_json::parse(detail::LastHeardText())};
    }
};

/// Every value that the server sent, at any depth, is the one that the record writes back, but for the members
/// (by path, such as "invasionInfo.wards[].name") that nothing reads. The record may write more: its defaults.
template <class Response>
void ExpectReadWhole(const HeardAnswer<Response>& answer, const std::set<std::string>& unread = {}) {
    detail::ExpectHeld(answer.text, nlohmann::ordered_json::parse(ToJson(*answer.record)), "", unread);
}

} // namespace drevan
