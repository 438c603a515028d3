#pragma once

#include "engine/core/enum.h"

namespace drevan {

/// Cue ids in "QV_BGM". Battles and stories may name others by number.
ENUM(BgmId, None = -1, BGM_TIT_01, BGM_HOM_01, BGM_HOM_02, BGM_BAT_01, BGM_BAT_02, BGM_BAT_03, BGM_BAT_04,
     BGM_BAT_06 = 8, BGM_RES_01 = 12, BGM_EVE_01, BGM_EVE_02, BGM_EVE_03, BGM_GAS_01, BGM_kutiku_BAT_C,
     BGM_kutiku_BAT_G, BGM_HOM_03 = 22, BGM_BAT_20 = 20, BGM_BAT_21, BGM_INV_DREVAN = 23, BGM_INV_HUMAN,
     BGM_AREAFIGHT_DREVAN, BGM_AREAFIGHT_HUMAN, BattleNormal = BGM_BAT_01, BattleBoss = BGM_BAT_03,
     BattlePvP = BGM_BAT_06);

/// Cue ids in "QV_SE": common, menu, battle and invasion effects.
ENUM(SeId, None = -1, SE_COM_01 = 0, SE_COM_02, SE_COM_03, SE_COM_04, SE_COM_05, SE_COM_06, SE_HOM_07 = 6, SE_HOM_08,
     SE_HOM_09, SE_HOM_10, SE_HOM_11, SE_HOM_12, SE_HOM_13, SE_HOM_14, SE_HOM_15, SE_HOM_16, SE_HOM_17, SE_HOM_18,
     SE_HOM_19, SE_HOM_20, SE_HOM_21, SE_HOM_22, SE_HOM_23, SE_HOM_24 = 78, SE_HOM_25, SE_HOM_26, SE_HOM_27,
     SE_BAT_01 = 23, SE_BAT_02, SE_BAT_03, SE_BAT_04, SE_BAT_05, SE_BAT_06, SE_BAT_07, SE_BAT_08, SE_BAT_09, SE_BAT_10,
     SE_BAT_11, SE_BAT_12, SE_BAT_13, SE_BAT_14, SE_BAT_15, SE_BAT_16, SE_BAT_17, SE_BAT_18, SE_BAT_19, SE_BAT_20,
     SE_BAT_21, SE_BAT_22, SE_BAT_23, SE_BAT_24, SE_BAT_25, SE_BAT_26, SE_BAT_27, SE_BAT_28, SE_BAT_29, SE_BAT_30,
     SE_BAT_31, SE_BAT_32, SE_BAT_33, SE_BAT_34, SE_BAT_35, SE_BAT_36, SE_BAT_37, SE_BAT_38, SE_BAT_39, SE_BAT_40,
     SE_BAT_41, SE_BAT_42, SE_BAT_43, SE_BAT_44, SE_BAT_45, SE_BAT_46, SE_BAT_47, SE_BAT_48, SE_BAT_49, SE_BAT_50,
     SE_BAT_51, SE_BAT_52, SE_BAT_53, SE_BAT_54, SE_BAT_62 = 85, SE_BAT_63, SE_INV_01 = 87, SE_INV_02, SE_INV_03,
     SE_INV_04, SE_INV_05, SE_INV_06, SE_INV_07, SE_INV_08, ClickAttackButton = 46, ClickEndTurnButton = 0,
     ClickAutoPlay = 0, ChangeTargetCursor = 0, ClickTotalDamageButton = 0);

inline constexpr SeId kSeResultCountUp{82};
inline constexpr SeId kSeResultLevelUp{83};

/// Cue ids in "QV_JINGLE".
ENUM(JingleInfoId, BuildUpSuccess, BuildUpGoodSuccess, GashaNoraml, GashaRare, GashaSuperRare, BattleWin, BattleDefeat,
     BattleStart);

/// Both the ids and the names of the cues in a unit's voice sheet.
ENUM(VoiceCueId, None = -1, attack, attack_s, damage, damage_s, skill_1, skill_2, skill_3, skill_4, skill_5, skill_6,
     skill_7, skill_8, dead, start, win, shift, emotion_1, emotion_2, emotion_3, emotion_4, emotion_5, login, cs1);

/// Bases of the info ids that keep the users of one voice sheet apart. A unit uses its master id.
ENUM(VoiceInfoId, Debug = 0, InvasionJoin = 10000, Story = 10000000);

namespace SoundKey {

inline constexpr const char* TITLE_CALL = "QV_VO_TITLE";

} // namespace SoundKey

} // namespace drevan
