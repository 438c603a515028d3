/*
 * Builds the requests that preview, start and collect dispatches, and lists the fields of the
 * order and rescue calls. A preview request carries the client's figures from a DispatchData; the
 * start request sends just the token held there, so the token must be stored in it before the
 * start is built. Requests about several wards pack one row per ward into a JSON string.
 */
#include "invasion/server/order_calls.h"

#include "engine/core/json.h"
#include "invasion/model/ward_data.h"

namespace drevan {
namespace {

// One row of destsJson when several wards are collected.
struct InvResMultiOrderRequest {
    int areaNumber = 0;
    RECORD(InvResMultiOrderRequest);
};

// One row of destsJson when several dispatches are previewed. Create_multiorder_startpreview fills
// it by position, so the fields must keep this order: two swapped int fields would still compile.
struct InvResOrderNode {
    int areaNumber = 0;
    std::vector<int64_t> orderUnitsNo;
    /// Always 0: the request itself names the helper.
    int64_t helperId = 0;
    int costCredit = 0;
    int returnMinutes = 0;
    int successRate = 0;
    int additionalCostCreditNum = 0;
    RECORD(InvResOrderNode);
};

SCHEMA(InvResMultiOrderRequest, FIELDS(areaNumber));
SCHEMA(InvResOrderNode,
       FIELDS(areaNumber, orderUnitsNo, helperId, costCredit, returnMinutes, successRate, additionalCostCreditNum));

int64_t HelperId(const DispatchData& dispatch) {
    return dispatch.helper ? dispatch.helper->userId : 0;
}

} // namespace

SCHEMA(WardRequest, FIELDS(areaNumber));
SCHEMA(Request_order_helper, FIELDS(useCache));
SCHEMA(Response_order_helper, FIELDS(helpers));
SCHEMA(Request_rescue_startpreview, FIELDS(orderUnitsNoJson, costCredit, successRate, additionalCostCreditNum));
SCHEMA(Request_order_startpreview, FIELDS(helperId, returnMinutes));
SCHEMA(BaseResponsePreview, FIELDS(costCredit, returnMinutes, successRate));
SCHEMA(OrderStartPreviewResponse, FIELDS(orderStartToken));
SCHEMA(Response_order_startpreview);
SCHEMA(Response_order_startpreview_for_tutorial);
SCHEMA(Response_rescue_startpreview, FIELDS(orderStartToken));
SCHEMA(Request_multiorder_startpreview, FIELDS(helperId, destsJson));
SCHEMA(Response_multiorder_startpreview, FIELDS(orderStartToken, orderResults, player));
SCHEMA(Request_order_start, FIELDS(orderStartToken));
SCHEMA(OrderStartResponse, FIELDS(player));
SCHEMA(Response_order_start);
SCHEMA(Response_order_start_for_tutorial, FIELDS(descriptionIds));
SCHEMA(Response_multiorder_start, FIELDS(player));
SCHEMA(OrderResultResponse, FIELDS(player, items, orderResult, units));
SCHEMA(Response_order_result);
SCHEMA(Response_order_result_for_tutorial, FIELDS(descriptionIds));
SCHEMA(Request_order_multi_result, FIELDS(destsJson));
SCHEMA(Response_order_multi_result, FIELDS(player, items, orderResults, units));
SCHEMA(Response_order_forceend);
SCHEMA(Response_order_cancel);
SCHEMA(Response_rescue_start, FIELDS(player, items, orderResult, units));
SCHEMA(Response_rescue_forceend, FIELDS(player, items));

// Replaces the event id that the base constructor filled in with the one given. Wards 3 and 7
// become two rows, with areaNumber 3 and 7.
Request_order_multi_result::Request_order_multi_result(int invasion, const std::vector<int>& wardNumbers) {
    std::vector<InvResMultiOrderRequest> wards;
    for (const int number : wardNumbers) {
        wards.push_back({number});
    }
    invasionId = invasion;
    destsJson = ToJson(wards);
}

namespace QvApi {

Request_order_helper Create_order_helper(bool refresh) {
    // The flag is turned round: a refresh sends useCache 0, and otherwise 1 is sent.
    return {{}, refresh ? 0 : 1};
}

// The nested braces follow the bases: the innermost builds the InvasionRequest with its event id,
// the next adds the ward, and the rest are this request's own fields in their declared order.
Request_rescue_startpreview Create_rescue_startpreview(const DispatchData& dispatch) {
    return {{{}, dispatch.targetWardNum},
            dispatch.GetUnitsJson(),
            dispatch.allCost(),
            dispatch.allSuccessRate(),
            dispatch.addCostCount};
}

Request_order_startpreview SetParam_order_startpreview(const DispatchData& dispatch) {
    // The rescue preview serves as the base part; an ordinary dispatch adds its helper and its
    // time.
    return {Create_rescue_startpreview(dispatch), HelperId(dispatch), dispatch.time};
}

Request_order_start SetParam_order_start(const DispatchData& dispatch) {
    return {{}, dispatch.token};
}

// The header also uses this function, under other names, for calling a dispatch off and for ending
// a dispatch or a captivity at once, since each needs just the ward.
Request_order_result SetParam_order_result(const WardData& ward) {
    return {{}, ward.wardNumber};
}

Request_multiorder_startpreview Create_multiorder_startpreview(const DispatchDataList& dispatches) {
    std::vector<InvResOrderNode> nodes;
    for (const auto& dispatch : dispatches) {
        nodes.push_back({dispatch->targetWardNum, dispatch->GetUnitIds(), 0, dispatch->allCost(), dispatch->time,
                         dispatch->allSuccessRate(), dispatch->addCostCount});
    }
    // The list must not be empty, or at(0) throws. The helpers of later dispatches are not sent.
    return {{}, HelperId(*dispatches.at(0)), ToJson(nodes)};
}

// Sends the token of the first dispatch alone, so the token of a joint preview has to be kept
// there. An empty list throws here too.
Request_multiorder_start Create_multiorder_start(const DispatchDataList& dispatches) {
    return Create_order_start(*dispatches.at(0));
}

} // namespace QvApi

} // namespace drevan
