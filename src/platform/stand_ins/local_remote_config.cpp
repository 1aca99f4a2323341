// The stand-in for the remote configuration: its server is a JSON object in the player's folder.
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "platform/stand_ins/courier.h"
#include "platform/stand_ins/makers.h"
#include "platform/stand_ins/stand_ins.h"

namespace ringlight::StandIns {
namespace {

using Json = nlohmann::json;

// Values pass through two stages: `fetch` reads the file into `fetched_`, and `activate` copies
// that into `active_`, which the getters read. A fetched value therefore stays unseen until it is
// activated. A key that is missing or of the wrong type falls back to `defaults_`.
class LocalRemoteConfig : public RemoteConfigService, public Object {
public:
    explicit LocalRemoteConfig(std::filesystem::path file) : file_(std::move(file)) {}

    void setDefaults(std::map<std::string, Default> defaults, Done done) override {
        defaults_ = std::move(defaults);
        Courier::send(done);
    }

    void fetch(int /*cacheSeconds*/, Done done) override {
        // Reset at once, so that `lastFetch` does not give the previous result while this fetch is
        // under way.
        lastFetch_ = {};
        Courier::after(behaviour().fetchFrames, *this, [this, done] {
            lastFetch_ = readServer();
            Courier::send(done);
        });
    }

    void activate(Done done) override {
        // A copy and not a move, so `fetched_` survives, and activating again after a failed fetch
        // brings the last good values back.
        active_ = fetched_;
        Courier::send(done);
    }

    FetchInfo lastFetch() const override { return lastFetch_; }

    bool getBool(const std::string& key) const override {
        // A missing key yields null, which fails the type test just as a wrong type does, so both
        // end at the default.
        const Json value = active_.value(key, Json{});
        return value.is_boolean() ? value.get<bool>() : defaultOf<bool>(key);
    }

    std::int64_t getLong(const std::string& key) const override {
        // This is 2 to the power 63, the first double above the range of `std::int64_t`;
        // converting such a value would be undefined. So 1e30 gives the default, while 2.9 passes
        // and is cut to 2.
        constexpr double kTooLarge = 0x1p63;
        const Json value = active_.value(key, Json{});
        const bool fits = value.is_number() && std::abs(value.get<double>()) < kTooLarge;
        return fits ? value.get<std::int64_t>() : defaultOf<std::int64_t>(key);
    }

    double getDouble(const std::string& key) const override {
        const Json value = active_.value(key, Json{});
        // Whole numbers count too: a 3 in the file is read as 3.0.
        return value.is_number() ? value.get<double>() : defaultOf<double>(key);
    }

private:
    FetchInfo readServer() {
        std::optional<std::string> text;
        try {
            text = readIfPresent(file_);
        } catch (const std::system_error& error) {
            return failed(error.what());
        }
        // A missing file is a successful fetch that brings nothing new; `fetched_` keeps what it
        // held.
        if (!text) return {FetchStatus::Success};
        // With exceptions off, malformed text gives a discarded value. That is not an object
        // either, so broken JSON and a valid `[1]` fail in the same way.
        Json values = Json::parse(*text, nullptr, false);
        if (!values.is_object()) return failed(fmt::format("{} does not hold a JSON object", file_.string()));
        fetched_ = std::move(values);
        return {FetchStatus::Success};
    }

    // Only the first failure of this object is logged, even if a later one has another reason.
    // Each failed fetch still returns its own reason to the caller.
    FetchInfo failed(const std::string& reason) {
        // The debug switch is in this very file, so whoever mistyped it would otherwise never hear.
        if (!std::exchange(complained_, true)) logText(reason);
        return {FetchStatus::Failure, reason};
    }

    template <class T>
    T defaultOf(const std::string& key) const {
        const auto found = defaults_.find(key);
        // A key without a default gives false or zero.
        if (found == defaults_.end()) return {};
        return std::visit([](auto value) { return static_cast<T>(value); }, found->second);
    }

    std::filesystem::path file_;
    std::map<std::string, Default> defaults_;
    Json fetched_ = Json::object();
    Json active_ = Json::object();
    FetchInfo lastFetch_;
    bool complained_ = false;
};

}  // namespace

std::unique_ptr<RemoteConfigService> makeRemoteConfig(const std::filesystem::path& file) {
    return std::make_unique<LocalRemoteConfig>(file);
}

}  // namespace ringlight::StandIns
