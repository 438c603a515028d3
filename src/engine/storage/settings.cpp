/*
 * Looks up named texts in two layers: defaults compiled into the program and overrides read from a
 * file at run time. Both go through one `name = value` parser, but only overrides are checked
 * against the defaults. The mutex guards the overrides; the defaults never change once built, so
 * `Parse` and `BuiltIn` read them without it.
 */
#include "engine/storage/settings.h"

#include "engine/core/files.h"
#include "engine/core/strings.h"

#include <fmt/core.h>
#include <map>
#include <mutex>

namespace drevan::Settings {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kDefaults =
#include "default_settings.inc"
    ;

Values Parse(std::string_view text, const std::string& origin, const Values* known) {
    Values values;
    int number = 0;
    for (const std::string& rawLine : Split(text, '\n')) {
        ++number;
        const std::string line = Trim(rawLine);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const size_t equals = line.find('=');
        // Without an "=" `equals` is npos and this takes the whole line; the test below then
        // throws before `equals + 1` could wrap to 0.
        const std::string name = Trim(line.substr(0, equals));
        if (equals == line.npos || (known && !known->contains(name))) {
            throw std::runtime_error(
                fmt::format("{}:{}: expected a setting's name, \"=\" and a value", origin, number));
        }
        // Only the first "=" divides, so `a = b=c` gives "b=c". The value may be empty, and a
        // repeated name keeps its last value.
        std::string value = Trim(line.substr(equals + 1));
        // A cipher's key and IV have one length only, and a cipher would refuse others at their first use.
        const std::string group = name.substr(0, name.rfind('.'));
        // For `a.b.key` the group is `a.b`. The default's length is enforced only if the defaults
        // hold both `a.b.key` and `a.b.iv`.
        if (known && (name.ends_with(".key") || name.ends_with(".iv")) && known->contains(group + ".key") &&
            known->contains(group + ".iv")) {
            if (const size_t length = known->at(name).size(); value.size() != length) {
                throw std::runtime_error(
                    fmt::format("{}:{}: {} must be {} characters long", origin, number, name, length));
            }
        }
        values[name] = std::move(value);
    }
    return values;
}

struct Store {
    const Values defaults = Parse(kDefaults, "settings.conf", nullptr);
    Values overrides;
    std::mutex mutex;
};

/// Made on first use, since a static constant elsewhere may be initialised from a setting.
Store& TheStore() {
    static Store store;
    return store;
}

void SetOverrides(Values values) {
    const std::lock_guard lock(TheStore().mutex);
    TheStore().overrides = std::move(values);
}

} // namespace

std::string Get(std::string_view name) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    const Values& values = store.overrides.contains(name) ? store.overrides : store.defaults;
    const auto found = values.find(name);
    if (found == values.end()) {
        throw std::out_of_range(fmt::format("There is no setting \"{}\"", name));
    }
    return found->second;
}

std::string BuiltIn(std::string_view name) {
    const auto found = TheStore().defaults.find(name);
    if (found == TheStore().defaults.end()) {
        throw std::out_of_range(fmt::format("There is no setting \"{}\"", name));
    }
    return found->second;
}

void LoadOverrides(const std::filesystem::path& file) {
    // Parsing ends before the lock is taken and the map replaced, so a throw leaves the earlier
    // overrides in force.
    SetOverrides(exists(file) ? Parse(ReadFile(file), file, &TheStore().defaults) : Values());
}

void ClearOverrides() {
    SetOverrides({});
}

} // namespace drevan::Settings
