#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"

#include <memory>
#include <vector>

namespace drevan {

class DispatchEndAnim;
class InvasionInfo;
class InvasionOrderListWindow;
class ResultExpWindow;
class ResultFailedExpWindow;
class ResultFailedPointWindow;
class ResultMultiListWindow;
class ResultPointWindow;
struct OrderResultResponse;
struct Response_order_multi_result;

/// The windows of a dispatch's result, which lead to each other, and the end animation that plays before the first:
/// found once as the scene is set up and handed to each window.
struct DispatchResultScreens {
    Ref<ResultPointWindow> point;
    Ref<ResultExpWindow> exp;
    Ref<ResultFailedPointWindow> failedPoint;
    Ref<ResultFailedExpWindow> failedExp;
    Ref<ResultMultiListWindow> multi;
    Ref<DispatchEndAnim> endAnim;

    /// The end animation of a dispatch to that ward (-1 or 0 for several) with input off; `then` runs at its end.
    void PlayEndAnim(int wardNumber, Callback<void()> then) const;
};

/// The collection of finished dispatches: it asks the server for their results and hands each answer, applied to the
/// model and the player's data, to the result's windows, which show it. The answers of a road that is gone are
/// dropped.
class DispatchResults : public Tracked {
public:
    /// `orders` is the list of dispatches, whose rows count down again when the server sees an order still under
    /// way; absent in a scene without it.
    DispatchResults(std::shared_ptr<InvasionInfo> info, DispatchResultScreens screens,
                    Ref<InvasionOrderListWindow> orders);

    const DispatchResultScreens& screens() const { return _screens; }

    /// Collects the selected ward's finished dispatch.
    void TransitDispatchResult() const;
    /// Collects several finished dispatches at once.
    void TransitDispatchMultiResult(const std::vector<int>& wardNumberList) const;
    /// Runs `then` once the server sees these wards' orders over too: their rows say so by this client's clock.
    void WhenOrdersOver(std::vector<int> wards, Callback<void()> then) const;
    void AskDispatchResult() const;
    /// Ends the selected ward's dispatch at once, paid with the special boost, and shows its result as a dispatch's
    /// end does; `onAnswered` runs once the answer is applied, to close what asked for it.
    void AskForceEndResult(Callback<void()> onAnswered) const;
    void AskDispatchMultiResult(const std::vector<int>& wardNumberList) const;
    // Each call that collects one dispatch (at its end, at once with a special boost, in the tutorial) hands on the
    // part of its answer that they all carry: a field of one call's own answer reaches the windows only where that
    // call passes it.
    void ApplyOrderResult(const OrderResultResponse& res) const { DispatchEndProcess(res); }
    /// The answer's result shown, then the player's currencies and items as it left them.
    void DispatchEndProcess(const OrderResultResponse& res) const;
    /// The model and the units as the answer left them; then the end animation and the result's windows, entered
    /// with the answer's result.
    void UpdateOrderResult(const OrderResultResponse& res) const;
    void UpdateOrderMultiResult(const Response_order_multi_result& res) const;

private:
    std::shared_ptr<InvasionInfo> _info;
    DispatchResultScreens _screens;
    Ref<InvasionOrderListWindow> _orders;
};

} // namespace drevan
