/*
 * Passes an address to the installed opener if there is one and otherwise to SDL; a failure there
 * is logged and not returned to the caller.
 */
#include "engine/window/url.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/log.h"

namespace ringlight {
namespace {

std::function<void(const std::string&)> customOpener;

}  // namespace

void openUrl(const std::string& url) {
    if (customOpener) return customOpener(url);
    if (SDL_OpenURL(url.c_str()) != 0) logLine("Cannot open {}: {}", url, SDL_GetError());
}

void setUrlOpener(std::function<void(const std::string&)> opener) {
    customOpener = std::move(opener);
}

}  // namespace ringlight
