#include "engine/device/desktop.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/net/url.h"

#include <SDL.h>

namespace drevan::Desktop {
namespace {

struct State : Service {
    std::string clipboard;
    std::vector<std::string> openedUrls;
    bool quitRequested = false;
    bool quitFailing = false;
};

bool HasDesktop() {
    return !Clock::stepped() && SDL_WasInit(SDL_INIT_VIDEO);
}

} // namespace

std::string clipboard() {
    if (!HasDesktop()) {
        return GetService<State>().clipboard;
    }
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(std::string text) {
    if (HasDesktop() && SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("Could not copy to the clipboard: {}", SDL_GetError());
    }
    GetService<State>().clipboard = std::move(text);
}

bool OpenUrl(std::string_view url) {
    if (!IsWebUrl(url) && UrlScheme(url) != "market") {
        Log::Warning("Refused to open a link that is not a web or store address");
        return false;
    }
    const std::string& address = GetService<State>().openedUrls.emplace_back(url);
    if (HasDesktop() && SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Could not open the browser: {}", SDL_GetError());
        return false;
    }
    return true;
}

const std::vector<std::string>& openedUrls() {
    return GetService<State>().openedUrls;
}

void Quit() {
    GetService<State>().quitRequested = true;
}

void QuitFailing() {
    GetService<State>().quitFailing = true;
    Quit();
}

bool quitRequested() {
    return GetService<State>().quitRequested;
}

bool quitFailing() {
    return GetService<State>().quitFailing;
}

} // namespace drevan::Desktop
