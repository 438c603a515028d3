#pragma once

#include "story/quests/quest_data.h"
#include "ui/pages/transit_mode.h"
#include "ui/pages/ui_base.h"

namespace drevan {

class Outline;
class QuestStoryManager;
class RawImage;
class Text;

/// Announces, one notice at a time, a newly opened story book or a newly opened Hard or Hell chapter.
class NewStoryReleaseDialog : public UIBase {
public:
    void Init(const QuestGroupDataList& groups);
    void OnDecide();

    bool isOnTransitMode(TransitMode mode) const override;
    void BackKeyClose() override;

private:
    COMPONENT(NewStoryReleaseDialog, UIBase);

    void DrawData();
    void CreateLabel(int index);
    void SetOutlineColor(DifficaltyType difficulty);

    Ref<Text> m_noticeLabel;
    Ref<Text> _numLabel;
    Ref<Text> _nameLabel;
    Ref<RawImage> m_chapterImage;
    /// Normal, Hard, Hell.
    std::vector<Ref<SceneObject>> _plateImages;
    Ref<QuestStoryManager> _questStoryManager;

    QuestGroupDataList _questGroupData;
    Ref<Outline> _numTextOutline;
    Ref<Outline> _nameTextOutline;
};

/// Covers the chapter map while its unlock effects play.
class QuestStoryEffectMask : public UIBase {
public:
    bool isOnTransitMode(TransitMode mode) const override;

private:
    COMPONENT(QuestStoryEffectMask, UIBase);
    Ref<QuestStoryManager> _questStoryManager;
};

} // namespace drevan
