#pragma once

#include "engine/core/asset.h"
#include "engine/core/schema.h"
#include "units/enums/reaction_level.h"

namespace drevan {

/// The steps of a combo of normal attacks, for units with that many action points.
struct ComboParam {
    int apCount = 0;
    std::vector<int> comboAttackMotion;
    std::vector<ReactionLevel> comboReactionMotion;

    RECORD(ComboParam);
};

/// The document "CharaSettingParam": the combos of units whose resource row has none of its own.
struct CharaSettingParamAsset {
    std::vector<ComboParam> comboParam;

    /// The row for `ap`, else the last or the first. Throws when there are no rows.
    const ComboParam& GetComboParam(int ap) const;

    RECORD(CharaSettingParamAsset);
};

/// The same as a data asset, for editing.
struct CharaSettingParam : Asset {
    using ReactionLevel = drevan::ReactionLevel;

    CharaSettingParamAsset charaSettingParamAsset;

    const CharaSettingParamAsset& CharaSettingParamAssets() const { return charaSettingParamAsset; }
    RECORD(CharaSettingParam);
};

} // namespace drevan
