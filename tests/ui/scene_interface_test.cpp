/*
 * Checks an interface through which callers reach a scene component by static calls, without
 * holding a reference to it. The component registers itself as it is created and unregisters as it
 * is destroyed, and the tests vary the order of those events. The last one leaves out the
 * unregistering.
 */
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "ui/pages/scene_interface.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

class Greeter : public SceneInterface<Greeter> {
public:
    virtual std::string Greet() const = 0;

protected:
    // Protected and not virtual, so nobody can delete a component through a Greeter pointer.
    ~Greeter() = default;
};

/// Registers itself as it is made, as the home scene does, and clears its registration as it goes.
class GreetingStand : public Component, public Greeter {
public:
    std::string name;
    /// Leaves its registration behind when it goes.
    bool forgetful = false;
    std::string Greet() const override { return "hello from " + name; }

private:
    COMPONENT(GreetingStand, Component);
    void OnCreate() override { Register(this); }
    void OnDestroy() override {
        if (!forgetful) {
            Unregister(this);
        }
    }
};
SCHEMA(GreetingStand);

// The name is set after AddComponent, which is soon enough because Greet reads it at each call.
Ref<GreetingStand> MakeStand(const std::string& name) {
    const Ref<GreetingStand> stand = SceneObject::Create(name)->AddComponent<GreetingStand>();
    stand->name = name;
    return stand;
}

TEST(SceneInterface, WithoutAnImplementationThereIsNoneAndInstanceThrows) {
    EXPECT_FALSE(Greeter::IsExist());
    EXPECT_FALSE(Greeter::Existing());
    EXPECT_THROW(Greeter::Instance(), Fault);
}

TEST(SceneInterface, TheLastRegisteredAnswersUntilItGoes) {
    // Declared before the references, so it is destroyed after them.
    Engine engine;
    const Ref<GreetingStand> first = MakeStand("first");
    ASSERT_TRUE(Greeter::IsExist());
    EXPECT_EQ(Greeter::Instance().Greet(), "hello from first");

    const Ref<GreetingStand> second = MakeStand("second");
    EXPECT_EQ(Greeter::Instance().Greet(), "hello from second");
    // One that is not registered any more leaves the other's registration alone.
    DestroyNow(first);
    EXPECT_EQ(Greeter::Instance().Greet(), "hello from second");

    DestroyNow(second);
    EXPECT_FALSE(Greeter::IsExist());
    EXPECT_THROW(Greeter::Instance(), Fault);
}

TEST(SceneInterface, ARegistrationLapsesWithItsComponentEvenUncleared) {
    Engine engine;
    const Ref<GreetingStand> stand = MakeStand("forgetful");
    // Set before the destruction, so OnDestroy skips Unregister and only the component's own end
    // can void the registration.
    stand->forgetful = true;
    DestroyNow(stand);
    EXPECT_FALSE(Greeter::IsExist());
    EXPECT_FALSE(Greeter::Existing());
}

} // namespace
} // namespace drevan
