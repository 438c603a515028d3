/*
 * Collects finished dispatches, one or several at a time, and opens their result windows. A
 * request to collect first passes WhenOrdersOver, which lets it through at once or after a login
 * answer that shows the orders finished; ending an order early skips that check. The answer then
 * updates the model, replaces the unit list and goes to a window. The units' earlier state has to
 * be taken before that replacement, because the results are built from it.
 */
#include "invasion/windows/dispatch_results.h"

#include "api/time/time_manager.h"
#include "assets/sound/sound_manager.h"
#include "invasion/lists/invasion_order_list_window.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "invasion/server/order_calls.h"
#include "invasion/windows/dispatch_anims.h"
#include "invasion/windows/invasion_contents.h"
#include "invasion/windows/order_answers.h"
#include "invasion/windows/result_multi_list_window.h"
#include "invasion/windows/result_windows.h"
#include "ui/guides/description_popups.h"
#include "ui/pages/page_navigator.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

// Whether the server's clock, in its last answer, had reached the ends of these wards' orders.
bool ServerSawEnds(const InvasionInfo& info, const std::vector<int>& wards) {
    // An end equal to the clock counts as reached. A ward that can't be found counts as over here,
    // and an empty list gives true. With an end at 12:00 and a last answer at 11:59 the result is
    // false, even if the device already shows 12:01.
    return std::ranges::all_of(wards, [&](int number) {
        const auto ward = info.GetWardByNumber(number);
        return !ward || ward->dispatchStatus.orderEndDate <= TimeManager::GetLastApiTime();
    });
}

void ShowFooter(bool shown) {
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().SetFooterActive(shown);
    }
}

bool InGuidedTutorial() {
    return DescriptionPopups::IsExist() && DescriptionPopups::Instance().IsTutorialFromDescription();
}

} // namespace

void DispatchResultScreens::PlayEndAnim(int wardNumber, Callback<void()> then) const {
    // The animation must be set, unlike the result windows, which may be absent. Input is still
    // off when this returns.
    endAnim->SetWard(wardNumber);
    Sound().PlaySe(SeId::SE_INV_02);
    InvasionContents::SetEventSystem(false);
    endAnim->Play();
    endAnim->SetData(std::move(then));
}

DispatchResults::DispatchResults(std::shared_ptr<InvasionInfo> info, DispatchResultScreens screens,
                                 Ref<InvasionOrderListWindow> orders)
    : _info(std::move(info)), _screens(std::move(screens)), _orders(orders) {}

void DispatchResults::WhenOrdersOver(std::vector<int> wards, Callback<void()> then) const {
    // A row offers its result by this client's clock, which runs on from the server's last answer: left in the
    // background, or drifting, it can run ahead, and the server refuses a result that it does not see over yet. Unless
    // the server's own clock has passed the ends already, its state is asked first, which sets the clock right; a
    // ward still under way then counts down again.
    if (ServerSawEnds(*_info, wards)) {
        then();
        return;
    }
    QvApi::Call_login_invasion(
        QvApi::Create_login_invasion(),
        Bind([this, wards, then](bool success, std::shared_ptr<Response_invasion_login> response) {
            if (!success) {
                return;
            }
            // The answer's orders go into the model first, since the check below reads the wards
            // from it.
            UpdateResult(*_info, {}, response->invasionInfo);
            // Stricter than the first check: a ward that is no longer found counts as not over, so
            // nothing is collected.
            const bool over = std::ranges::all_of(wards, [&](int number) {
                const auto ward = _info->GetWardByNumber(number);
                return ward && ward->dispatchStatus.IsFinishOrder();
            });
            if (over) {
                then();
                return;
            }
            if (_orders) {
                // Every ward asked for is reset, also those already over: with wards 2 and 5 asked
                // and only 5 under way, both rows are reset and neither is collected.
                for (const int number : wards) {
                    _orders->ResetList(number);
                }
            }
        }));
}

void DispatchResults::TransitDispatchResult() const {
    const auto ward = _info->GetSelectedWardData();
    if (!ward) {
        return;
    }
    // Only the ward number goes into the check. AskDispatchResult looks the selected ward up
    // again, since a login answer may have changed the model in between.
    WhenOrdersOver({ward->wardNumber}, Bind([this] { AskDispatchResult(); }));
}

void DispatchResults::AskDispatchResult() const {
    const auto ward = _info->GetSelectedWardData();
    if (!ward) {
        return;
    }
    if (InGuidedTutorial()) {
        QvApi::Call_order_result_for_tutorial(
            QvApi::Create_order_result(*ward),
            Bind([this](bool success, std::shared_ptr<Response_order_result_for_tutorial> response) {
                if (!success) {
                    return;
                }
                DescriptionPopups::Instance().UpdateServerDescriptionDataList(response->descriptionIds);
                DispatchEndProcess(*response);
            }));
        return;
    }
    QvApi::Call_order_result(QvApi::Create_order_result(*ward),
                             Bind([this](bool success, std::shared_ptr<Response_order_result> response) {
                                 if (!success) {
                                     return;
                                 }
                                 DispatchEndProcess(*response);
                             }));
}

void DispatchResults::AskForceEndResult(Callback<void()> onAnswered) const {
    const auto ward = _info->GetSelectedWardData();
    if (!ward) {
        return;
    }
    // There is no WhenOrdersOver here, because this call ends an order before its time.
    QvApi::Call_order_forceend(QvApi::Create_order_forceend(*ward),
                               Bind([this, onAnswered](bool success, std::shared_ptr<Response_order_forceend> res) {
                                   if (!success) {
                                       return;
                                   }
                                   // The result is applied before onAnswered runs; a failed call
                                   // doesn't run it at all.
                                   DispatchEndProcess(*res);
                                   if (onAnswered) {
                                       onAnswered();
                                   }
                               }));
}

void DispatchResults::DispatchEndProcess(const OrderResultResponse& res) const {
    UpdateOrderResult(res);
    UpdateUserInfo(res.player, res.items);
}

void DispatchResults::UpdateOrderResult(const OrderResultResponse& res) const {
    UpdateResult(*_info, res.player, res.invasionInfo);
    // Must come before SetUnitList, which puts the units of the answer in place of the earlier
    // ones that the result compares with.
    InvasionCalculation::Units before = BeforeUnits(res.orderResult);
    Player().SetUnitList(res.units);
    const DispatchResult result =
        DispatchResult::Of(_info->GetSelectedWardData(), res.orderResult, std::move(before), false);
    ShowFooter(false);
    // Only Failed leads to the failure window; any other status goes to the success window.
    if (result.GetSuccessStatus() == DipatchResultStatus::Failed) {
        if (_screens.failedPoint) {
            _screens.failedPoint->ToFinishFailed(result);
        }
    } else if (_screens.point) {
        _screens.point->ToFinishSuccess(result);
    }
}

void DispatchResults::TransitDispatchMultiResult(const std::vector<int>& wardNumberList) const {
    // The list is captured by copy, because the check may wait for a server answer and outlive the
    // caller's list.
    WhenOrdersOver(wardNumberList, Bind([this, wardNumberList] { AskDispatchMultiResult(wardNumberList); }));
}

void DispatchResults::AskDispatchMultiResult(const std::vector<int>& wardNumberList) const {
    QvApi::Call_order_multi_result(Request_order_multi_result(_info->GetInvasionId(), wardNumberList),
                                   Bind([this](bool success, std::shared_ptr<Response_order_multi_result> response) {
                                       if (!success) {
                                           return;
                                       }
                                       UpdateOrderMultiResult(*response);
                                   }));
}

void DispatchResults::UpdateOrderMultiResult(const Response_order_multi_result& res) const {
    UpdateResult(*_info, res.player, res.invasionInfo);
    // Built from the player's units before SetUnitList replaces them, as for a single result.
    const MultiDispatchResult results{res.orderResults, Player().CharaParamList()};
    Player().SetUnitList(res.units);
    ShowFooter(false);
    if (_screens.multi) {
        _screens.multi->ToMultiFinish(results);
    }
    UpdateUserInfo(res.player, res.items);
}

} // namespace drevan
