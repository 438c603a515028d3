// Turns the text of an AI pattern (docs/battle-data.md) into its asset and its lines of the id list.

#include "battle/codec/ai_pattern.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "pack/text.h"

namespace drevan::pack {
namespace {

using namespace AIPattern;
using Words = std::vector<std::string>;

// The constructor reads the whole text, and afterwards ids and pattern hold the result. Reading
// keeps one piece of context, the state added last, which action and next lines attach to.
class PatternReader {
public:
    // Two passes: the first collects the state names, so that a next line can point to a state
    // further down; the second builds the states.
    explicit PatternReader(Job& job) : _job(job) {
        std::vector<Words> lines;
        for (const std::string& line : Split(job.text(), '\n')) {
            // Without a hash, find gives npos and substr keeps the whole line.
            const Words& words = lines.emplace_back(SplitWords(line.substr(0, line.find('#'))));
            if (words.size() > 1 && words[0] == "state") {
                _stateNames.push_back(words[1]);
            }
        }
        // Blank and comment lines are counted too, so that _line matches the source. After the
        // loop it rests on the last line, which is where the checks on the whole pattern are
        // reported.
        for (const Words& words : lines) {
            ++_line;
            if (!words.empty()) {
                ReadLine(words[0], {words.begin() + 1, words.end()});
            }
        }
        Require(!ids.empty(), "a pattern needs an id");
        Require(std::ranges::count(states(), StateType::Init, &AIPatternDataList::m_StateType) == 1,
                "a pattern needs one Init state");
        // The pattern carries the first id; the others reach it through the id list.
        pattern.m_id = ids.front();
    }

    std::vector<int> ids;
    AIPatternList pattern;

private:
    std::vector<AIPatternDataList>& states() { return pattern.m_AIPatternList; }

    // Callers dereference an optional straight after this, so they rely on Fail not returning.
    void Require(bool holds, std::string_view message) const {
        if (!holds) {
            _job.Fail(_line, message);
        }
    }

    // Negative numbers are refused, and callers that store into a narrow field pass its limit as
    // max, so that the value fits.
    int Number(std::string_view text, int max = INT_MAX) const {
        const std::optional<int> number = ParseInt(text);
        Require(number && *number >= 0 && *number <= max, fmt::format("\"{}\" is not a number up to {}", text, max));
        return *number;
    }

    /// "2" or "1-3".
    std::pair<int, int> Range(std::string_view text, int max) const {
        // Without a dash, front and back are the same element, so 2 gives the pair 2, 2.
        const Words ends = Split(text, '-');
        return {Number(ends.front(), max), Number(ends.back(), max)};
    }

    template <class E>
    E Named(std::string_view name) const {
        const std::optional<E> value = ParseEnum<E>(name);
        Require(value.has_value(), fmt::format("\"{}\" is not a {}", name, EnumTableOf<E>().name()));
        return *value;
    }

    // Ids are places in the order of the state lines, counted from 1: the second state gets 2.
    // Moving a state therefore renumbers it. An unknown name and one used twice both fail here.
    int StateId(const std::string& name) const {
        Require(std::ranges::count(_stateNames, name) == 1, fmt::format("there must be one state \"{}\"", name));
        return int(std::ranges::find(_stateNames, name) - _stateNames.begin()) + 1;
    }

    // Splits at the first separator; without one, the whole word comes first and the second part
    // is empty.
    static std::pair<std::string, std::string> Cut(const std::string& word, char separator) {
        const size_t at = word.find(separator);
        return {word.substr(0, at), at == std::string::npos ? "" : word.substr(at + 1)};
    }

    void ReadLine(const std::string& keyword, const Words& words) {
        if (keyword == "id") {
            for (const std::string& word : words) {
                ids.push_back(Number(word));
            }
        } else if (keyword == "state") {
            ReadState(words);
        } else {
            // The remaining keywords extend the latest state, and back() needs one to exist.
            Require(!states().empty(), "this belongs in a state");
            if (keyword == "next") {
                // A state has one transition, so a later next line replaces an earlier one, while
                // actions add up in the order written.
                states().back().m_Transit = ReadTransit(words);
            } else {
                states().back().m_AIPattenData.push_back(ReadAction(Named<AIAction>(keyword), words));
            }
        }
    }

    void ReadState(const Words& words) {
        Require(!words.empty(), "a state needs a name");
        AIPatternDataList& state = states().emplace_back();
        // Looking up the state's own name also catches a second state with the same name.
        state.m_SeqId = StateId(words[0]);
        for (const std::string& word : std::span(words).subspan(1)) {
            if (const auto [key, value] = Cut(word, '='); key == "repeat") {
                // A single number sets both the start and the end of the repeat.
                std::tie(state.m_Repeat.m_RepeatStart, state.m_Repeat.m_RepeatEnd) = Range(value, INT16_MAX);
            } else {
                state.m_StateType = Named<StateType>(word);
            }
        }
    }

    AIPatternData ReadAction(AIAction action, const Words& words) const {
        AIPatternData sub;
        sub.m_Data.m_Action = action;
        // Written before the options are read, so that a motion option can replace the -1.
        if (action == AIAction::Skill) {
            sub.m_Data.m_ComParam.Write(ActionData::motionIndex, -1);
        }
        for (const std::string& word : words) {
            const auto [key, value] = Cut(word, '=');
            if (key == "weight") {
                sub.m_SelectType.m_Select = uint8_t(Number(value, UINT8_MAX));
            } else if (key == "wait") {
                std::tie(sub.m_Data.m_WaitFrameMin, sub.m_Data.m_WaitFrameMax) = Range(value, UINT16_MAX);
            } else if (key == "target") {
                const auto [rule, number] = Cut(value, ':');
                // The number after the colon may be left out and is then 0.
                sub.m_Type = {Named<TargetRule>(rule), {number.empty() ? 0 : Number(number)}};
            } else if (key == "hits" && action == AIAction::NormalAttack) {
                const auto [fewest, most] = Range(value, UINT8_MAX);
                sub.m_Data.m_ComParam.Write(ActionData::attackCountMin, fewest);
                sub.m_Data.m_ComParam.Write(ActionData::attackCountMax, most);
            } else {
                // ReadSkillOption runs inside the check and writes as it goes. The test on the
                // action comes first, so other actions never reach it, and hits on a skill ends
                // here as an unknown option.
                Require(action == AIAction::Skill && ReadSkillOption(key, value, sub.m_Data.m_ComParam),
                        fmt::format("{} has no option \"{}\"", EnumName(action), key));
            }
        }
        return sub;
    }

    // Returns false for a key it does not know and leaves the error to the caller, which can name
    // the action.
    bool ReadSkillOption(const std::string& key, const std::string& value, ActionData& data) const {
        if (key == "ids") {
            int number = 0;
            for (const std::string& id : Split(value, ',')) {
                // The first id has a field of its own and the rest go to multiSkillId from 1 on,
                // so kMultiSkillCount + 1 ids fit. For 5,6 skillId gets 5 and multiSkillId(1) gets
                // 6.
                Require(number <= ActionData::kMultiSkillCount, "too many skills");
                data.Write(number == 0 ? ActionData::skillId : ActionData::multiSkillId(number), Number(id));
                ++number;
            }
        } else if (key == "uses") {
            data.Write(ActionData::maxUse, Number(value, INT8_MAX));
        } else if (key == "motion") {
            data.Write(ActionData::motionIndex, int(Named<AISkill::MotionIndex>(value)));
        } else if (key == "free") {
            data.Write(ActionData::spType, int(AISkill::SpComsumption::UseAlways));
        } else {
            return false;
        }
        return true;
    }

    // A lone word is the state to go to. Otherwise the first word is the type, and the rest are a
    // team filter, a comparison, or branches of the form test:state.
    AIPatternTransit ReadTransit(const Words& words) const {
        Require(!words.empty(), "next needs a state");
        if (words.size() == 1) {
            return {.m_Next = {{.m_Id = StateId(words[0])}}};
        }
        AIPatternTransit transit{.m_Type = Named<TransitType>(words[0])};
        for (const std::string& word : std::span(words).subspan(1)) {
            const auto [test, state] = Cut(word, ':');
            // Tried before the comparison, so a word that names both is taken as a team filter.
            if (const auto team = ParseEnum<TeamFilter>(word)) {
                transit.SetTeamFilter(*team);
            } else if (state.empty()) {
                transit.m_Comp = Named<CompType>(word);
            } else if (test == "else") {
                transit.m_Next.push_back({.m_CompType = TransitCondition::Else, .m_Id = StateId(state)});
            } else {
                // A yes-or-no answer is stored as its enum value; other tests must be numbers.
                // 2:idle stores 2 with the id of the state idle. Branches keep the order in which
                // they were written.
                const auto answer = ParseEnum<YesOrNo>(test);
                transit.m_Next.push_back({.m_Num = answer ? int(*answer) : Number(test), .m_Id = StateId(state)});
            }
        }
        return transit;
    }

    Job& _job;
    int _line = 0;
    Words _stateNames;
};

void ConvertPattern(Job& job) {
    const PatternReader reader(job);
    job.Emit(Destination::InArchive("aidata", job.name()), ".bytes", InContainer(ToJson(reader.pattern)));
    // One row for each id, all naming the same asset, so several ids can share a pattern.
    for (const int id : reader.ids) {
        job.Contribute(Destination::InArchive("idlist", "AIID_LIST"), fmt::format("{},{}\n", id, job.name()));
    }
}

void MergeIdList(const Destination& destination, const std::vector<Piece>& pieces, Output& output) {
    std::string list;
    std::set<std::string> ids;
    for (const Piece& piece : pieces) {
        // The text before the first comma is the id. Ids were printed from ints, so equal numbers
        // are equal texts. The error points at the later piece, the one whose insert failed.
        if (const std::string id = Split(piece.bytes, ',').front(); !ids.insert(id).second) {
            throw ContentError(piece.path, 0, "the AI id " + id + " is taken");
        }
        list += piece.bytes;
    }
    output.Emit(destination, ".txt", list);
}

// Both functions are reached through this object alone: ConvertPattern for texts ending in
// .pattern, and MergeIdList for the id rows they contribute.
const Converter pattern({.name = "ai", .endings = {".pattern"}, .convert = ConvertPattern, .merge = MergeIdList});

} // namespace
} // namespace drevan::pack
