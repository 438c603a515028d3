/*
 * Lists the stored fields of the story records, then defines how a curve is found by its key and
 * how a tag becomes display text.
 */
#include "story/player/story_data.h"

#include <algorithm>

#include "data/text/localize.h"
#include "engine/core/strings.h"

namespace drevan {

SCHEMA(StoryAnimationData, FIELDS(_key, _curve));
SCHEMA(StoryAnimationBase, FIELDS(_animation));
SCHEMA(StoryObjectDataBase, FIELDS(_useAnchor, _anchorMax, _anchorMin, _anchorPosition, _usePivot, _pivot));
SCHEMA(StoryTextData, FIELDS(_name, _text, _speed, _isTextAnim));
SCHEMA(StoryImageData, FIELDS(_imageName, _bundleName, _color, _imageType));
SCHEMA(StoryVoiceData, FIELDS(_cueSheetName, _voiceCueName));
SCHEMA(StorySoundData, FIELDS(_id));
SCHEMA(StoryEventData, FIELDS(_textData, _imageData, _feedType, _totalFrame, _seData, _bgmData, _voiceData));
SCHEMA(StoryData, FIELDS(_eventNameList));

// The first match wins. The pointer leads into the `_animation` vector, so adding another curve to
// the same object may leave it dangling.
Curve* StoryAnimationBase::findCurve(StoryKey key, bool isCreate) {
    const auto found = std::ranges::find(_animation, key, &StoryAnimationData::_key);
    if (found != _animation.end()) {
        return &found->_curve;
    }
    return isCreate ? &_animation.emplace_back(key)._curve : nullptr;
}

// Replacement follows the lookup, so it also works on a tag that is shown as it is. A backslash
// followed by an n becomes a line break.
std::string StoryTextData::getStringByTag(const std::string& tag) {
    return ReplaceAll(ReplaceAll(Localize(tag), "\\n", "\n"), "<AVATAR_NAME>", "[(仮)アバター名が入ります]");
}

} // namespace drevan
