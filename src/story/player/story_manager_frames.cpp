/*
 * Plays a story event as a timeline of 60 steps a second. UpdateTime turns real time into steps;
 * each moves the frame counter in AddFrame and then has UpdateFrame pose the text window and
 * pictures from their curves at that whole frame. The sound keys of the same frame are handled
 * last, and only if the frame number has changed. The curves work straight on the scene objects,
 * so getValueByKey can read the current values back from them.
 */
#include <cmath>

#include "assets/sound/sound_manager.h"
#include "engine/core/collections.h"
#include "engine/render/material.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/graphic.h"
#include "story/player/story_manager.h"
#include "story/player/story_part.h"

namespace drevan {

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr const char* kBlurSize = "_Size";

/// The place of `key` in the run of keys that starts with `first`.
int Offset(StoryKey key, StoryKey first) {
    // The enum has to list a run's keys one after another, since the result is used as a vector
    // index: ROTATIONY from ROTATIONX gives 1, the y part.
    return int(key) - int(first);
}

/// Calls `fire` with each record once for each of its `key` curves' keys that `isDue`.
template <class Record>
void ForEachTrigger(const std::vector<Record>& records, StoryKey key, auto isDue, auto fire) {
    // A record with two due keys fires twice, and one without a curve for this key is passed over.
    for (const Record& record : records) {
        for (const StoryAnimationData& animation : record._animation) {
            for (const CurveKey& frame : animation._curve.keys) {
                if (animation._key == key && isDue(frame.time)) {
                    fire(record);
                }
            }
        }
    }
}

} // namespace

void StoryManager::SetEventIndex(int index) {
    _eventIndex = index;
    // Without this, an event that starts on the frame number where the last one stopped would skip
    // that frame's sounds.
    _soundFrame = DEFAULT_SOUND_FRAME;
}

void StoryManager::UpdateTime() {
    if (!_timeLineData.isPlaying || !_storyData) {
        return;
    }
    // Strictly more than a frame: a frame of exactly 1/60 s counts on the next one.
    for (deltaTime += Clock::delta(); deltaTime > kFrameSeconds; deltaTime -= kFrameSeconds) {
        // Sampling inside the loop lets a late call show and sound each step it owes: 40 ms gives
        // two steps and carries about 6.7 ms over.
        AddFrame(_timeLineData.playSpeed);
        UpdateFrame(float(_timeLineData.currentFrame));
    }
}

void StoryManager::AddFrame(float addFrame) {
    timeLineData& clock = _timeLineData;
    // The fraction is kept between calls, so uneven speeds add up: at 1.5 the first step moves one
    // frame and leaves 0.5, and the second moves two and leaves 0.
    clock.currentSubFrame += addFrame;
    const float whole = std::floor(clock.currentSubFrame);
    clock.currentFrame += int(whole);
    clock.currentSubFrame -= whole;
    // With no end frame of at least 1 there is nothing to run through, so the clock stays at its
    // start.
    if (clock.endFrame < 1) {
        clock.currentFrame = clock.startFrame;
        return;
    }
    int offset = clock.currentFrame - clock.startFrame;
    if (_isLoop) {
        const int length = clock.endFrame - clock.startFrame + 1;
        // Rounding down makes the wrap work both ways. With frames 10 to 19 the length is 10:
        // frame 20 has offset 10 and returns to 10, while frame 9 has offset -1 and becomes 19.
        offset -= int(std::floor(float(offset) / float(length))) * length;
    }
    clock.currentFrame = Clamp(offset + clock.startFrame, clock.startFrame, clock.endFrame);
}

void StoryManager::UpdateFrame(float time) {
    const StoryEventData* event = currentEvent();
    if (!event) {
        return;
    }
    Animate(*_textWindow, event->_textData, time);
    // Records and picture objects are paired by index, and the surplus of either is left alone.
    for (int i = 0; i < std::min(int(event->_imageData.size()), _images->childCount()); ++i) {
        Animate(*_images->child(i), event->_imageData[i], time);
    }
    // At a speed of 0.5 each frame number comes twice, and a clip held at its end keeps repeating
    // one. The exchange stores the number and lets only its first step sound.
    if (std::exchange(_soundFrame, time) != time) {
        UpdateFrameSound(*event, time);
    }
}

void StoryManager::Animate(SceneObject& target, const StoryAnimationBase& record, float time) {
    using enum StoryKey;
    const Ref<Graphic> graphic = target.GetComponent<Graphic>();
    const Color shown = graphic ? graphic->color() : kWhite;
    Vec4 color(shown.r, shown.g, shown.b, shown.a);
    // Rotation starts from zero, so with an x curve the axes without a curve are set to 0. Scale,
    // size and colour start from the current values, so their parts without a curve stay as they
    // are.
    Vec3 rotation;
    Vec3 scale = target.localScale();
    Vec2 size = target.rect()->sizeDelta();
    // Rotation and colour are applied only with a curve for their first part.
    bool rotates = false;
    bool colors = false;

    for (const auto& [key, curve] : record._animation) {
        const float value = curve.Evaluate(time);
        rotates |= key == ROTATIONX;
        colors |= key == COLORR;
        if (key >= ROTATIONX && key <= ROTATIONZ) {
            rotation[Offset(key, ROTATIONX)] = value;
        } else if (key == WIDTH || key == HEIGHT) {
            size[Offset(key, WIDTH)] = value;
        } else if (key == SCALEX || key == SCALEY) {
            scale[Offset(key, SCALEX)] = value;
        } else if (key >= COLORR && key <= COLORA) {
            color[Offset(key, COLORR)] = value;
        } else if (key == BLURSIZE && graphic && graphic->material()) {
            // Blur goes straight to the material, so a target without a graphic or a material
            // ignores it.
            graphic->material()->Set(kBlurSize, value);
        } else if (key == TEXTSTART && (value == 0 || value == 1)) {
            // Only an exact 0 or 1 switches the typing; values that the curve passes in between
            // leave it as it was.
            _storyPart->textAnimation = value == 1;
        }
    }

    target.SetLocalScale(scale);
    // The text window keeps its own size, even if its record has width or height curves.
    if (_textWindow != &target) {
        target.rect()->SetSizeDelta(size);
    }
    if (rotates) {
        target.SetLocalEuler(rotation);
    }
    if (colors && graphic) {
        graphic->SetColor({color.r, color.g, color.b, color.a});
    }
}

void StoryManager::UpdateFrameSound(const StoryEventData& event, float time) {
    const auto isNow = [time](float keyTime) { return keyTime == time; };
    // Frame times are whole numbers, so an effect's key between two of them still counts: 10.5 is
    // due at frames 10 and 11, and 10 only at 10. Music and voices need a key exactly on the
    // frame.
    const auto isNear = [time](float keyTime) { return std::abs(keyTime - time) < 1; };
    // A negative id is the order to stop, for music and effects alike.
    ForEachTrigger(event._bgmData, StoryKey::BGM, isNow,
                   [](const StorySoundData& music) { music._id < 0 ? Sound().StopBgm() : Sound().PlayBgm(music._id); });
    ForEachTrigger(event._seData, StoryKey::SE, isNear, [](const StorySoundData& sound) {
        sound._id < 0 ? Sound().StopSe() : void(Sound().PlaySe(sound._id));
    });
    ForEachTrigger(event._voiceData, StoryKey::VOICE, isNow, [this](const StoryVoiceData& voice) { PlayVoice(voice); });
}

void StoryManager::PlayVoice(const StoryVoiceData& voiceData) const {
    const int channel = CollectionsExtensions::IndexOf(_voiceList, voiceData._cueSheetName);
    if (channel >= 0 && Sound().IsLoadedCueSheet(voiceData._cueSheetName)) {
        // The sheet's place in the list picks its channel, so voices from different sheets do not
        // share one. A sheet that is unlisted or not loaded stays silent.
        Sound().PlayCueInfo(voiceData._cueSheetName, voiceData._voiceCueName, ChannelStoryId + channel);
    }
}

float StoryManager::getValueByKey(LAYER_TYPE type, StoryKey key, int subindex) const {
    using enum StoryKey;
    if (key == SE || key == BGM || key == VOICE) {
        return -1;
    }
    if (key == TEXTSTART) {
        return currentEvent() && currentEvent()->_textData._isTextAnim ? 1 : 0;
    }
    if ((type != LAYER_TYPE::TEXT && type != LAYER_TYPE::IMAGE) || key < POSITIONX || key > BLURSIZE) {
        return 0;
    }
    // For a picture, `subindex` has to name an existing child, as the target is used without a
    // test.
    const Ref<SceneObject> target = type == LAYER_TYPE::TEXT ? _textWindow : _images->child(subindex);
    const Ref<Graphic> graphic = target->GetComponent<Graphic>();
    if (key == BLURSIZE) {
        return graphic && graphic->material() ? graphic->material()->number(kBlurSize) : 0;
    }
    const Vec3 position = target->localPosition();
    const Vec3 rotation = target->localEuler();
    const Vec2 size = target->rect()->sizeDelta();
    const Vec3 scale = target->localScale();
    const Color color = graphic ? graphic->color() : kWhite;
    // The key itself is the index, so this order has to match the enum from POSITIONX, at 0, to
    // COLORA: scale.x is in slot 7, which SCALEX must equal. BLURSIZE was answered above and never
    // gets here.
    const float values[] = {position.x, position.y, rotation.x, rotation.y, rotation.z, size.x, size.y,
                            scale.x,    scale.y,    color.r,    color.g,    color.b,    color.a};
    return values[int(key)];
}

} // namespace drevan
