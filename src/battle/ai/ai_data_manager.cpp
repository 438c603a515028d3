/*
 * Fills two maps in two stages: first a text list that gives each id its asset name, then the
 * pattern of an id on that list. The list must therefore be read before a pattern is asked for, or
 * the request returns without loading. Look-ups use only the second map, so clearing the list does
 * not affect patterns that are already loaded.
 */
#include "battle/ai/ai_data_manager.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/archive/asset_bundle_names.h"
#include "battle/codec/ai_pattern.h"
#include "engine/archives/text_asset.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace drevan {

SCHEMA(AIDataManager);

using AIPattern::AIPatternList;

Routine AIDataManager::LoadAIIDList() {
    co_await AssetBundleLoadManager::LoadAsset<TextAsset>(std::string(AssetBundleNames::AIIDABN),
                                                          std::string(ID_LIST_NAME),
                                                          Bind([this](std::shared_ptr<TextAsset> list) {
                                                              if (list) {
                                                                  ReadIdList(list->bytes);
                                                              }
                                                          }));
}

void AIDataManager::ReadIdList(std::string text) {
    aiidList.clear();
    // Blanks go from the whole text, so " 12, abc" is read as "12,abc"; only the newline stays, to
    // part the lines.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\t' || c == ' '; });
    for (const std::string& line : SplitWords(text, "\n")) {
        const std::vector<std::string> fields = Split(line, ',');
        if (const std::optional<int> id = ParseInt(fields[0]); id && fields.size() > 1) {
            // The first line for an id wins, as emplace leaves an existing entry alone. Fields
            // after the second are ignored.
            aiidList.emplace(*id, fields[1]);
        } else {
            Log::Warning("{}: skipped the line \"{}\"", ID_LIST_NAME, line);
        }
    }
}

Routine AIDataManager::LoadAIData(int aiid) {
    if (!aiidList.contains(aiid) || aiDataList.contains(aiid)) {
        co_return;
    }
    // A pattern that cannot be decoded costs only its own id: the error ends here and GetAIData
    // falls back for it.
    try {
        co_await AssetBundleLoadManager::LoadObfuscatedText<AIPatternList>(
            std::string(AssetBundleNames::AIDataABN), aiidList.at(aiid),
            Bind([this, aiid](std::shared_ptr<AIPatternList> pattern) {
                if (pattern) {
                    aiDataList[aiid] = std::move(pattern);
                }
            }));
    } catch (const std::exception& error) {
        Log::Warning("AI pattern {} cannot be read: {}", aiid, error.what());
    }
}

std::shared_ptr<const AIPatternList> AIDataManager::GetAIData(int aiid) const {
    for (const int id : {aiid, 0, 1}) {
        if (const auto found = aiDataList.find(id); found != aiDataList.end()) {
            return found->second;
        }
    }
    auto plain = std::make_shared<AIPatternList>();
    plain->m_AIPatternList.push_back({.m_AIPattenData = {{}}, .m_StateType = AIPattern::StateType::Init});
    return plain;
}

} // namespace drevan
