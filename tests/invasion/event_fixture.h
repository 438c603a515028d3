#pragma once

#include "api/codec/obfuscator.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_scaler.h"
#include "engine/ui/text.h"
#include "invasion/server/invasion_records.h"
#include "shell/logged_in_fixture.h"
#include "units/player/player_data.h"
#include "units/player/player_data_call.h"

#include <gmock/gmock.h>

namespace drevan {

class WardData;

/// A player who has logged in, and the sandbox's invasion for a test to alter and `Apply`.
class EventFixture : public LoggedInFixture {
protected:
    EventFixture() {
        LogIn();
        state = *Await(QvApi::Call_login_home)->invasionInfo.As<InvResInvasion>();
    }

    /// Hands `state` to the hub as the server would.
    void Apply() const;
    static int Now() { return TimeManager::GetNowUtcTime(); }
    static WardData& Ward(int number);

    void Place(int ward, EventCategory category, int id, InvasionSide side = InvasionSide::None) {
        state.events.push_back({.forceType = side, .eventType = category, .eventId = id, .areaNumber = ward});
    }

    /// Has the next call of an endpoint that the sandbox lacks answered with these members of a JSON object.
    void Answer(const std::string& path, const std::string& members, int code = 0) {
        const auto body = fmt::format(R"({{"res":"{}","serverUtcTime":{},{}}})", code, Now(), members);
        server.Command("reply " + path + " " + Obfuscator::Encrypt(body));
    }

    void Settle() { StepUntil(QvApi::IsStable); }

    /// The first `T` of a copy of that layout, on a canvas of its own.
    template <class T>
    Ref<T> Make(const std::string& layout) {
        if (!canvas) {
            canvas = SceneObject::Create("Canvas");
            canvas->AddComponent<UiRect>();
            canvas->AddComponent<ScreenScaler>();
            canvas->AddComponent<Canvas>();
        }
        return Resources::Load<ObjectTemplate>(layout)->Instantiate(canvas)->template GetComponentInTree<T>(
            Include::Inactive);
    }

    static std::string TextOf(const Ref<SceneObject>& root, const char* name) {
        return root->FindInTree(name)->GetComponent<Text>()->text();
    }

    InvResInvasion state;
    Ref<SceneObject> canvas;
};

} // namespace drevan
