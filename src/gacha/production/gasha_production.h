#pragma once

#include <array>

#include "gacha/gasha_data.h"
#include "ui/pages/transit_mode.h"
#include "ui/pages/ui_base.h"
#include "units/enums/rarity.h"

namespace drevan {

class Animator;
class CanvasGroup;
class CharaParam;
class GashaFolder;
class ItemCreate;
class Image;
class ItemInfo;
class LumoInstance;
class UiRect;
class UnitDetail;
struct MasterUnitResourceInfo;

/// The draw: an opening that hides the best rarity until the player opens it, then the results one by one in the
/// server's order. A new unit comes at full length with its name, its light and its detail; anything else turns
/// from folder to icon in a second. A tap during a reveal shows every result up to the next new unit at once.
class GashaProduction : public UIBase {
public:
    NESTED_ENUM(GashaProductStep, STEP_START, STEP_ANIM, STEP_RESULT, STEP_END, STEP_END_WAIT);
    NESTED_ENUM(GashaResultStep, START, WAIT, NEXT, USED);
    NESTED_ENUM(UnitDetailStep, CharaPreview, UnitDetail);
    NESTED_ENUM(LAYER, BACK, FRONT);
    NESTED_ENUM(GACHA_EFFECT_INDEX, NORMAL_WHITE, NORMAL_FOLDER_SHINE_GOLD, NORMAL_FOLDER_SHINE_LIGHT,
                NORMAL_CHARACTER_LIGHT, RARE_WHITE, SR_LOGO_THUNDER, FRAME_THUNDER, SR_FOLDER_SHINE_LIGHT,
                SR_CHARACTER_LIGHT, SR_GOLD_FOLDER_SHINE, SSR_WHITE, SSR_LOGO_THUNDER, SSR_CHARACTER_LIGHT,
                SSR_GOLD_FOLDER_SHINE, SSR_FOLDER_SHINE_LIGHT, MAX);

    static constexpr float APPEARANCE_TIME_MAX = 1.0f;
    static constexpr float JINGLE_STOP_TIME = 2.8f;
    static constexpr int kSlotCount = 10;
    static constexpr std::string_view ANIM_WAIT = "GashaProduct_wait";
    static constexpr std::string_view ANIM_RESULT = "GashaProduct_result";
    static constexpr std::string_view ANIM_RES_WIN = "GashaProduct_res_win";
    static constexpr std::string_view ANIM_RES_WINOUT = "GashaProduct_res_winout";
    static constexpr std::string_view kCharaParam = "GashaProductMain/character_param";

    /// Prepares a draw; the first tap then opens it.
    void SetData(int gashaCategory, std::vector<GachaItem> gashaData, Ref<UnitDetail> unitdetail,
                 Callback<void()> onFinish);

    // The flow (gasha_production.cpp).
    void nextStep();
    void gashaResultStep(bool isTouch);
    /// False once the results have run out.
    bool SetAppearance(bool addappearance);
    void ResultSkip(bool forceSkip);
    void setFolderAlpha(int index, float t, bool effect);
    void SetupUnitData(int index, UnitDetailStep step);
    void NextStepUnitDetail();
    void OnClickDetailClose();
    void GashaEndProcess();
    void GashaFinish();
    void PlayAnim(std::string_view name, int layer, float time);
    /// The opening clips end here.
    void resultStep();
    std::shared_ptr<CharaParam> getCharaParam(int gashaItemIndex) const;
    std::shared_ptr<const ItemInfo> getItemData(int gashaItemIndex) const;

    // The look and sound of it (gasha_production_presentation.cpp).
    void SetTitleSprite(int gashaCategory);
    void setupFolder();
    /// Shows every big folder's true rarity.
    void bigFolderChange();
    void setup3DCharacter(int index);
    void CharaCameraWakeup();
    Ref<LumoInstance> CallEffect(int id);
    /// For the clips, which call by name.
    void PlayEffect(int id) { CallEffect(id); }
    Ref<LumoInstance> CallEffectImpl(int id, Ref<UiRect> rect, float scale);
    static void KickTrigger(const Ref<LumoInstance>& effect, int id);
    void DeleteLumo();
    void PlaySoundSE(int id);
    void PlayJingle(int rarity, int appearanceIndex);
    static bool CheckPlayVoiceRarity(Rarity rarity) { return int(rarity) > 6; }
    /// The open and the closed picture of a result's folder, by rarity and by whether a Drevan is inside.
    static std::pair<std::string_view, std::string_view> FolderSprites(int rarity, bool drevan);
    Routine PlaySSRVoice(int appearanceIndex);
    void PlaySSRVoice(const CharaParam& unit);
    void StopSSRVoice();
    static const MasterUnitResourceInfo* GetSSRVoiceResource(const CharaParam& unit);
    static std::string GetSSRVoiceTable(const CharaParam& unit);
    /// The units of the top band, whose voices are loaded before the draw starts.
    std::vector<std::shared_ptr<CharaParam>> GetCharaParamList() const;
    void UnloadVoice();
    /// The rarity of a result and whether it is a Drevan: a unit's own, an item's row's, 1 for none.
    std::pair<int, bool> ResultRarity(int index) const;

    /// 403 and 404.
    bool isOnTransitMode(TransitMode mode) const override;
    /// The back key counts as a tap.
    void BackKeyClose() override { _isTouch = true; }
    void Close() override;

    GashaProductStep step() const { return _step; }
    GashaResultStep resultStepState() const { return _resultStep; }
    int appearanceIndex() const { return _appearanceIndex; }
    int maxRarity() const { return _maxRarity; }
    bool isResultSkip() const { return _isResultSkip; }

private:
    COMPONENT(GashaProduction, UIBase);
    void OnCreate() override;
    void OnFrame() override;
    bool IsInState(std::string_view state, float after);
    bool IsNew(int index) const;
    Ref<SceneObject> Find(std::string_view path) const;
    void ShowCharaParam(bool show);

    GashaProductStep _step = GashaProductStep::STEP_START;
    GashaResultStep _resultStep = GashaResultStep::START;
    int _appearanceIndex = -1;
    std::vector<GachaItem> _gashaItem;
    int _maxRarity = 1;
    float _timer = 0;
    bool _isResultSkip = false;
    bool _isTouch = false;
    Callback<void()> _onFinish;
    Ref<UnitDetail> _unitDetail;
    std::vector<Ref<ItemCreate>> _unitIcons;
    std::vector<Ref<GashaFolder>> _folderIcons;

    std::vector<Ref<LumoInstance>> _lumoList;
    Ref<LumoInstance> _charaLumo;
    bool _show3DCharacter = false;
    int _effectId = 0;
    std::shared_ptr<CharaParam> _playVoiceChara;

    Ref<Animator> _animator;
    Ref<ItemCreate> _iconTemplate;
    Ref<GashaFolder> _folderTemplate;
    Ref<SceneObject> _resultFolder;
    std::vector<Ref<SceneObject>> _bigFolders;
    Ref<SceneObject> _bigFolderFlash;
    Ref<Image> _inputDialogTitleImage;
    Ref<CanvasGroup> _gashaCanvas;
};

} // namespace drevan
