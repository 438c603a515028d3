#pragma once

#include "invasion/dispatch/dispatch_data.h"
#include "invasion/server/invasion_calls.h"
#include "shell/player/user_data.h"
#include "units/party/friend_data.h"
#include "units/player/player_records.h"

// A dispatch is previewed, which gives a token; started with that token; and collected once its time is over.
// A rescue is settled as it starts.
namespace drevan {

/// Names one ward.
struct WardRequest : InvasionRequest {
    int areaNumber = 0;
    RECORD(WardRequest, InvasionRequest);
};

struct Request_order_helper : InvasionRequest {
    int useCache = 0;
    RECORD(Request_order_helper, InvasionRequest);
};

struct Response_order_helper : QvApiResponseBase {
    FriendDataList helpers;
    RECORD(Response_order_helper, QvApiResponseBase);
};

/// With the client's own figures, bought points included.
struct Request_rescue_startpreview : WardRequest {
    std::string orderUnitsNoJson;
    int costCredit = 0;
    int successRate = 0;
    int additionalCostCreditNum = 0;
    RECORD(Request_rescue_startpreview, WardRequest);
};

struct Request_order_startpreview : Request_rescue_startpreview {
    /// 0 without a helper.
    int64_t helperId = 0;
    int returnMinutes = 0;
    RECORD(Request_order_startpreview, Request_rescue_startpreview);
};

/// The server's figures, which are the ones that count.
struct BaseResponsePreview : InvasionResponse {
    int costCredit = 0;
    int returnMinutes = 0;
    int successRate = 0;
    RECORD(BaseResponsePreview, InvasionResponse);
};

/// A single dispatch previewed, as the ordinary preview and the tutorial's both answer it: what the window that asked
/// applies. A field of one call's answer belongs in that call's record.
struct OrderStartPreviewResponse : BaseResponsePreview {
    /// What the start sends back.
    std::string orderStartToken;
    RECORD(OrderStartPreviewResponse, BaseResponsePreview);
};

struct Response_order_startpreview : OrderStartPreviewResponse {
    RECORD(Response_order_startpreview, OrderStartPreviewResponse);
};

/// The tutorial's preview answers as the ordinary one does.
struct Response_order_startpreview_for_tutorial : OrderStartPreviewResponse {
    RECORD(Response_order_startpreview_for_tutorial, OrderStartPreviewResponse);
};

struct Response_rescue_startpreview : BaseResponsePreview {
    /// What the start sends back.
    std::string orderStartToken;
    RECORD(Response_rescue_startpreview, BaseResponsePreview);
};

struct Request_multiorder_startpreview : InvasionRequest {
    int64_t helperId = 0;
    std::string destsJson;
    RECORD(Request_multiorder_startpreview, InvasionRequest);
};

struct Response_multiorder_startpreview : InvasionResponse {
    std::string orderStartToken;
    std::vector<InvResMultiPreviewNode> orderResults;
    UserData player;
    RECORD(Response_multiorder_startpreview, InvasionResponse);
};

struct Request_order_start : InvasionRequest {
    std::string orderStartToken;
    RECORD(Request_order_start, InvasionRequest);
};

/// A single dispatch started, as the ordinary start and the tutorial's both answer it: with the player's counters
/// after paying; without them, the player's own stand as they were.
struct OrderStartResponse : InvasionResponse {
    std::optional<UserData> player;
    RECORD(OrderStartResponse, InvasionResponse);
};

struct Response_order_start : OrderStartResponse {
    RECORD(Response_order_start, OrderStartResponse);
};

struct Response_order_start_for_tutorial : OrderStartResponse {
    /// The guides to show next.
    std::vector<int> descriptionIds;
    RECORD(Response_order_start_for_tutorial, OrderStartResponse);
};

/// Several dispatches started at once; without the player's counters, the player's stand as it was.
struct Response_multiorder_start : InvasionResponse {
    std::optional<UserData> player;
    RECORD(Response_multiorder_start, InvasionResponse);
};

/// One dispatch collected, as each call that collects one answers it (at its end, ended at once with a special
/// boost, or in the tutorial): what it brought, and the player's units and items after it. This is what the result's
/// windows are shown from; a field of one call's answer belongs in that call's record.
struct OrderResultResponse : InvasionResponse {
    std::optional<UserData> player;
    ServerItemList items;
    InvOrderResult orderResult;
    ServerUnitList units;
    RECORD(OrderResultResponse, InvasionResponse);
};

/// A finished dispatch collected.
struct Response_order_result : OrderResultResponse {
    RECORD(Response_order_result, OrderResultResponse);
};

struct Response_order_result_for_tutorial : OrderResultResponse {
    /// The guides to show next.
    std::vector<int> descriptionIds;
    RECORD(Response_order_result_for_tutorial, OrderResultResponse);
};

struct Request_order_multi_result : InvasionRequest {
    Request_order_multi_result(int invasion, const std::vector<int>& wardNumbers);

    std::string destsJson;
    RECORD(Request_order_multi_result, InvasionRequest);
};

/// One outcome for each ward collected.
struct Response_order_multi_result : InvasionResponse {
    std::optional<UserData> player;
    ServerItemList items;
    std::vector<InvOrderResult> orderResults;
    ServerUnitList units;
    RECORD(Response_order_multi_result, InvasionResponse);
};

/// A dispatch ended at once with a special boost is collected as any finished one.
struct Response_order_forceend : OrderResultResponse {
    RECORD(Response_order_forceend, OrderResultResponse);
};

/// A dispatch called off: the event's state, with the ward free again.
struct Response_order_cancel : InvasionResponse {
    RECORD(Response_order_cancel, InvasionResponse);
};

/// A rescue is settled as it starts.
struct Response_rescue_start : InvasionResponse {
    std::optional<UserData> player;
    ServerItemList items;
    InvOrderResult orderResult;
    ServerUnitList units;
    RECORD(Response_rescue_start, InvasionResponse);
};

/// A captivity ended at once with a special boost: the boost leaves the player's items.
struct Response_rescue_forceend : InvasionResponse {
    std::optional<UserData> player;
    ServerItemList items;
    RECORD(Response_rescue_forceend, InvasionResponse);
};

using Request_multiorder_start = Request_order_start;
using Request_rescue_start = Request_order_start;
using Request_order_result = WardRequest;
using Request_order_cancel = WardRequest;
using Request_order_forceend = WardRequest;
using Request_rescue_forceend = WardRequest;

namespace QvApi {

Request_order_helper Create_order_helper(bool refresh);
inline constexpr Endpoint<Request_order_helper, Response_order_helper> Call_order_helper{"/order/helpers"};

// The tutorial's calls take the same requests as the ordinary ones.

Request_order_startpreview SetParam_order_startpreview(const DispatchData& dispatch);
inline constexpr auto& Create_order_startpreview = SetParam_order_startpreview;
inline constexpr auto& Create_order_startpreview_for_tutorial = SetParam_order_startpreview;
inline constexpr Endpoint<Request_order_startpreview, Response_order_startpreview> Call_order_startpreview{
    "/order/start/single/preview"};
inline constexpr Endpoint<Request_order_startpreview, Response_order_startpreview_for_tutorial>
    Call_order_startpreview_for_tutorial{"/order/start/single/preview/tutorial"};

Request_order_start SetParam_order_start(const DispatchData& dispatch);
inline constexpr auto& Create_order_start = SetParam_order_start;
inline constexpr auto& Create_order_start_for_tutorial = SetParam_order_start;
inline constexpr Endpoint<Request_order_start, Response_order_start> Call_order_start{"/order/start/single"};
inline constexpr Endpoint<Request_order_start, Response_order_start_for_tutorial> Call_order_start_for_tutorial{
    "/order/start/single/start/tutorial"};

Request_order_result SetParam_order_result(const WardData& ward);
inline constexpr auto& Create_order_result = SetParam_order_result;
inline constexpr auto& Create_order_result_for_tutorial = SetParam_order_result;
inline constexpr Endpoint<Request_order_result, Response_order_result> Call_order_result{"/order/result/single"};
inline constexpr Endpoint<Request_order_result, Response_order_result_for_tutorial> Call_order_result_for_tutorial{
    "/order/result/single/result/tutorial"};

// The helper and the token of several dispatches are those of the first.

Request_multiorder_startpreview Create_multiorder_startpreview(const DispatchDataList& dispatches);
inline constexpr Endpoint<Request_multiorder_startpreview, Response_multiorder_startpreview>
    Call_multiorder_startpreview{"/order/start/multi/preview"};

Request_multiorder_start Create_multiorder_start(const DispatchDataList& dispatches);
inline constexpr Endpoint<Request_multiorder_start, Response_multiorder_start> Call_multiorder_start{
    "/order/start/multi"};
inline constexpr Endpoint<Request_order_multi_result, Response_order_multi_result> Call_order_multi_result{
    "/order/result/multi"};

Request_rescue_startpreview Create_rescue_startpreview(const DispatchData& dispatch);
inline constexpr Endpoint<Request_rescue_startpreview, Response_rescue_startpreview> Call_rescue_startpreview{
    "/order/start/rescue/preview"};

inline constexpr auto& Create_rescue_start = Create_order_start;
inline constexpr Endpoint<Request_rescue_start, Response_rescue_start> Call_rescue_start{"/order/start/rescue"};

// Calling a dispatch off, and ending a dispatch or a captivity at once with a special boost.

inline constexpr auto& Create_order_cancel = Create_order_result;
inline constexpr Endpoint<Request_order_cancel, Response_order_cancel> Call_order_cancel{"/order/cancel"};

inline constexpr auto& Create_order_forceend = Create_order_result;
inline constexpr Endpoint<Request_order_forceend, Response_order_forceend> Call_order_forceend{"/order/force/result"};

inline constexpr auto& Create_rescue_forceend = Create_order_result;
inline constexpr Endpoint<Request_rescue_forceend, Response_rescue_forceend> Call_rescue_forceend{
    "/order/force/rescue"};

} // namespace QvApi

} // namespace drevan
