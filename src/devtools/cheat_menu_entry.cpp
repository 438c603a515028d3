/*
 * A launch hook adds a lasting entry button when the launch options ask for the cheat menu. Each
 * frame the entry decides whether its button shows, and a press finds the menu, or builds it
 * inside Home, and opens it. Both paths look the menu up in the scenes instead of keeping a
 * reference, as it goes away with Home.
 */
#include "devtools/devtools_build.h"
#if DREVAN_DEVTOOLS

#include "devtools/cheat_menu_entry.h"

#include "data/run/launch_options.h"
#include "data/run/scene_names.h"
#include "devtools/cheat_command.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/scene/scene.h"
#include "shell/launch_hooks.h"
#include "story/player/story_manager.h"

namespace drevan {

SCHEMA(CheatMenuEntry, FIELDS(_button), HANDLERS(OpenCheatMenu));

namespace {

Ref<CheatCommand> OpenMenu() {
    // Inactive menus count too; otherwise OpenCheatMenu would build a second one beside a hidden
    // one.
    return Scenes::FindComponent<CheatCommand>(Include::Inactive);
}

const LaunchHook offerCheatMenu([](const LaunchOptions& options) {
    if (options.cheatMenu) {
        const Ref<SceneObject> entry = Resources::Load<ObjectTemplate>("devtools/cheat_entry")->Instantiate();
        Scenes::KeepAcrossScenes(*entry);
    }
});

} // namespace

void CheatMenuEntry::OnFrame() {
    const Ref<CheatCommand> menu = OpenMenu();
    // Not over the menu itself, nor over a story, whose buttons lie where it stands.
    _button->SetActive(SceneNames::IsScene("Home") && !(menu && menu->object().activeInHierarchy()) &&
                       !Scenes::FindComponent<StoryManager>());
}

void CheatMenuEntry::OpenCheatMenu() {
    Ref<CheatCommand> menu = OpenMenu();
    if (!menu) {
        // The menu belongs to Home and goes with it.
        const Ref<SceneObject> made = Resources::Load<ObjectTemplate>("devtools/cheat_command")->Instantiate();
        Scenes::MoveToScene(*made, *Scenes::Find("Home"));
        menu = made->GetComponent<CheatCommand>();
    }
    menu->Open();
}

} // namespace drevan

#endif
