/*
 * Counts up the damage of a side's units and their total, and can switch between the two sides.
 * `Initialize` comes first: it takes the battle's data, sets up both counts and shows the first
 * side. After that `OnFrame` advances the counts, whose callbacks write the numbers and report
 * when they are done. A click on change or close during a count only asks for a skip. A side that
 * was shown before appears with its final numbers, because its frames aren't wound back.
 */
#include "results/dialogs/result_total_damage_dialog.h"

#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_clear_data.h"
#include "data/text/localize.h"
#include "engine/core/format.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "units/icons/home_unit_icon.h"
#include "units/master/master_data_holder.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(ResultTotalDamageNode, FIELDS(unitIcon, damageSlider, damageText));
SCHEMA(ResultTotalDamageDialog::EffectNodeParam, FIELDS(startFrame, endFrame));
SCHEMA(ResultTotalDamageDialog::BattleTotalDamageParam, FIELDS(resultDamageTotalCountUp, resultDamageCharaTotal));
SCHEMA(ResultTotalDamageDialog,
       FIELDS(resultTotalDamageNode, dialogTitleText, totalDamageTitleText, totalDamageValueText, changeButtonObj,
              changeButtonText, param),
       HANDLERS(OnClickChange, OnClickSkip, onClickClose));

namespace {

constexpr int kCountSe = 82;

/// Damage times a share of the count, as the count shows it: in single precision, cut to a whole number.
int64_t Share(int64_t damage, float value) {
    return int64_t(float(damage) * value);
}

} // namespace

void ResultTotalDamageNode::Init(const CharaBattleRecord& targetBattleRecord,
                                 const CharaBattleRecord& maxBattleRecord) {
    battleRecord = targetBattleRecord;
    auto param = std::make_shared<CharaParam>(
        PlayerUnitInfo::CreatePreviewUnit(targetBattleRecord.unitID(), targetBattleRecord.level(), MasterData()));
    param->CreateDispBonus();
    unitIcon->SetSimpleData(param);
    // At least 1, so that the bar keeps a real range when nobody on the side dealt damage.
    damageSlider->SetRange(0, float(std::max<int64_t>(maxBattleRecord.atkDamage(), 1)));
}

void ResultTotalDamageNode::UpdateDisp(float value) {
    // Bar and text share the same cut number: 12345 at half way shows as 6172 in both.
    const int64_t shown = Share(battleRecord.atkDamage(), value);
    damageSlider->SetValue(float(shown));
    damageText->SetText(FormatValue(shown, "#,0"));
}

void ResultTotalDamageNode::Reset() {
    damageSlider->SetMin(0);
    damageSlider->SetValue(0);
    damageText->SetText("0");
}

void ResultTotalDamageDialog::EffectNodeStatus::Reset(bool isFrame) {
    isTrigger = false;
    if (isFrame) {
        frame = 0;
    }
}

void ResultTotalDamageDialog::EffectNodeStatus::UpdateState() {
    if (!isTrigger) {
        return;
    }
    // Frames before `startFrame` are counted but show nothing. With a start of 10 and an end of
    // 30, frame 20 gives (20 - 10) / (30 - 10), so half of the damage. The trigger drops once the
    // callback reports the end, and the count then stands still.
    ++frame;
    if (frame >= param.startFrame && updateCallback(*this)) {
        isTrigger = false;
    }
}

void ResultTotalDamageDialog::OnCreate() {
    Super::OnCreate();
    dialogTitleText->SetText(Localize("HO_DR_02"));
    totalDamageTitleText->SetText(Localize("HO_DR_03"));
}

void ResultTotalDamageDialog::Initialize(std::shared_ptr<BattleClearData> bcd, QuestType questType) {
    // Forgets which sides were shown, so that a new battle is counted up from zero.
    dispedList.clear();
    battleClearData = std::move(bcd);
    changeButtonObj->SetActive(questType == QuestType::PvP);
    nodeStatus[size_t(EffectType::Total)] = {false, 0, Bind(&ResultTotalDamageDialog::UpdateTotal),
                                             param.resultDamageTotalCountUp};
    nodeStatus[size_t(EffectType::Node)] = {false, 0, Bind(&ResultTotalDamageDialog::UpdateCharaTotal),
                                            param.resultDamageCharaTotal};
    dispSide = PlayerSide::First;
    SetDisp(PlayerSide::First);
}

void ResultTotalDamageDialog::SetDisp(PlayerSide side) {
    // `Reset` goes by `dispSide` and not by `side`, so callers set `dispSide` first. It winds the
    // frames back only for a side that isn't in `dispedList` yet.
    Reset();
    for (EffectNodeStatus& status : nodeStatus) {
        // Needed for a side seen before too: its frames are already at the end, so the next update
        // writes the full numbers once and stops.
        status.isTrigger = true;
    }
    const bool player = side == PlayerSide::First;
    if (battleClearData) {
        targetBattleRecord = player ? battleClearData->GetPlayerRecord() : battleClearData->GetEnemyRecord();
        total = player ? battleClearData->GetPlayerTotalDamage() : battleClearData->GetEnemyTotalDamage();
    }
    changeButtonText->SetText(Localize(player ? "HO_DR_04" : "HO_DR_05"));
    SetTotalDamage(targetBattleRecord);
}

void ResultTotalDamageDialog::Reset() {
    if (std::ranges::find(dispedList, dispSide) != dispedList.end()) {
        return;
    }
    dispedList.push_back(dispSide);
    totalDamageValueText->SetText("0");
    for (size_t i = 0; i < targetBattleRecord.size() && i < resultTotalDamageNode.size(); ++i) {
        resultTotalDamageNode[i]->Reset();
    }
    for (EffectNodeStatus& status : nodeStatus) {
        status.Reset(true);
    }
}

void ResultTotalDamageDialog::SetTotalDamage(const std::vector<CharaBattleRecord>& records) {
    for (size_t i = 0; i < resultTotalDamageNode.size(); ++i) {
        const Ref<ResultTotalDamageNode>& row = resultTotalDamageNode[i];
        row->object().SetActive(i < records.size());
        if (i < records.size()) {
            // The first record serves as the full length of every bar, so the list has to come
            // with the largest damage in front. It is read only inside this check, so an empty
            // list just hides all rows.
            row->Init(records[i], records.front());
        }
    }
}

bool ResultTotalDamageDialog::UpdateTotal(EffectNodeStatus& status) {
    totalDamageValueText->SetText(FormatValue(Share(total, status.GetValue()), "#,0"));
    CheckSE();
    return status.IsFinish();
}

bool ResultTotalDamageDialog::UpdateCharaTotal(EffectNodeStatus& status) {
    for (size_t i = 0; i < targetBattleRecord.size() && i < resultTotalDamageNode.size(); ++i) {
        resultTotalDamageNode[i]->UpdateDisp(status.GetValue());
    }
    CheckSE();
    return status.IsFinish();
}

bool ResultTotalDamageDialog::IsFinishState() const {
    return std::ranges::all_of(nodeStatus, [](const EffectNodeStatus& status) { return status.IsFinish(); });
}

void ResultTotalDamageDialog::SkipState() {
    for (EffectNodeStatus& status : nodeStatus) {
        status.Skip();
    }
}

// Keeps the counting sound going while either count runs, starting it again when it has ended, and
// stops it once both are finished.
void ResultTotalDamageDialog::CheckSE() {
    if (IsFinishState()) {
        if (playBackController.IsEnable()) {
            playBackController.Stop();
            playBackController.Reset();
        }
        return;
    }
    if (playBackController.IsEnable() && playBackController.IsPlaying()) {
        return;
    }
    playBackController = SoundPlayBackController(Sound().PlaySe(kCountSe));
}

void ResultTotalDamageDialog::OnFrame() {
    for (EffectNodeStatus& status : nodeStatus) {
        status.UpdateState();
    }
    // Applied after the updates: the frames jump to the end here, and the next frame's update
    // writes the final numbers. `GetValue` is capped at 1, so going past `endFrame` doesn't
    // overshoot.
    if (isSkip) {
        SkipState();
        isSkip = false;
    }
}

void ResultTotalDamageDialog::OnClickChange() {
    Sound().PlaySeOk();
    if (!IsFinishState()) {
        isSkip = true;
        return;
    }
    dispSide = dispSide == PlayerSide::First ? PlayerSide::Second : PlayerSide::First;
    SetDisp(dispSide);
}

void ResultTotalDamageDialog::onClickClose() {
    if (IsFinishState()) {
        Super::onClickClose();
        return;
    }
    isSkip = true;
    Sound().PlaySeCancel();
}

void ResultTotalDamageDialog::Open() {
    Reset();
    // Set before the base class opens, so that the action is there when opening calls for it. It
    // triggers the counts for the side on show.
    SetCallback(Bind([this] { SetDisp(dispSide); }), {});
    Super::Open();
}

} // namespace drevan
