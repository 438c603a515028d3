#pragma once

#include "engine/core/callback.h"
#include "engine/core/json.h"

namespace drevan {

struct BattleInfo;

/// What the records of all interrupted fights begin with.
struct ResumeRecord {
    static constexpr int MAX_USAGE = 0xFFFF;

    ResumeRecord();

    /// Whether this version of the game wrote it.
    bool CheckVersion() const;
    bool CheckCount() const { return usageCount < MAX_USAGE; }

    std::string version;
    /// How often it has been resumed.
    int usageCount = 0;
    int invasionId = 0;
    std::string token;
    std::string hash;
    std::shared_ptr<BattleInfo> battleInfo;
    RECORD(ResumeRecord);

protected:
    static std::string KeyOf(int slot, std::string_view kind);
    static bool Has(const std::string& key);
    /// Empty when it is missing or cannot be decrypted.
    static std::string Read(const std::string& key);
    static void Erase(const std::string& key);
    void Write(const std::string& key, int nowInvasionId, const Callback<std::string()>& toJson);
};

/// Each save slot keeps at most one `T`, encrypted, under a key made from `T::SAVE_KEY`.
template <class T>
struct StoredResumeRecord : ResumeRecord {
    static std::string CreateKey(int slot) { return KeyOf(slot, T::SAVE_KEY); }
    static bool IsExist(int slot) { return Has(CreateKey(slot)); }
    /// None when it is missing or cannot be read.
    static std::optional<T> Load(int slot) { return TryFromJson<T>(Read(CreateKey(slot))); }
    static void Delete(int slot) { Erase(CreateKey(slot)); }
    /// Stores nothing during the tutorial, and never fails.
    void Save(int slot, int nowInvasionId) {
        Write(CreateKey(slot), nowInvasionId, [this] { return ToJson(static_cast<const T&>(*this)); });
    }
};

} // namespace drevan
