#pragma once

#include <string>
#include <string_view>

namespace drevan {

/// The typed load, save and lazy read and write of developer switches kept in the preference store.
namespace DebugFlagsUtil {

/// Each load leaves the value as it was when the store lacks the key, and returns it.
bool LoadBool(bool& value, std::string_view key);
int LoadInt(int& value, std::string_view key);
float LoadFloat(float& value, std::string_view key);
std::string LoadString(std::string& value, std::string_view key);

// Each writes at once.
void SaveBool(bool value, std::string_view key);
void SaveInt(int value, std::string_view key);
void SaveFloat(float value, std::string_view key);
void SaveString(const std::string& value, std::string_view key);

/// Loads the stored value on the first read.
bool SmartGet(bool& value, bool& loaded, std::string_view key);
int SmartGet(int& value, bool& loaded, std::string_view key);
float SmartGet(float& value, bool& loaded, std::string_view key);
std::string SmartGet(std::string& value, bool& loaded, std::string_view key);

/// Loads first, then writes only a value that differs from the current one.
void SmartSet(bool& value, bool& loaded, bool newValue, std::string_view key);
void SmartSet(int& value, bool& loaded, int newValue, std::string_view key);
void SmartSet(float& value, bool& loaded, float newValue, std::string_view key);
void SmartSet(std::string& value, bool& loaded, const std::string& newValue, std::string_view key);

} // namespace DebugFlagsUtil

/// A developer switch: read and written through the preference store under "DebugFlags." and its group and name.
/// Its state lives as long as the engine, as every other state does.
#define DREVAN_DEBUG_FLAG(Type, Name)                                                                                  \
    Type Name();                                                                                                       \
    void Name(Type value);                                                                                             \
    Type Name##_GetResetValue();                                                                                       \
    void Name##_Reset();                                                                                               \
    /* Whether the stored value has been looked up. */                                                                 \
    bool _##Name##_Loaded();

/// The developer switches. No screen of the game reads them; a developer binds them to what they are testing.
namespace DebugFlags {
namespace AI::AutoPlay {
DREVAN_DEBUG_FLAG(int, WaitFramesBeforeAllIdle)
DREVAN_DEBUG_FLAG(bool, WaitUntilAllIdle)
DREVAN_DEBUG_FLAG(int, WaitFramesAfterAllIdle)
} // namespace AI::AutoPlay
namespace AssetBundle {
DREVAN_DEBUG_FLAG(bool, DummyErrorOnDownloadAll)
}
namespace GUI {
DREVAN_DEBUG_FLAG(bool, AssetBundleLoadManager)
}
namespace LogFilter::AI {
DREVAN_DEBUG_FLAG(bool, OnSetAIType)
}
namespace UIVFX {
DREVAN_DEBUG_FLAG(bool, ShowBattleTopUIScroller)
DREVAN_DEBUG_FLAG(bool, ShowBattleBottomUIScroller)
} // namespace UIVFX
} // namespace DebugFlags

#undef DREVAN_DEBUG_FLAG

} // namespace drevan
