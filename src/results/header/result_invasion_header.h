#pragma once

#include "battle/rules/quest_type.h"
#include "engine/scene/component.h"

namespace drevan {

class CircleLoading;
class RawImage;
class Text;
class TextFadeChanger;

/// The strip above the result of an invasion battle: the ward, the event's banner and the effects that applied.
class ResultInvasionHeader : public Component {
public:
    using Ids = std::vector<int>;

    void Init();
    void ChangeBanner(QuestType questType, const std::string& url);
    void SetEventResultData(const std::string& bannerUrl, const std::string& titleName, int wardNum,
                            Ids itemEffectIdArray, Ids invasionBonusIdArray, Ids areaEffectIdArray);
    /// The season's banner, and the line of the area that the ward is in the season, when it is in one.
    void SetPvPResultData(const std::string& bannerUrl, const std::optional<std::string>& areaName, int wardNum,
                          Ids itemEffectIdArray, Ids invasionBonusIdArray, Ids areaEffectIdArray);
    void SetRaidResultData(int wardNum, Ids itemEffectIdArray, Ids invasionBonusIdArray, Ids areaEffectIdArray);
    void SetAreaFightResultData(int wardNum, Ids itemEffectIdArray, Ids invasionBonusIdArray);
    /// These lines first, then the effects.
    void SetPvPWinCountBonusData(const std::vector<std::string>& textList);
    void DisableBanner();
    void BannerErrorCallback();

    const std::vector<std::string>& bonusTextList() const { return _bonusTextList; }

private:
    COMPONENT(ResultInvasionHeader, Component);
    void Restart(std::vector<std::string> lines);

    Ref<Text> _invasionAreaText;
    Ref<RawImage> _image;
    Ref<CircleLoading> _circleLoading;
    Ref<RawImage> _pvpImage;
    Ref<CircleLoading> _pvpCircleLoading;
    Ref<TextFadeChanger> _invasionBonusTextChanger;
    std::vector<std::string> _bonusTextList;
    int _wardNum = 0;
    Ids _itemEffectIdArray;
    Ids _invasionBonusIdArray;
    Ids _areaEffectIdArray;
    bool isAreaEffectView = false;
    bool _loadingPvP = false;
};

} // namespace drevan
