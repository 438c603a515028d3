#pragma once

#include "assets/sound/sound_play_back_controller.h"
#include "battle/rules/chara_battle_record.h"
#include "battle/rules/quest_type.h"
#include "ui/dialogs/canvas_group_dialog.h"
#include "units/enums/player_side.h"

namespace drevan {

class BattleClearData;
class HomeUnitIcon;
class Slider;
class Text;

/// One unit of the total-damage dialog: its face, and a bar of its damage against the side's largest.
class ResultTotalDamageNode : public Component {
public:
    void Init(const CharaBattleRecord& targetBattleRecord, const CharaBattleRecord& maxBattleRecord);
    /// `value` runs from 0 to 1 over the count.
    void UpdateDisp(float value);
    void Reset();

private:
    COMPONENT(ResultTotalDamageNode, Component);

    Ref<HomeUnitIcon> unitIcon;
    Ref<Slider> damageSlider;
    Ref<Text> damageText;
    CharaBattleRecord battleRecord;
};

/// How much damage each unit of a side dealt in the battle, and the side's total, counted up the first time it shows.
class ResultTotalDamageDialog : public CanvasGroupDialog {
public:
    ENUM(EffectType, Total, Node, Max);

    /// When a count runs, in frames of the dialog being shown.
    struct EffectNodeParam {
        int startFrame = 0;
        int endFrame = 1;
        float GetValue(int nowFrame) const { return float(nowFrame - startFrame) / float(endFrame - startFrame); }
        RECORD(EffectNodeParam);
    };

    /// The tuning of the two counts.
    struct BattleTotalDamageParam {
        EffectNodeParam resultDamageTotalCountUp;
        EffectNodeParam resultDamageCharaTotal;
        RECORD(BattleTotalDamageParam);
    };

    /// One count.
    struct EffectNodeStatus {
        bool isTrigger = false;
        int frame = 0;
        Callback<bool(EffectNodeStatus&)> updateCallback;
        EffectNodeParam param;

        void Reset(bool isFrame);
        void UpdateState();
        float GetValue() const { return std::min(1.0f, param.GetValue(frame)); }
        bool IsFinish() const { return frame >= param.endFrame; }
        void Skip() { frame = param.endFrame; }
    };

    void Initialize(std::shared_ptr<BattleClearData> bcd, QuestType questType);
    void Open() override;
    void onClickClose() override;
    void OnClickChange();
    void OnClickSkip() { isSkip = true; }
    /// Not while it fades out: a back key then belongs to the page behind it.
    bool IsShown() const { return object().active() && !IsClosing(); }

    void OnCreate() override;
    void OnFrame() override;

private:
    COMPONENT(ResultTotalDamageDialog, CanvasGroupDialog);

    void SetDisp(PlayerSide side);
    void SetTotalDamage(const std::vector<CharaBattleRecord>& records);
    void Reset();
    bool UpdateTotal(EffectNodeStatus& status);
    bool UpdateCharaTotal(EffectNodeStatus& status);
    void CheckSE();
    bool IsFinishState() const;
    void SkipState();

    std::vector<Ref<ResultTotalDamageNode>> resultTotalDamageNode;
    Ref<Text> dialogTitleText;
    Ref<Text> totalDamageTitleText;
    Ref<Text> totalDamageValueText;
    Ref<SceneObject> changeButtonObj;
    Ref<Text> changeButtonText;
    BattleTotalDamageParam param;

    std::array<EffectNodeStatus, 2> nodeStatus;
    PlayerSide dispSide = PlayerSide::First;
    std::vector<PlayerSide> dispedList;
    std::shared_ptr<BattleClearData> battleClearData;
    std::vector<CharaBattleRecord> targetBattleRecord;
    SoundPlayBackController playBackController;
    int64_t total = 0;
    bool isSkip = false;
};

} // namespace drevan
