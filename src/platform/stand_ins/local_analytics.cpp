// The stand-ins for analytics and attribution: a line of JSON for each thing that they are told.
#include <nlohmann/json.hpp>

#include "engine/storage/files.h"
#include "engine/storage/side_files.h"
#include "platform/stand_ins/courier.h"
#include "platform/stand_ins/makers.h"
#include "platform/stand_ins/stand_ins.h"

namespace ringlight::StandIns {
namespace {

// Compared with the size of the current file plus the new line, so the limit holds before a line
// is written, not after.
constexpr std::uintmax_t kRotateAtBytes = 1'000'000;

// User properties and consent go through `logEvent` too, so the file holds one kind of record and
// `append` is the one place that touches the disk.
class LocalAnalytics : public AnalyticsService {
public:
    explicit LocalAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

    void checkDependencies(std::function<void(std::optional<std::string>)> done) override {
        // An empty optional reports that the dependencies are there; a text is the reason why they
        // are not.
        if (behaviour().analyticsAvailable) return Courier::send(done, std::nullopt);
        Courier::send(done, "UnavailableDisabled");
    }

    void logEvent(std::string_view name, const std::vector<Parameter>& parameters) override {
        if (file_.empty()) return;
        using Json = nlohmann::ordered_json;
        // Starts as an object so that an event without parameters is written with `{}` and not
        // `null`. The keys keep the order in which they were given, and a repeated name overwrites
        // the earlier value.
        Json params = Json::object();
        for (const Parameter& parameter : parameters)
            std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
        // An indent of -1 keeps the record on one line, and line breaks inside a text are escaped,
        // so each line can be parsed alone. The `replace` handler swaps invalid UTF-8 for a
        // replacement character, where the default would throw.
        append(Json{{"event", name}, {"params", params}}.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
    }

    void setUserProperty(const std::string& name, const std::string& value) override {
        logEvent("user_property", {{name, value}});
    }

    void setConsent(const Consent& consent) override {
        const auto word = [](bool granted) { return granted ? "granted" : "denied"; };
        logEvent("storage_consent",
                 {{"ad_storage", word(consent.adStorage)}, {"analytics_storage", word(consent.analyticsStorage)}});
    }

private:
    /// The full file becomes the one older file. A line that cannot be written is lost, and the game goes on.
    void append(const std::string& line) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(file_, error);
        // With 999,950 bytes in the file, a line of 100 bytes would make 1,000,050, so the file is
        // renamed first and the line starts a new one. A missing file sets `error` and skips the
        // rename; a rename that fails also lands in `error`, and the line is then added to the
        // file as it is.
        if (!error && size + line.size() > kRotateAtBytes) std::filesystem::rename(file_, file_.string() + ".1", error);
        SideFiles::write(file_, [&] { appendToFile(file_, line); });
    }

    std::filesystem::path file_;
};

class LocalAttribution : public AttributionService {
public:
    std::string mediationNetworkId() const override { return "house"; }

    void logAdRevenue(const AdRevenue& revenue) override {
        std::vector<Parameter> parameters{
            {"monetization_network", revenue.monetizationNetwork},
            {"mediation_network", revenue.mediationNetwork},
            {"revenue_currency", revenue.currency},
            {"revenue", revenue.amount},
        };
        // These come after the fixed four, so one that shares a name with them replaces its value
        // in the written line.
        for (const auto& [name, text] : revenue.parameters) parameters.emplace_back(name, text);
        // The service is looked up at the time of the call, so `Platform::analytics` must be set
        // by then, though not yet when this object is made.
        Platform::analytics->logEvent("attribution_ad_revenue", parameters);
    }
};

}  // namespace

std::unique_ptr<AnalyticsService> makeAnalytics(const std::filesystem::path& file) {
    return std::make_unique<LocalAnalytics>(file);
}

std::unique_ptr<AttributionService> makeAttribution() {
    return std::make_unique<LocalAttribution>();
}

}  // namespace ringlight::StandIns
