#pragma once

#include "invasion/dispatch/dispatch_data.h"

namespace drevan {

/// What the dispatch windows hand to each other, and the rules of who may go and what the player can afford.
/// It is `Invasion().dispatchManager`.
class DispatchManager {
public:
    using Units = InvasionCalculation::Units;
    using CalcInfo = InvasionCalculation::DispatchCalcInfo;

    /// The totals of a dispatch to several wards.
    struct MultiDispatchInfo {
        /// The average.
        float successRate = 0;
        int wardCount = 0;
        int charaCount = 0;
        int allCost = 0;
        int allBaseCost = 0;
    };

    /// Forgets the single dispatch and the previews.
    void Initialize();

    // One ward.

    std::shared_ptr<DispatchData> GetDispatchData() const { return dispatchData; }
    /// The server's figures; of several wards, their total cost and their average rate and time.
    const CalcInfo& GetPreviewCalc() const { return previewCalcInfo; }
    void SetPreviewCalc(int cost, int successrate, int returnMinute, int wardNumber);

    // Several wards.

    const DispatchDataList& GetMultiDispatchData() const { return multiDispatchData; }
    /// Null when none goes there.
    std::shared_ptr<DispatchData> GetDispatchData(int areaNumber) const;
    std::vector<std::shared_ptr<WardData>> GetMultiDispatchTargetWards() const;
    // These three work every dispatch's figures out again.
    void SetMultiDispatchData(DispatchDataList dispatchDatas, std::shared_ptr<FriendData> helper);
    void SetMultiDispatchFriend(const std::shared_ptr<FriendData>& helper);
    MultiDispatchInfo GetMultiDispatchInfo();
    std::optional<CalcInfo> GetMultiPreviewCalc(const WardData& ward) const;
    void SetMultiPreviewCalc(const std::vector<InvResMultiPreviewNode>& previewNodes);

    // Choosing units (dispatch_manager_selection.cpp). `planned` are the dispatches already chosen for other wards.

    static std::shared_ptr<DispatchData> CreateAutoDispatchData(const WardData& ward, const DispatchDataList& planned);
    /// The likeliest to succeed, one of each character, until success is certain, the ward is full or the coins run
    /// out. When there is nobody, `record` is told why.
    static Units GetAutoCharaSelect(const WardData& ward, bool isRescue, const Units& candidates,
                                    const DispatchDataList& planned = {}, DispatchData* record = nullptr);
    static bool IsDispatchSelectable(const CharaParamBase& unit);
    /// Whether the tables have the ward's level of difficulty: without it nothing can be worked out, nor sent there.
    static bool HasOrderLevel(const WardData& ward);
    static Units GetSelectableCharaList(Units units);
    /// Those that are not planned for yet.
    static Units GetMultiDispatchCharaList(Units units, const DispatchDataList& planned);
    /// Whether the player can pay for one more unit. Helpers and bought points do not count.
    static bool IsCreditEnable(const WardData& ward, Units chosen, std::shared_ptr<CharaParam> added, bool isRescue,
                               const DispatchDataList& planned = {});
    static bool IsCreditEnable(int64_t cost);

    static void OpenCreditWarningDialog() { OpenWarningDialog("ER_TXT_104"); }
    static void OpenRescueWarningDialog() { OpenWarningDialog("ER_TXT_105"); }
    static void OpenMemberWarningDialog(DispatchData::FailureReason reason);
    static void OpenWarningDialog(const std::string& bodyTag);

    /// As the server last listed them.
    std::vector<std::shared_ptr<FriendData>> helpers;

private:
    std::shared_ptr<DispatchData> dispatchData = std::make_shared<DispatchData>();
    DispatchDataList multiDispatchData;
    CalcInfo previewCalcInfo;
    std::vector<CalcInfo> multiPreviewCalcInfo;
};

} // namespace drevan
