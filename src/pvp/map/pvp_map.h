#pragma once

#include "engine/scene/component.h"
#include "ui/widgets/base_anim_controller.h"

namespace drevan {

class AllAlphaAnimation;
class Image;
class Text;
struct PvpData;
struct Response_pvp_getdata;

/// The icons of the season's campaigns that run now, shown one at a time, each fading in and out, round and round.
class PvPCampaignIconManager : public Component {
public:
    void SetData(const PvpData* currentPvP);
    /// The icons of those campaign ids, each once, in the order of the ids and then of the icons.
    void RegisterCampaignIndex(const std::vector<int>& campaignIds);
    void DispIcon();
    void HideIcon();

    const std::vector<int>& dispIconIndexList() const { return _dispIconIndexList; }
    int dispIndex() const { return _dispIndex; }

private:
    COMPONENT(PvPCampaignIconManager, Component);

    std::vector<Ref<SceneObject>> _icons;
    std::vector<int> _iconIds;
    Ref<AllAlphaAnimation> _anim;
    Ref<SceneObject> _bg;
    std::vector<int> _dispIconIndexList;
    int _currentListIndex = 0;
    int _dispIndex = 0;
};

/// The map of a season's areas: one object each, the player's markers, groups to select, and the current area's texts.
class PvPMapManager : public Component {
public:
    /// A group of objects that show or hide together.
    struct SelectObj {
        void Enable(bool enable) const;
        std::vector<Ref<SceneObject>> objs;
        RECORD(SelectObj);
    };

    /// The answer is not read.
    void SetData(const Response_pvp_getdata* getdata, int playerAreaId);
    void SetClosePvP();
    void RefereshAllMapColor();
    void OnClickAreaButton(int areaId) {}

private:
    COMPONENT(PvPMapManager, Component);

    /// One for each area, the first area first.
    std::vector<Ref<SceneObject>> _mapObjs;
    std::vector<Ref<SceneObject>> _playerObjs;
    std::vector<SelectObj> _selectObjs;
    Ref<Text> _currentAreaKu;
    Ref<Text> _currentAreaNum;
    Ref<Text> _currentAreaMessage;
    Ref<Text> _currentAreaText;
    Ref<Text> _currentEffectText;
};

/// A 2D production that says when it stops.
class PvPBuildupAnimController : public BaseAnimController {
public:
    void EndCallBack(Callback<void()> action) { _endCallBack = std::move(action); }
    void AnimStart() {}
    void Stop() override;

private:
    COMPONENT(PvPBuildupAnimController, BaseAnimController);
    Callback<void()> _endCallBack;
};

/// A PvP boost: nothing but itself, copied.
struct PvPBoost {
    PvPBoost Clone() const { return *this; }
};

} // namespace drevan
