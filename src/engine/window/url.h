// Opens web pages in the player's browser.
#pragma once

#include <functional>
#include <string>

namespace ringlight {

/// A failure is reported on standard error.
void openUrl(const std::string& url);

/// Sends every address to `opener` instead, so that a test can read it and no browser starts. None restores that.
void setUrlOpener(std::function<void(const std::string&)> opener);

}  // namespace ringlight
