#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace drevan {

class Animator;
class CanvasGroup;
class Image;
class Text;
struct AreaFightUserData;
struct Formation;

/// One player's block of the briefing: the formation's name, the player's name and rate, framed in the side's colour.
class BriefingFormationUI final : public Component {
public:
    void Initialize(bool isMyPlayer);
    void SetFormation(const Formation& formationData);
    void SetUser(const std::string& userName, const AreaFightUserData& userData);

private:
    COMPONENT(BriefingFormationUI, Component);

    Ref<Image> m_BaseLine;
    Ref<Image> m_Outline;
    Ref<Text> m_FormationName;
    Ref<Text> m_UserName;
    Ref<Text> m_RatePoint;
};

/// The briefing panel: both players' blocks, and its show and hide.
class BriefingUIManager final : public Component {
public:
    NESTED_ENUM(BriefAnimIndex, None, Show, Hide);
    static constexpr const char* INDEX_ANIMTRIGGER = "animTrigger";
    static constexpr const char* INDEX_ANIMKEY = "animIndex";

    void Initialize(int myPlayerNo, int playerCount);
    void SetFormation(int playerNo, const Formation& formation);
    void SetUserInfo(int playerNo, const std::string& userName, const AreaFightUserData& userData);
    BriefingFormationUI* operator[](int playerNo) const;
    void OnShow();
    void OnHide();
    void PlayAnimationShow();
    /// Takes no more touches at once.
    void PlayAnimationHide();
    void SetPlayAnimation(BriefAnimIndex animIndex);
    bool takesInput() const;

private:
    COMPONENT(BriefingUIManager, Component);

    Ref<Animator> m_Animator;
    Ref<BriefingFormationUI> m_PlayerFormation;
    Ref<BriefingFormationUI> m_EnemyFormation;
    Ref<CanvasGroup> m_CanvasGroup;
    std::vector<Ref<BriefingFormationUI>> m_FormationIndexer;
};

} // namespace drevan
