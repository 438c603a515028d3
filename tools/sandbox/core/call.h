#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "sandbox/core/world.h"
#include "sandbox/core/written_parts.h"

namespace drevan::sandbox {

using Fields = std::map<std::string, std::string>;

/// One call of an endpoint. Asking for a field that is missing or not of the wanted form refuses the call.
class Call : public World {
public:
    Call(Host& host, std::string_view language, Fields fields, std::string pathTail, Turn turn = Turn::Alone)
        : World(host, language, turn), _fields(std::move(fields)), _pathTail(std::move(pathTail)) {}

    bool Has(const std::string& field) const { return _fields.contains(field); }
    const std::string& String(const std::string& field) const;
    int Int(const std::string& field, int min = std::numeric_limits<int>::min(),
            int max = std::numeric_limits<int>::max()) const;
    std::int64_t Long(const std::string& field) const;
    float Float(const std::string& field) const;

    /// A field that holds JSON text, as a `STORED` record, a container of them, or plain `Json`.
    template <class T>
    T Parse(const std::string& field) const {
        try {
            return Json::parse(JsonText(field)).get<T>();
        } catch (const Json::exception&) {
            throw Refusal(Malformed, field + " is not the JSON expected");
        }
    }

    /// What the `*` of the route's path stood for.
    const std::string& pathTail() const { return _pathTail; }

    /// The caller, on a route for signed-in players.
    Account& account() const;
    bool isSignedIn() const { return _account != nullptr; }
    void SignIn(Account& account) { _account = &account; }

    /// Values of the answer written ahead of it.
    WrittenParts& writtenParts() { return _writtenParts; }

private:
    /// The field, refused when it is nested too deeply to be copied or converted, which recurses.
    const std::string& JsonText(const std::string& field) const;

    Fields _fields;
    std::string _pathTail;
    Account* _account = nullptr;
    WrittenParts _writtenParts;
};

} // namespace drevan::sandbox
