/*
 * Holds what waits to be shown to the player: movie flags, web popups and the activity log. Movie
 * flags can be read repeatedly until they are cleared or replaced, while a popup leaves the list
 * as soon as it is handed out. Activity entries are rebuilt from each answer.
 */
#include "api/time/time_manager.h"
#include "engine/core/encoding.h"
#include "invasion/cinematics/activity.h"
#include "invasion/model/invasion_info.h"
#include "shell/web/web_view_dialog_manager.h"

#include <algorithm>

namespace drevan {

// An empty list, unlike none, clears the flags.
void InvasionInfo::SetMovieFlg(const std::optional<std::vector<int>>& flags) {
    if (flags) {
        movieFlg.clear();
        for (const int flag : *flags) {
            movieFlg.push_back(MovieFlg(flag));
        }
    }
}

bool InvasionInfo::IsJoinMovieFlg() const {
    return std::ranges::count(movieFlg, MovieFlg::Join) > 0;
}

bool InvasionInfo::IsInvasionFinishMovieFlg() const {
    return std::ranges::count(movieFlg, MovieFlg::InvFinish) > 0;
}

// Overwrites the flag in place and leaves the others, such as `Join`, as they are.
void InvasionInfo::ClearInvasionFinishMovieFlg() {
    std::ranges::replace(movieFlg, MovieFlg::InvFinish, MovieFlg::None);
}

std::optional<InvResPopup> InvasionInfo::GetPopup() {
    const auto due = std::ranges::find_if(popups, [](const InvResPopup& popup) {
        // No escaping keeps these two from meaning another folder.
        return popup.hash != "." && popup.hash != ".." &&
               TimeManager::IsOpen(popup.releaseUtcTime, popup.expireUtcTime);
    });
    if (due == popups.end()) {
        return std::nullopt;
    }
    // Moved out before the erase, which would destroy it. Popups that are not due stay for a later
    // call.
    InvResPopup popup = std::move(*due);
    popups.erase(due);
    popup.hash = UrlEncode(popup.hash);
    return popup;
}

void InvasionInfo::OpenPopup() {
    if (const auto popup = GetPopup()) {
        // The callback asks for the next popup. The chain ends because `GetPopup` removes each one
        // it returns, so none comes up twice.
        WebViewDialogManager::OpenPopup(popup->title, popup->hash, [](int) { Invasion().OpenPopup(); });
    }
}

void InvasionInfo::UpdateActivity(const std::vector<InvResActivity>& list) {
    invasionActivity.ResetActivity();
    for (InvResActivity& entry : IPV::Activity::ParseActivity(list)) {
        invasionActivity.SetActivity({std::make_shared<InvasionActivityNode>(std::move(entry))});
    }
}

std::vector<std::string> InvasionInfo::UpdateActivityText() const {
    std::vector<std::string> lines;
    for (const auto& node : invasionActivity.FindAllLogger()) {
        lines.push_back(node->text);
    }
    return lines;
}

void InvasionInfo::KickedTimeStamp(const InvasionActivityNode& node) {
    IPV::Activity::UpdateActivityStamp(node);
    invasionActivity.Kick(node);
}

} // namespace drevan
