#pragma once

#include "engine/scene/component.h"
#include "ui/guides/description_data.h"
#include "ui/guides/description_popups.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

class TutorialConfirmDialog;

/// Shows each page's guide pop-ups the first time the player gets there. A single pop-up is remembered in the save,
/// and one of a sequence on the server. It is `Hub().descriptionManager`, and the `DescriptionPopups` of the rest of
/// the game.
class DescriptionManager : public Component, public DescriptionPopups {
public:
    using Data = DescriptionDisplayData;

    struct PageNumber {
        int position = 1;
        int count = 1;
    };

    Routine LoadDescriptionDataList() override;
    /// Keeps those of this distribution.
    void SetDescriptionDataList(std::vector<Data> list);
    bool IsLoadedDescriptionDataList() const override { return _datalist.has_value(); }

    void PlayDescriptionDisplayEvent(TransitMode transitMode, Callback<void()> onFinishDescription,
                                     Callback<void()> onDeclined = {}) override;
    void PlayDescriptionDisplayEvent(int id, bool isCloseImmediate) override;
    void ClearDescriptionDisplayData() override { _playingDescriptionData.reset(); }

    bool IsPlayable() const override;
    bool IsExistPlayableDescriptionData(TransitMode transitMode) const override { return FindSingle(transitMode); }
    bool IsExistPlayableSequenceDescriptionData(TransitMode transitMode) const {
        return GetPlayableSequenceDescriptionData(transitMode);
    }
    /// The first of the page's sequence that has not been viewed; null when there is none.
    const Data* GetPlayableSequenceDescriptionData(TransitMode transitMode) const;
    /// Among the questions of its sequence, where a play group counts once.
    PageNumber GetPageNumber(const Data& data) const;

    bool IsTutorialFromDescription() const override {
        return _playingDescriptionData && _playingDescriptionData->tutorialId >= 0;
    }
    bool IsTutorialFromSequenceDescription() const override {
        return IsTutorialFromDescription() && _playingDescriptionData->IsSequence();
    }
    bool CheckDescriptionId() const;

    // The sequence pop-ups that the server counts as viewed.

    const std::vector<int>& GetServerDescriptionDataList() const { return _serverViewedDescriptionData; }
    void UpdateServerDescriptionDataList(std::vector<int> ids) override {
        _serverViewedDescriptionData = std::move(ids);
    }
    void UpdateServerDescriptionData(int id);
    void RequestInvasionTutorialGetFinish(Callback<void()> onSuccess, Callback<void()> onError = {});
    /// Skipping one of a play group reports the whole group.
    void RequestInvasionTutorialFinish(const Data& data, bool isSkip);
    /// Reports the current pop-up.
    void RequestInvasionTutorialFinish() { RequestInvasionTutorialFinish(_playingDescriptionData.value(), false); }

private:
    COMPONENT(DescriptionManager, Component);
    void OnCreate() override { DescriptionPopups::Register(this); }
    void OnDestroy() override { DescriptionPopups::Unregister(this); }

    std::span<const Data> records() const;
    const Data* FindSingle(TransitMode transitMode) const;
    std::vector<const Data*> GetSameSequenceDataList(const Data& data) const;
    std::vector<const Data*> GetSamePlayGroupData(const Data& data) const;
    bool NeedsAsking(const Data& data) const;

    void Show(const Data& data, TransitMode transitMode, Callback<void()> callback, Callback<void()> onDeclined);
    Routine StartTutorial(Data data);
    void Ask(const Data& data, std::string_view questionKey, Callback<void()> onYes, Callback<void()> onNo);

    std::optional<std::vector<Data>> _datalist;
    std::optional<Data> _playingDescriptionData;
    Ref<TutorialConfirmDialog> _tutorialConfirmDialog;
    std::vector<int> _serverViewedDescriptionData;
};

} // namespace drevan
