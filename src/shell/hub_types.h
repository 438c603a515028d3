/*
 * Declares the names that the hub's headers need, without their definitions. A header that
 * includes this can use the classes through pointers, references and std::shared_ptr, while a
 * source file that reaches into one must include its real header. This keeps a change in one
 * feature's header from rebuilding whatever includes the hub.
 */
#pragma once

// What the hub holds and hands out. It names nearly every feature, so it includes none of them.
namespace drevan {

// A scoped enum declared without a base has int beneath it, so its size is known here and it can
// be held by value. The full definition must keep that same underlying type.
enum class ItemKind;
enum class PartyMode;
enum class TransitMode;

// These types are incomplete here: holding one by value, deriving from it or calling its members
// does not compile until its header is included.
class AIDataManager;
class AbilityInfo;
class AnimationManager;
class AreaFightDataInfo;
class AreaFightMasterHolder;
class AreaFightPartyData;
class AssetBundleLoadManager;
class AsyncThreadHelpLoader;
class BannerUtill;
class BaseModelHeight;
class BattleClearData;
class BattleInfo;
class BattleParam;
class CampaignData;
class CharaParam;
class CharaResource;
class CircleLoading;
class DataManager;
class DescriptionManager;
class FacebookManager;
class FooterMessageData;
class GachaItem;
class GameManager;
class GameParams;
class GashaInfo;
class GashaPickup;
class HomeData;
class HomeInfo;
class IOnDemand;
class Image;
class InvResInvasion;
class InvasionInfo;
class ItemData;
class MasterDataHolder;
class ModelManager;
class MotionScript;
class MotionScriptLoader;
class Notification;
class PartyData;
class PlayerData;
class PlayerUnitInfo;
class PortraitAssetHolder;
class PvPDataInfo;
class PvPMasterHolder;
class QuestData;
class QuestMasterHolder;
class RaidDataInfo;
class RawImage;
class Responce_quest_sneak;
class Responce_raidquest_sneak;
class Response_areafight_getdata;
class Response_areafight_startBattle;
class Response_home_login;
class Response_invasion_sneak;
class Response_login_startup;
class Response_pvp_startbattle;
class ReviewManager;
class ShopButtonAndCampaign;
class ShopCampaign;
class SoundManager;
class SpecialEffectViewManager;
class Sprite;
class StoryManager;
class Texture;
class TipsController;
class TutorialManager;
class UIAtlasStorageManager;
class UIVFXManager;
class UpdateNotice;
class UserData;

} // namespace drevan
