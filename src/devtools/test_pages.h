#pragma once

#include "engine/scene/component.h"

#include <cstdint>
#include <memory>
#include <string>

namespace drevan {

class BattleParam;
class Image;
class InputField;
class Text;

/// Plays one story file from the archives, on the first frame after it is asked to.
class StoryTestScene : public Component {
public:
    /// Takes the typed file name and plays it on the next frame.
    void OnClickPlay();
    void Play(const std::string& fileName);

    std::string storyFileName;
    bool isPlay = false;

private:
    COMPONENT(StoryTestScene, Component);
    void OnFrame() override;

    Ref<InputField> _fileNameField;
};

/// Steps the layered HP gauge of a raid boss: each trigger deals a fixed damage, and the bars take turns in front as
/// the count of layers changes.
class HPTest : public Component {
public:
    /// Layers of `hp`: a part of a layer counts as one. The maximum is not used.
    int GetNowGauge(int64_t hp, int64_t maxHp = 0) const;
    /// Deals the damage on the next frame.
    void OnClickDamage() { d = true; }

    int hp = 10000;
    std::shared_ptr<BattleParam> battleParam;
    int hpBar = 3;
    int index = 0;
    int nowTargetGauge = 0;
    int damage = 1000;
    bool d = false;

private:
    COMPONENT(HPTest, Component);
    void OnBegin() override;
    void OnFrame() override;
    void Show();

    std::vector<Ref<Image>> _bars;
    Ref<Text> _label;
};

} // namespace drevan
