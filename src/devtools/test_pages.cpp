#include "devtools/devtools_build.h"
#if DREVAN_DEVTOOLS

#include "devtools/test_pages.h"

#include "battle/rules/battle_param.h"
#include "data/text/localize.h"
#include "devtools/cheat_command.h"
#include "engine/core/strings.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_battle_data.h"
#include "shell/shared_objects_home.h"
#include "story/player/story_data_manager.h"
#include "story/player/story_stage.h"

namespace drevan {

SCHEMA(StoryTestScene, FIELDS(_fileNameField), HANDLERS(OnClickPlay));
SCHEMA(HPTest, FIELDS(_bars, _label), OPTIONAL_FIELDS(hp, hpBar, damage), HANDLERS(OnClickDamage));

void StoryTestScene::OnClickPlay() {
    storyFileName = Trim(_fileNameField->text());
    isPlay = !storyFileName.empty();
}

void StoryTestScene::OnFrame() {
    if (isPlay) {
        isPlay = false;
        Play(storyFileName);
    }
}

void StoryTestScene::Play(const std::string& fileName) {
    if (!StoryStage::IsExist()) {
        return;
    }
    // The story plays on Home's own story page, which the menu would cover.
    if (const Ref<CheatCommand> menu = object().GetComponentAbove<CheatCommand>()) {
        menu->object().SetActive(false);
    }
    StoryStage::Instance().PlayStory(std::make_shared<StoryDataManager>(fileName), [] { HomeHub().ReloadHome(); });
}

int HPTest::GetNowGauge(int64_t hpNow, int64_t) const {
    const int64_t layer = battleParam ? battleParam->raidHpGaugeParam.oneGaugeValue : 0;
    if (layer <= 0) {
        return 0;
    }
    return int(hpNow / layer + (hpNow % layer > 0 ? 1 : 0));
}

void HPTest::OnBegin() {
    if (!battleParam) {
        battleParam = BattleDataHub().battleParam;
    }
    nowTargetGauge = GetNowGauge(hp);
    Show();
}

void HPTest::OnFrame() {
    if (d) {
        hp -= damage;
    }
    const int layers = GetNowGauge(hp);
    if (layers != nowTargetGauge) {
        nowTargetGauge = layers;
        index = (index + 1) % hpBar;
    }
    if (d) {
        Show();
    }
    d = false;
}

void HPTest::Show() {
    const auto& colors = battleParam ? battleParam->raidHpGaugeParam.gaugeColor : std::vector<Color>();
    const int64_t layer = battleParam ? battleParam->raidHpGaugeParam.oneGaugeValue : 0;
    // The bar in front holds what is left of the top layer; the one behind it stands for the layer below.
    const float left =
        layer > 0 && nowTargetGauge > 0 ? float(hp - int64_t(nowTargetGauge - 1) * layer) / float(layer) : 0.0f;
    const size_t behind = size_t(index + hpBar - 1) % size_t(std::max(hpBar, 1));
    for (size_t i = 0; i < _bars.size(); ++i) {
        const bool front = int(i) == index;
        _bars[i]->object().SetActive(front ? nowTargetGauge > 0 : i == behind && nowTargetGauge > 1);
        if (!colors.empty()) {
            _bars[i]->SetColor(colors[size_t(std::max(nowTargetGauge - (front ? 0 : 1), 0)) % colors.size()]);
        }
        _bars[i]->object().SetLocalScale(Vec3(front ? std::clamp(left, 0.0f, 1.0f) : 1.0f, 1, 1));
        if (front) {
            _bars[i]->object().MakeLastSibling();
        }
    }
    _label->SetText(Localize("DEV_GAUGE_STATE", hp, nowTargetGauge));
}

} // namespace drevan

#endif
