#include "shell/web/transit_utility.h"
#include "ui/pages/page_entries.h"

namespace drevan {
namespace {

/// The jumps that links and banners ask for, into home's pages and the modes': each page says how it is reached.
class HomePageJumps final : public TransitUtility::JumpLink {
public:
    void JumpTo(const TransitUtility::Jump& jump) override {
        if (const PageEntry* page = FindPage(jump.page); page && page->jump) {
            const auto go = page->jump;
            go(jump.argument);
        }
    }
};

const TransitUtility::JumpLink::Maker jumps{
    []() -> std::unique_ptr<TransitUtility::JumpLink> { return std::make_unique<HomePageJumps>(); }};

} // namespace
} // namespace drevan
