#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace drevan {

struct DropMilestone;
class ItemCreate;
class TemplateCreate;
class Text;

/// One drop won in this battle: its picture and count.
class QuestInfoMaterialIcon final : public Component {
public:
    /// Makes the picture the first time.
    Ref<ItemCreate> Item();
    const Ref<Text>& countText() const { return itemNumText; }

private:
    COMPONENT(QuestInfoMaterialIcon, Component);

    Ref<TemplateCreate> templateCreate;
    Ref<Text> itemNumText;
    Ref<ItemCreate> _made;
};

/// Shows the drops won so far, in the order won: the k-th reuses the k-th icon of `icons`, or a new one copied from
/// `iconTemplate` under `root`. Icons past the drops are hidden; `noneNote`, when given, shows only while no drop is.
void ShowDropIcons(std::vector<Ref<QuestInfoMaterialIcon>>& icons, const Ref<SceneObject>& iconTemplate,
                   const Ref<SceneObject>& root, const std::vector<DropMilestone>& drops,
                   const Ref<SceneObject>& noneNote);

} // namespace drevan
