#pragma once

#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace drevan {

class AbilityInfo;
class AttachmentIcon;
class TemplateCreate;
class Text;

/// One row of the enemy attachment dialog: the attachment's icon, name and text, marked when it is broken.
class EnemyAttachment final : public Component {
public:
    void Clear();
    void SetData(int id, bool isBreak);

private:
    COMPONENT(EnemyAttachment, Component);

    Ref<Text> _nameText;
    Ref<Text> _detailText;
    /// Makes the icon; without it the row shows none.
    Ref<TemplateCreate> _createAttachmentIcon;
    Ref<SceneObject> _breakObj;
    /// Made on first use.
    Ref<AttachmentIcon> _attachmentIcon;
};

/// The list of an enemy's attachments, the first `breakNum` of them shown broken.
class EnemyAttachmentDialog final : public Component {
public:
    void SetData(const std::vector<int>& abilityIds, int breakNum);
    void SetData(const std::vector<std::shared_ptr<const AbilityInfo>>& infos, int breakNum,
                 Callback<void()> closeCallback);
    void OnOpen();
    /// Hides it, then calls the close callback.
    void OnClose();
    bool IsShown() const { return object().active(); }

private:
    COMPONENT(EnemyAttachmentDialog, Component);

    std::vector<Ref<EnemyAttachment>> _abilities;
    Callback<void()> onCloseCallBack;
};

} // namespace drevan
