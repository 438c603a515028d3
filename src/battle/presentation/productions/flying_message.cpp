/*
 * Places a line of text by its count of ticks: UpdateLogic advances the count and OnFrame turns it
 * into a position, so the pace follows the owner's ticks.
 */
#include "battle/presentation/productions/flying_message.h"

#include "engine/scene/ui_rect.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(FlyingMessage, FIELDS(transformRoot, textMessage, inEasingType, outEasingType, inFrame, outFrame, stayFrame));

void FlyingMessage::Initialize(float y, const std::string& text, Color color) {
    frame = 0;
    _y = y;
    textMessage->SetText(text);
    textMessage->SetColor(color);
    OnFrame();
}

void FlyingMessage::OnFrame() {
    constexpr float kOffScreen = 1000;
    float x = 0;
    if (frame < inFrame) {
        // With the default 10, 20 and 10 ticks, x runs from 1000 to 0, rests from tick 10, and
        // leaves from tick 30.
        x = Easing::GetEase(inEasingType, float(frame), float(inFrame), kOffScreen, 0);
    } else if (frame >= inFrame + stayFrame) {
        x = Easing::GetEase(outEasingType, float(frame - inFrame - stayFrame), float(outFrame), 0, -kOffScreen);
    }
    transformRoot->SetAnchoredPosition({x, _y});
}

} // namespace drevan
