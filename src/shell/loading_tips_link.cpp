#include "ui/tips/loading_tips_link.h"
#include "shell/shared_objects_exists.h"
#include "shell/shared_objects_home.h"

namespace drevan {
namespace {

/// Gives the transition's cover the tips that the hub's start loaded.
class HubLoadingTipsLink final : public LoadingTipsLink {
public:
    const TipsController* Tips() const override { return HubExists() ? HomeHub().tipsController.get() : nullptr; }
};

const LoadingTipsLink::Maker tips{
    []() -> std::unique_ptr<LoadingTipsLink> { return std::make_unique<HubLoadingTipsLink>(); }};

} // namespace
} // namespace drevan
