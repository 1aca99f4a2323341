// The stand-in for local notifications: it keeps a list of what is scheduled, and shows none of it.
#include <fmt/chrono.h>

#include <nlohmann/json.hpp>

#include "engine/storage/files.h"
#include "engine/storage/side_files.h"
#include "platform/stand_ins/courier.h"
#include "platform/stand_ins/makers.h"

namespace ringlight::StandIns {
namespace {

using Json = nlohmann::ordered_json;

std::string toText(WallClock::TimePoint local) {
    const std::time_t digits = std::chrono::floor<std::chrono::seconds>(local).time_since_epoch().count();
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}", fmt::gmtime(digits));
}

class LocalNotifications : public NotificationService, public Object {
public:
    explicit LocalNotifications(std::filesystem::path file) : file_(std::move(file)) {}

    void cancelAll() override {
        scheduled_ = Json::array();
        saveSoon();
    }

    void registerChannel(const Channel& channel) override { channels_[channel.id] = channel; }

    void send(const Message& message, const std::string& channelId) override {
        // A device drops what is sent on a channel that it has not been told of.
        if (!channels_.contains(channelId)) return;
        scheduled_.push_back({
            {"time", toText(message.fireTime)},
            {"title", message.title},
            {"text", message.text},
            {"icon", message.smallIcon},
            {"channel", channelId},
        });
        saveSoon();
    }

private:
    /// One write for all of a frame's changes.
    void saveSoon() {
        if (file_.empty() || std::exchange(unsaved_, true)) return;
        Courier::after(1, *this, [this] {
            unsaved_ = false;
            SideFiles::write(file_, [this] { writeFileAtomically(file_, scheduled_.dump(2) + '\n'); });
        });
    }

    std::filesystem::path file_;
    std::map<std::string, Channel> channels_;
    Json scheduled_ = Json::array();
    bool unsaved_ = false;
};

}  // namespace

std::unique_ptr<NotificationService> makeNotifications(const std::filesystem::path& file) {
    return std::make_unique<LocalNotifications>(file);
}

}  // namespace ringlight::StandIns
