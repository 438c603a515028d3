/*
 * Developer switches live in a service as cached values backed by the preference store. The
 * accessors generated by the macro near the end hand a switch's value and loaded flag to SmartGet
 * or SmartSet, which read the store on the first touch and work from the cache afterwards. A set
 * reaches the store only when it changes the value. Once a switch is loaded, a change made to the
 * store by another route is not picked up.
 */
#include "devtools/devtools_build.h"
#if DREVAN_DEVTOOLS

#include "devtools/debug_flags.h"

#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"

#include <fmt/format.h>

namespace drevan {

namespace DebugFlagsUtil {

bool LoadBool(bool& value, std::string_view key) {
    // A missing key leaves the caller's value alone, so a switch's initial value doubles as its
    // default. Any nonzero integer reads as true.
    if (Preferences::Has(key)) {
        value = Preferences::GetInt(key) != 0;
    }
    return value;
}

int LoadInt(int& value, std::string_view key) {
    if (Preferences::Has(key)) {
        value = Preferences::GetInt(key, value);
    }
    return value;
}

float LoadFloat(float& value, std::string_view key) {
    // The store keeps texts and integers, so a float is kept as the text that reads back exactly.
    if (Preferences::Has(key)) {
        // A text that does not parse keeps the current value, just as a missing key does.
        value = ParseFloat(Preferences::GetString(key)).value_or(value);
    }
    return value;
}

std::string LoadString(std::string& value, std::string_view key) {
    if (Preferences::Has(key)) {
        value = Preferences::GetString(key, value);
    }
    return value;
}

void SaveBool(bool value, std::string_view key) {
    Preferences::SetInt(key, value ? 1 : 0);
}

void SaveInt(int value, std::string_view key) {
    Preferences::SetInt(key, value);
}

void SaveFloat(float value, std::string_view key) {
    // With "{}" fmt writes the shortest text that parses back to the same float, so 0.1f becomes
    // "0.1". A fixed number of decimals could change the value between runs.
    Preferences::SetString(key, fmt::format("{}", value));
}

void SaveString(const std::string& value, std::string_view key) {
    Preferences::SetString(key, value);
}

namespace {

template <class T>
void Load(T& value, std::string_view key) {
    // The branches have to be if constexpr: LoadBool cannot bind to an int&, so the ones not taken
    // must be dropped for each T. Whatever is not bool, int or float falls through to the string
    // branch, so a new switch type needs its own branch here and in Save.
    if constexpr (std::is_same_v<T, bool>) {
        LoadBool(value, key);
    } else if constexpr (std::is_same_v<T, int>) {
        LoadInt(value, key);
    } else if constexpr (std::is_same_v<T, float>) {
        LoadFloat(value, key);
    } else {
        LoadString(value, key);
    }
}

template <class T>
void Save(const T& value, std::string_view key) {
    if constexpr (std::is_same_v<T, bool>) {
        SaveBool(value, key);
    } else if constexpr (std::is_same_v<T, int>) {
        SaveInt(value, key);
    } else if constexpr (std::is_same_v<T, float>) {
        SaveFloat(value, key);
    } else {
        SaveString(value, key);
    }
}

template <class T>
T Get(T& value, bool& loaded, std::string_view key) {
    if (!loaded) {
        Load(value, key);
        // Set even when the store has no such key, so an absent key is looked up once and not on
        // each read.
        loaded = true;
    }
    return value;
}

template <class T>
void Set(T& value, bool& loaded, const T& newValue, std::string_view key) {
    // The comparison below needs the stored value. Take an initial 45 with 60 in the store:
    // without this load, setting 45 on an untouched switch would look like no change, nothing
    // would be written, and the next read would bring back 60.
    Get(value, loaded, key);
    if (newValue != value) {
        value = newValue;
        Save(newValue, key);
    }
}

} // namespace

bool SmartGet(bool& value, bool& loaded, std::string_view key) {
    return Get(value, loaded, key);
}
int SmartGet(int& value, bool& loaded, std::string_view key) {
    return Get(value, loaded, key);
}
float SmartGet(float& value, bool& loaded, std::string_view key) {
    return Get(value, loaded, key);
}
std::string SmartGet(std::string& value, bool& loaded, std::string_view key) {
    return Get(value, loaded, key);
}

void SmartSet(bool& value, bool& loaded, bool newValue, std::string_view key) {
    Set(value, loaded, newValue, key);
}
void SmartSet(int& value, bool& loaded, int newValue, std::string_view key) {
    Set(value, loaded, newValue, key);
}
void SmartSet(float& value, bool& loaded, float newValue, std::string_view key) {
    Set(value, loaded, newValue, key);
}
void SmartSet(std::string& value, bool& loaded, const std::string& newValue, std::string_view key) {
    Set(value, loaded, newValue, key);
}

} // namespace DebugFlagsUtil

namespace {

// Until loaded is true, value is just the initial value and may differ from what the store holds,
// so read it through SmartGet.
template <class T>
struct Switch {
    T value;
    bool loaded = false;
};

/// Every switch at its initial value until it is first touched.
struct DebugFlagsState : Service {
    // These initial values appear again as the last argument of the macro lines below. Keep each
    // pair equal, or a reset switch would differ from one that was never touched.
    Switch<int> waitFramesBeforeAllIdle{45};
    Switch<bool> waitUntilAllIdle{false};
    Switch<int> waitFramesAfterAllIdle{0};
    Switch<bool> dummyErrorOnDownloadAll{false};
    Switch<bool> assetBundleLoadManager{false};
    Switch<bool> onSetAIType{true};
    Switch<bool> showBattleTopUIScroller{false};
    Switch<bool> showBattleBottomUIScroller{false};
};

} // namespace

// Defines the five functions that the header declares for a switch. The key is built from path and
// Name, so WaitUntilAllIdle is stored under "DebugFlags.AI.AutoPlay.WaitUntilAllIdle", and
// renaming either part orphans values already stored. A reset goes through the setter: it stores
// the reset value instead of removing the key, and writes nothing if the switch already holds that
// value.
#define DREVAN_DEBUG_FLAG(Group, path, Type, Name, member, resetValue)                                                 \
    Type DebugFlags::Group::Name() {                                                                                   \
        auto& flag = GetService<DebugFlagsState>().member;                                                             \
        return DebugFlagsUtil::SmartGet(flag.value, flag.loaded, "DebugFlags." path "." #Name);                        \
    }                                                                                                                  \
    void DebugFlags::Group::Name(Type value) {                                                                         \
        auto& flag = GetService<DebugFlagsState>().member;                                                             \
        DebugFlagsUtil::SmartSet(flag.value, flag.loaded, value, "DebugFlags." path "." #Name);                        \
    }                                                                                                                  \
    Type DebugFlags::Group::Name##_GetResetValue() {                                                                   \
        return resetValue;                                                                                             \
    }                                                                                                                  \
    void DebugFlags::Group::Name##_Reset() {                                                                           \
        Name(Name##_GetResetValue());                                                                                  \
    }                                                                                                                  \
    bool DebugFlags::Group::_##Name##_Loaded() {                                                                       \
        return GetService<DebugFlagsState>().member.loaded;                                                            \
    }

// The path is given apart from the group because keys use dots where the C++ name uses "::".
DREVAN_DEBUG_FLAG(AI::AutoPlay, "AI.AutoPlay", int, WaitFramesBeforeAllIdle, waitFramesBeforeAllIdle, 45)
DREVAN_DEBUG_FLAG(AI::AutoPlay, "AI.AutoPlay", bool, WaitUntilAllIdle, waitUntilAllIdle, false)
DREVAN_DEBUG_FLAG(AI::AutoPlay, "AI.AutoPlay", int, WaitFramesAfterAllIdle, waitFramesAfterAllIdle, 0)
DREVAN_DEBUG_FLAG(AssetBundle, "AssetBundle", bool, DummyErrorOnDownloadAll, dummyErrorOnDownloadAll, false)
DREVAN_DEBUG_FLAG(GUI, "GUI", bool, AssetBundleLoadManager, assetBundleLoadManager, false)
DREVAN_DEBUG_FLAG(LogFilter::AI, "LogFilter.AI", bool, OnSetAIType, onSetAIType, true)
DREVAN_DEBUG_FLAG(UIVFX, "UIVFX", bool, ShowBattleTopUIScroller, showBattleTopUIScroller, false)
DREVAN_DEBUG_FLAG(UIVFX, "UIVFX", bool, ShowBattleBottomUIScroller, showBattleBottomUIScroller, false)

#undef DREVAN_DEBUG_FLAG

} // namespace drevan

#endif
