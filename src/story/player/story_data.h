#pragma once

#include "engine/core/curve.h"

// A story is a head that names its events, and an event is one page: a message, pictures and sound triggers on a time
// line of 60 frames a second. The member names are the stored format.
namespace drevan {

/// What a curve drives. For sound, music and voice only the times of the keys count.
ENUM(StoryKey, POSITIONX, POSITIONY, ROTATIONX, ROTATIONY, ROTATIONZ, WIDTH, HEIGHT, SCALEX, SCALEY, COLORR, COLORG,
     COLORB, COLORA, SE, BGM, BLURSIZE, TEXTSTART, VOICE, MAX);

struct StoryAnimationData {
    StoryKey _key = StoryKey::POSITIONX;
    /// Times are frames.
    Curve _curve;
    RECORD(StoryAnimationData);
};

struct StoryAnimationBase {
    /// Null when there is none and `isCreate` is off.
    Curve* findCurve(StoryKey key, bool isCreate);
    void setKey(StoryKey key, float time, float value) { findCurve(key, true)->AddKey({time, value}); }

    std::vector<StoryAnimationData> _animation;
    RECORD(StoryAnimationBase);
};

struct StoryObjectDataBase : StoryAnimationBase {
    bool _useAnchor = false;
    Vec2 _anchorMax;
    Vec2 _anchorMin;
    /// Stored, but not applied.
    Vec2 _anchorPosition;
    bool _usePivot = false;
    Vec2 _pivot;
    RECORD(StoryObjectDataBase, StoryAnimationBase);
};

struct StoryTextData : StoryObjectDataBase {
    /// The text of a key, or the tag itself when it is none.
    static std::string getStringByTag(const std::string& tag);
    std::string getName() const { return getStringByTag(_name); }
    std::string getText() const { return getStringByTag(_text); }

    std::string _name;
    std::string _text;
    /// Seconds for each character.
    float _speed = 0.1f;
    bool _isTextAnim = true;
    RECORD(StoryTextData, StoryObjectDataBase);
};

struct StoryImageData : StoryObjectDataBase {
    NESTED_ENUM(IMAGE_TYPE, NORMAL, BLUR);

    bool HasImage() const { return !_imageName.empty() && !_bundleName.empty(); }
    /// Whether the picture is stored alone under its own name, as a background is.
    bool IsSinglePath() const { return _bundleName.substr(_bundleName.rfind('/') + 1) == _imageName; }
    std::string CreateTextureKey() const { return _bundleName + "/" + _imageName; }

    std::string _imageName;
    /// An archive, or for a built-in story a resource path.
    std::string _bundleName;
    Color _color;
    IMAGE_TYPE _imageType = IMAGE_TYPE::NORMAL;
    RECORD(StoryImageData, StoryObjectDataBase);
};

struct StoryVoiceData : StoryAnimationBase {
    bool HasVoice() const { return !_cueSheetName.empty() && !_voiceCueName.empty(); }

    std::string _cueSheetName;
    std::string _voiceCueName;
    RECORD(StoryVoiceData, StoryAnimationBase);
};

struct StorySoundData : StoryAnimationBase {
    /// A negative one means stop.
    int _id = 0;
    RECORD(StorySoundData, StoryAnimationBase);
};

struct StoryEventData : Asset {
    StoryTextData _textData;
    /// Back to front.
    std::vector<StoryImageData> _imageData;
    int _feedType = 0;
    int _totalFrame = 0;
    std::vector<StorySoundData> _seData;
    std::vector<StorySoundData> _bgmData;
    std::vector<StoryVoiceData> _voiceData;
    RECORD(StoryEventData);
};

struct StoryData : Asset {
    std::vector<std::string> _eventNameList;
    RECORD(StoryData);
};

} // namespace drevan
