#include "services/settings/build_settings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "services/settings/debug_log.h"

namespace ringlight::BuildSettings {
namespace {

nlohmann::json readSettings() {
    // The parser's own message would quote the text around a fault, and that could be the key.
    auto settings = nlohmann::json::parse(Assets::read("settings.json").value_or(""), nullptr, false);
    if (settings.is_object()) return settings;
    logLine("settings.json is missing or is not a JSON object");
    return nlohmann::json::object();
}

}  // namespace

std::string get(std::string_view name) {
    static const nlohmann::json settings = readSettings();
    const auto found = settings.find(name);
    return found != settings.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace ringlight::BuildSettings
