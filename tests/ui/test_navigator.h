#pragma once

#include "ui/pages/manager_page_base.h"
#include "ui/pages/page_navigator.h"

namespace drevan {

/// The page host of a test in the home scene's place: it shows the panels below its object and keeps the stack of
/// screens, and has no header, footer, cameras or quest hub.
class TestNavigator : public ManagerPageBase<TestNavigator, PageNavigator> {
public:
    void SetWindowText(const std::string&) override {}
    void DispHeaderFooter(bool) override {}
    void SetFooterActive(bool active) override { footerActive = active; }
    Ref<Camera> EffectCameraBack() const override { return {}; }
    Ref<Camera> UiCameraBack() const override { return {}; }
    void ChangeQuestMode(QuestMode mode, bool) override { questModes.push_back(mode); }
    bool HasQuestMode(QuestMode) const override { return false; }
    void ToHomeTop() override {}
    void TransitToHome() override {}
    void TransitAchivement() override {}
    void TransitToStory() override {}
    void TransitToEvent() override {}

    bool TransitTo(TransitMode mode) override { return mode != refused && Super::TransitTo(mode); }

    bool footerActive = true;
    /// The quest hub's modes asked for, in order.
    std::vector<QuestMode> questModes;
    /// A page that the host refuses, as it does one that must wait for a download.
    TransitMode refused = transit::Transit_None;

protected:
    void OnAwake() override {
        Super::OnAwake();
        PageNavigator::Register(this);
    }
    void Cleanup() override {
        PageNavigator::Unregister(this);
        Super::Cleanup();
    }

private:
    COMPONENT(TestNavigator, ManagerPageBase<TestNavigator, PageNavigator>);
};

} // namespace drevan
