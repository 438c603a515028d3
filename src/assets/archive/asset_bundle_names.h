/*
 * Holds the fixed parts of archive and asset names, which loaders join and fill in at run time.
 * The entries come in several shapes: whole names, prefixes that need a last part, last parts
 * alone, and patterns with a slot. A name with a language slot has to pass a step such as
 * `AssetBundleLoadManager::BatchingABNLanguage` before it can be loaded. The model prefixes and
 * dispatch results are read by index, so their order carries meaning. The functions at the end
 * join a text picture's prefix and last part, and leave a language slot open.
 */
#pragma once

#include <array>
#include <string>

/// The names of archives. One that ends in "/" is a prefix, and "{0}" stands for the language folder.
namespace drevan::AssetBundleNames {

using Name = const char*;

// Tables, language and manifest.
inline constexpr Name TableABN = "table";
inline constexpr Name LanguageFolder = "language/";
inline constexpr Name DistributionFolder = "distribution/";
inline constexpr Name LanguageABNFolder = "language/{0}/";
inline constexpr Name StringABN = "language/{0}/string/stringtable";
// A whole archive name, in spite of the constant's name, and the default of
// `AssetBundleManager::Initialize`. The manifest's text asset is looked up by the last part,
// "assetlist", so a change to the end of the path changes the asset too.
inline constexpr Name AssetListABNFolder = "manifest/assetlist";
inline constexpr Name TextureIDListABN = "idlist";
inline constexpr Name AIDataABN = "aidata";
// The same text as `TextureIDListABN`, but a separate constant, so a change to one does not reach
// the other.
inline constexpr Name AIIDABN = "idlist";
inline constexpr Name PvPABN = "pvp";
inline constexpr Name TutorialABN = "tutorial";
inline constexpr Name DescriptionDiplayABN = "descriptiondata";
inline constexpr Name HelpABN = "help";
inline constexpr Name SoundABNPrefix = "sound/";
inline constexpr Name BodyPartMappingABN = "bodypartmappings";

// Motion, scenes and stages.
inline constexpr Name MotionAnimConABN = "motion/animatorcontroller";
// Mind the capitals: `LoadDocument` lowers the archive name but leaves the asset name as written,
// and `Fetch` lowers neither.
inline constexpr Name MotionAnimConCharaABN = "charaAnimatorController";
inline constexpr Name MotionAnimCon3DViewerABN = "3dViewAnimatorController";
inline constexpr Name MotionABNPrefix = "motion/";
inline constexpr Name MotionScriptABN = "motionscript";
inline constexpr Name BGABNPrefix = "bg/";
inline constexpr Name SkyboxABNPrefix = "skybox/";
inline constexpr Name SkyboxTemplateABN = "skybox/prefab";
inline constexpr Name AFMapInfoABN = "areafightmapinfo";
inline constexpr Name AFMapBgInfoABN = "areafightmapbg";
inline constexpr Name AFMapBgABNPrefix = "texture/areafightbg/";
inline constexpr Name AFMapGridABNPrefix = "texture/areafightmapgrid/";
inline constexpr Name CutsceneABNPrefix = "cutscene/";
inline constexpr Name StorydataABNPrefix = "storydata/";

// Effects.
inline constexpr Name EffectBattleCommonABN = "effect/battle/battlecommon";
inline constexpr Name EffectBattleUniqueABN = "effect/battle/battleunique";
inline constexpr Name EffectBattleUILanguageABN = "language/{0}/effect/battleui";
inline constexpr Name EffectBattleTemplateABN = "effect/battleprefab";
inline constexpr Name EffectBattleUIABN = "effect/battleui";
inline constexpr Name EffectBattleBGABN = "effect/bg/bgcommon";
// This slot takes a number, not the language: 12 gives "effect/bg/0012". The language step would
// put the folder's name into the same slot.
inline constexpr Name EffectBattleBGPrefix = "effect/bg/{0:D4}";
inline constexpr Name EffectHomeABN = "effect/home";
inline constexpr Name EffectHomeUIABN = "effect/homeui";
inline constexpr Name EffectHomeUILanguageABN = "language/{0}/effect/home";
inline constexpr Name EffectWeaponABN = "effect/weapon";
inline constexpr Name EffectInvasionUIABN = "effect/occupation";
inline constexpr Name EffectAreaEffectABN = "effect/areafight";
inline constexpr Name EffectWeather = "Effect_weather";
inline constexpr Name EffectBattleUIVFXABN = "uivfx";

// Textures.
inline constexpr Name TextureCommonABN = "texture/common";
inline constexpr Name TextureBuildupEffectABN = "texture/home/buildupeffects";
inline constexpr Name TextureUnitSelectDelABN = "texture/unitselectdel";
inline constexpr Name TextureTitleABN = "texture/title";
inline constexpr Name TextureChara2dABNPrefix = "texture/chara2d/";
inline constexpr Name TextureAttachmentABN = "texture/attachment";
inline constexpr Name TextureFaceiconABN = "texture/faceicon";
inline constexpr Name TextureListfaceABN = "texture/listface";
inline constexpr Name TextureWeaponiconABN = "texture/weaponicon";
inline constexpr Name TextureHomeBGABNPrefix = "texture/homebg/";
// Needs two steps: the language is filled in, then the picture's name is added. `LoadTextureHelp`
// does both.
inline constexpr Name TextureHelpABNPrefix = "language/{0}/texture/help/";
inline constexpr Name TextureQuestportraitABN = "texture/questportrait";
inline constexpr Name TextureEquipMaterialABN = "texture/equipmaterialicon";
inline constexpr Name TextureStoryBGABNPrefix = "texture/storybg/";
inline constexpr Name TextureStoryPortraitsABNPrefix = "texture/storyportraits/";
inline constexpr Name TextureNavigationABN = "texture/navigation";
// A prefix that does not end in a slash: the digits follow directly, as in "navi0012".
// `LoadNavigationChara` puts `TextureNavigationABN` and a slash before it for the archive.
inline constexpr Name TextureNavigationABNPrefix = "navi";
inline constexpr Name TextureHomeAvatarABN = "texture/home/avatarsetting";
inline constexpr Name TextureHomeDialogABN = "texture/home/dialog";
inline constexpr Name TextureHomeFriendABN = "texture/home/friend";
inline constexpr Name TextureHomeGashaProductionABN = "texture/home/gashaproduction";
inline constexpr Name TextureHomeGashaTopABN = "texture/home/gashatop";
inline constexpr Name TextureHomeCommonABN = "texture/home/homecommon";
inline constexpr Name TextureHomeMenuABN = "texture/home/menu";
inline constexpr Name TextureHomePVPABN = "texture/home/pvp";
inline constexpr Name TextureHomeQuestABN = "texture/home/quest";
inline constexpr Name TextureHomeShopABN = "texture/home/shop";
inline constexpr Name TextureHomeTeamABN = "texture/home/team";
inline constexpr Name TextureBattleABN = "texture/battle";
inline constexpr Name TextureItemABN = "language/{0}/texture/item/itematlas";
// Differs in case from the last part of `TextureItemABN`, so cutting the name out of that path
// would not give this one.
inline constexpr Name TextureItemAtlas = "ItemAtlas";
inline constexpr Name TextureGashaABN = "texture/gasha/gashaprotex_01atlas";
inline constexpr Name TextureGashaAtlas = "GashaProTex_01Atlas";
inline constexpr Name TextureBattleProductionABN = "texture/battle/production";
inline constexpr Name TextureCharaIconsABN = "icons/charaicon";
inline constexpr Name ProductionsBattleABNPrefix = "2dproduction/battle/";
inline constexpr Name ProductionsHomeABN = "2dproduction/home";

// Text pictures.
inline constexpr Name PrefixTextTextureABN = "language/{0}/texture/text/";
// Has no language slot, unlike `PrefixTextTextureABN`, so a name built on it needs no language
// step.
inline constexpr Name PrefixTextTextureABNShort = "texture/text/";
// These four are last parts and need one of the two prefixes above. Their numbers do not follow
// the dispatch result: result 0 uses 03, and result 1 uses 01.
inline constexpr Name TextSuccessABN = "invasion_text_01";
inline constexpr Name TextMegaSuccessABN = "invasion_text_02";
inline constexpr Name TextFailureABN = "invasion_text_03";
inline constexpr Name TextPerfectSuccessABN = "invasion_text_04";
inline constexpr Name TextRaidCutInJestwoodABN = "texture/text/ef_raid_jestwood_text";
inline constexpr Name TextRaidCutInCommonABN = "texture/text/ef_raid_text";
// Already holds the folder and the slot, so no prefix may be added. `LoadTextureText` takes a name
// of this shape as it stands and looks for the asset "buildup_text_01".
inline constexpr Name TextBuildupSuccessABN = "language/{0}/texture/text/buildup_text_01";
inline constexpr Name TextBuildupGoodSuccessABN = "language/{0}/texture/text/buildup_text_02";
inline constexpr Name TextBuildupPerfectSuccessABN = "language/{0}/texture/text/buildup_text_03";
inline constexpr Name TextOpenAbilityABN = "language/{0}/texture/text/buildup_text_04";
inline constexpr Name TextLimitBreakABN = "language/{0}/texture/text/buildup_text_06";
inline constexpr Name TextBuildupFinishABN = "language/{0}/texture/text/buildup_text_07";
inline constexpr Name TextProficiencyABN = "language/{0}/texture/text/buildup_text_08";
inline constexpr Name TextMaxProficiencyABN = "language/{0}/texture/text/buildup_text_09";
inline constexpr Name TextGotLaboMaterialABN = "language/{0}/texture/text/buildup_text_10";
inline constexpr Name TextGashaEvent = "language/{0}/texture/text/gasha_text_01";
inline constexpr Name TextGashaSpecial = "language/{0}/texture/text/gasha_text_02";
// A last part whose slot takes a number, not the language: 3 gives "logo_palewick_03".
inline constexpr Name TextStoryLogo = "logo_palewick_{0:D2}";
inline constexpr Name TextRankingNum_1 = "language/{0}/texture/text/ranking_1";
inline constexpr Name TextRankingNum_2 = "language/{0}/texture/text/ranking_2";
inline constexpr Name TextRankingNum_3 = "language/{0}/texture/text/ranking_3";
inline constexpr Name TextAFResultVictoryABN = "invasion_text_victory";
inline constexpr Name TextAFResultDefeatABN = "invasion_text_defeat";

// Models.
enum class ModelType { Chara, Weapon, DropItem, Max };
// Indexed by `ModelType`, so the order must match the enum: DropItem is 2 and gives "dropitem/".
// `Max` is 3, the count, and no valid index.
inline constexpr std::array<Name, 3> ModelABNPrefix = {"chara/", "weapon/", "dropitem/"};
inline constexpr Name CharaModelABNPrefix = ModelABNPrefix[0];
inline constexpr Name WeaponModelABNPrefix = ModelABNPrefix[1];
inline constexpr Name DropitemModelABNPrefix = ModelABNPrefix[2];

inline constexpr Name DistributionABNPrefix = "distribution/international/";

/// By the result of a dispatch; there is no result 3.
inline constexpr std::array<Name, 5> OrderResultNameList = {TextFailureABN, TextSuccessABN, TextMegaSuccessABN, "",
                                                            TextPerfectSuccessABN};

/// These throw for a result outside 0 to 4.
inline std::string GetOrderResultTextureName(int result) {
    // Result 4 gives "language/{0}/texture/text/invasion_text_04", with the slot still open for
    // the language step. Result 3 gives the bare prefix, which names no picture. A negative result
    // turns into a huge index, so `at` throws for it too.
    return std::string(PrefixTextTextureABN) + OrderResultNameList.at(result);
}
inline std::string GetOrderResultTextureNameShort(int result) {
    // Complete without the language step: result 0 gives "texture/text/invasion_text_03".
    return std::string(PrefixTextTextureABNShort) + OrderResultNameList.at(result);
}

inline std::string GetAreaFightResultRankName(bool isWin) {
    // Uses the short prefix, so a win gives "texture/text/invasion_text_victory" in every
    // language.
    return std::string(PrefixTextTextureABNShort) + (isWin ? TextAFResultVictoryABN : TextAFResultDefeatABN);
}

} // namespace drevan::AssetBundleNames
