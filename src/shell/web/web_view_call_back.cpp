/*
 * Tracks the state of one page in the shared web view and runs the actions its links name. OpenURL
 * hands this object to the view as listener, and onOpenURL splits a link at its commas and picks
 * the action. Links count only in the Open state, which the 3D viewer suspends and CloseURL ends.
 */
#include "shell/web/web_view_call_back.h"

#include "data/run/scene_names.h"
#include "engine/core/encoding.h"
#include "engine/core/strings.h"
#include "engine/web/address.h"
#include "shell/shared_objects_loaders.h"
#include "shell/web/transit_utility.h"
#include "shell/web/web_view_object.h"
#include "ui/pages/transit_mode.h"
#include "ui/web/web_page.h"

namespace drevan {

void WebViewCallBack::OpenURL(const std::string& url, float size_x, float size_y) {
    webStat = Stat::Open;
    // shared_from_this needs an object that a shared_ptr already owns, so create it with
    // make_shared.
    WebViewObject::Instance().OpenURL(url, size_x, size_y, shared_from_this());
}

void WebViewCallBack::CloseURL() {
    // Set first, so that late links and load events are ignored and a returning 3D viewer does not
    // show the page again.
    webStat = Stat::Close;
    SetVisible(false);
    _closeCallback.CallOnce();
}

void WebViewCallBack::SetVisible(bool visible) {
    if (const auto host = WebViewObject::Existing()) {
        host->SetVisible(visible);
    }
}

bool WebViewCallBack::IsValidTransit() {
    return !Scenes::Find(SceneNames::GetSceneName(SceneNames::CharaViewer));
}

void WebViewCallBack::onOpenURL(const std::string& url) {
    if (url.empty() || webStat != Stat::Open) {
        return;
    }
    const std::vector<std::string> words = Split(url, ',');
    if (words.size() == 1) {
        OpenWebPage(url);
        return;
    }
    const std::optional<Transit> kind = ParseEnum<Transit>(words[0]);
    // The name must match letter for letter.
    if (!kind || EnumName(*kind) != words[0] || !IsValidTransit()) {
        return;
    }
    switch (*kind) {
    case Transit::CharaView: RunChara3DView(words[1]); break;
    case Transit::TransitTo: RunTransitTo(words, 1); break;
    // Text escaped twice, such as "%2520", becomes "%20", then a space, and is escaped once again
    // for the request.
    case Transit::EncodeURL: OpenWebPage(EscapeAddress(UnescapeAddress(UnescapeAddress(words[1])))); break;
    }
}

void WebViewCallBack::RunChara3DView(const std::string& charaId) {
    const std::optional<int> unitId = ParseInt(charaId);
    if (!unitId || !LoaderHub().CanView3DChara(*unitId)) {
        return;
    }
    SetVisible(false);
    webStat = Stat::Suspend;
    LoaderHub().OnPlay3DCharaViewAdditive(*unitId, {}, [self = shared_from_this()] {
        // The dialog may have gone meanwhile.
        if (self->webStat == Stat::Suspend) {
            self->webStat = Stat::Open;
            SetVisible(true);
        }
    });
}

void WebViewCallBack::RunTransitTo(const std::vector<std::string>& words, size_t startIndex) {
    // TransitUtility also takes numbers and other cases, but a page's link must give the exact
    // name. The page stays open if the jump is refused.
    const std::optional<TransitMode> page = ParseEnum<TransitMode>(words[startIndex]);
    const bool isExactName = page && EnumName(*page) == words[startIndex];
    if (isExactName && SceneNames::IsScene(SceneNames::Home) && TransitUtility::TransitTo(words, startIndex)) {
        CloseURL();
    }
}

void WebViewAutoVisibleCallBack::onLoadFinish(const std::string&) {
    if (webStat == Stat::Open) {
        SetVisible(true);
    }
}

} // namespace drevan
