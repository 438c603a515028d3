#pragma once

#include "engine/audio/playback.h"
#include "engine/scene/component.h"

#include <vector>

namespace drevan {

class InputField;
class Text;

/// One loaded cue sheet of the sound test, whose cues play by name or by id.
class SoundTestItem : public Component {
public:
    void SetData(const std::string& sheetName, int infoId);
    void PlayCueName();
    /// Plays nothing when the typed id is not a whole number.
    void PlayCueId();
    /// Gives the sheet back to the sound manager and goes.
    void DestroyItem();

    const std::string& sheetName() const { return _sheetName; }
    /// Whether the cue it played last still sounds.
    bool IsPlaying() const { return _playback.sounding(); }
    int infoId() const { return _infoId; }

private:
    COMPONENT(SoundTestItem, Component);

    Ref<Text> _titleText;
    Ref<InputField> _cueNameText;
    Ref<InputField> _cueIdText;
    std::string _sheetName;
    int _infoId = 0;
    Playback _playback;
};

/// The developers' sound test: loads cue sheets by name and lists one row for each.
class SoundTest : public Component {
public:
    void Open();
    void Close();
    void OnClickBackButton();
    void OnClickCreateButton();
    /// Loads the sheet that the layout's button of that number names, as if it had been typed.
    void OnClickSheet(int index);

    int registerId = 0;

private:
    COMPONENT(SoundTest, Component);

    Ref<InputField> _cueSheetText;
    Ref<SceneObject> _content;
    Ref<SceneObject> _itemTemplate;
    /// The sheets the game has, on the buttons that load them.
    std::vector<Ref<Text>> _sheetNames;
};

} // namespace drevan
