#pragma once

#include "data/text/localized_define.h"
#include "engine/core/schema.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

/// Where and when a guide pop-up may appear.
struct DescriptionDisplayPageData {
    NESTED_ENUM(DescriptionTrigger, None, AppVer, QuestId, InvasionStatus, PvPStatus);

    struct DescriptionTriggerData {
        DescriptionTrigger trigger = DescriptionTrigger::None;
        std::string value;
        RECORD(DescriptionTriggerData);
    };

    /// Sequence pop-ups with equal lists belong to one sequence.
    std::vector<TransitMode> transitModeList;
    DescriptionTriggerData desctiptionTrigger;
    bool isSequence = false;

    RECORD(DescriptionDisplayPageData);
};

/// The text keys of one page of the description dialog.
struct DescriptionDisplayTextData {
    std::string titleLangId;
    std::string textLangId;
    RECORD(DescriptionDisplayTextData);
};

/// One guide pop-up: a few pages of text, or a short tutorial.
struct DescriptionDisplayData {
    NESTED_ENUM(FunctionId, Description, Tutorial, Max);
    NESTED_ENUM(OpenCheckType, None, Raid, Pvp, AreaFight);
    static constexpr int SINGLE_PLAY_ID = 0;

    bool isTransitMode(TransitMode transitMode) const;
    bool IsDistribution(LocalizedDefine::DistributionId distribution) const;
    bool IsSequence() const { return pageData.isSequence; }
    bool IsSkip() const { return IsSequence() && isSkip; }
    bool IsPlayGroup() const { return playGroupId != SINGLE_PLAY_ID; }

    bool enabled = true;
    int id = 0;
    FunctionId functionId = FunctionId::Description;
    /// -1 for pages of text; otherwise the number of the tutorial asset to play.
    int tutorialId = -1;
    int sequenceId = 1;
    /// The player is asked once about a group, and skips all of it.
    int playGroupId = SINGLE_PLAY_ID;
    /// The event that must be open.
    OpenCheckType openCheckType = OpenCheckType::None;
    /// The player is asked first.
    bool isSkip = false;
    std::string categoryLangId;
    bool playableDomestic = true;
    bool playableInternational = true;
    DescriptionDisplayPageData pageData;
    std::vector<DescriptionDisplayTextData> textData;

    RECORD(DescriptionDisplayData);
};

struct DescriptionDisplayAsset : Asset {
    /// Of two that are due, the earlier comes first.
    std::vector<DescriptionDisplayData> list;
    RECORD(DescriptionDisplayAsset);
};

} // namespace drevan
