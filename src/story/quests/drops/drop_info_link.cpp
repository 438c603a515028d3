#include "units/items/drop_info_link.h"
#include "story/quests/drops/drop_info_dialog.h"
#include "ui/dialogs/dialog_manager.h"

namespace drevan {
namespace {

/// Shows where an item drops in the quests' own dialog.
class DialogDropInfoLink final : public DropInfoLink {
public:
    void ShowDropInfo(const ItemData& item) override {
        if (const Ref<DropInfoDialog> dialog = DialogManager::CreateDropInfoDialog()) {
            dialog->SetData(item);
        }
    }
};

const DropInfoLink::Maker dialogs{
    []() -> std::unique_ptr<DropInfoLink> { return std::make_unique<DialogDropInfoLink>(); }};

} // namespace
} // namespace drevan
