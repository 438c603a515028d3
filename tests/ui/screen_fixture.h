#pragma once

#include "engine/scene/scene.h"
#include "support/ui_fixture.h"

#include <gmock/gmock.h>

namespace drevan {

/// A canvas that takes input, and layouts in the real theme to put on it.
class ScreenFixture : public UiFixture {
protected:
    /// Longer than a dialog's fade and a page's tween.
    static constexpr int kSettle = 25;

    template <class T>
    Ref<T> Make(const std::string& xml) {
        return Build(xml)->GetComponentInTree<T>(Include::Inactive);
    }

    /// The shown object of that name.
    static Ref<SceneObject> Part(const Ref<Component>& owner, std::string_view name) {
        return owner->object().FindInTree(name, Include::ActiveOnly);
    }

    void TapPart(const Ref<Component>& owner, std::string_view name) {
        engine.Step();
        Tap(Part(owner, name)->rect());
    }

    void Back() { Strike(Key::Escape); }
    Callback<void(int)> Record() {
        return [this](int button) { answers.push_back(button); };
    }

    std::vector<int> answers;
};

} // namespace drevan
