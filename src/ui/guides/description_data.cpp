/*
 * Registers the fields of the guide records with the schema and answers two filter questions about
 * a record: whether it belongs to a page, and whether a distribution may show it.
 */
#include "ui/guides/description_data.h"

#include "ui/pages/transit_mode.h"

#include <algorithm>

namespace drevan {

SCHEMA(DescriptionDisplayPageData::DescriptionTriggerData, FIELDS(trigger, value));
SCHEMA(DescriptionDisplayPageData, FIELDS(transitModeList, desctiptionTrigger, isSequence));
SCHEMA(DescriptionDisplayTextData, FIELDS(titleLangId, textLangId));
SCHEMA(DescriptionDisplayData,
       FIELDS(enabled, id, functionId, tutorialId, sequenceId, playGroupId, openCheckType, isSkip, categoryLangId,
              playableDomestic, playableInternational, pageData, textData));
SCHEMA(DescriptionDisplayAsset, FIELDS(list));

// A record with an empty list matches no page at all.
bool DescriptionDisplayData::isTransitMode(TransitMode transitMode) const {
    return std::ranges::find(pageData.transitModeList, transitMode) != pageData.transitModeList.end();
}

// Each distribution looks at its own flag only: with `playableDomestic` false and
// `playableInternational` true, `Domestic` gives false and `International` true. A value other
// than these two gives false whatever the flags.
bool DescriptionDisplayData::IsDistribution(LocalizedDefine::DistributionId distribution) const {
    using enum LocalizedDefine::DistributionId;
    return (distribution == International && playableInternational) || (distribution == Domestic && playableDomestic);
}

} // namespace drevan
