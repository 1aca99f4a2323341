// Local stand-ins for every outside service. They send nothing off the machine and answer by frames, never at once.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace ringlight::StandIns {

/// Puts them all into `Platform`. Their files are kept in `dataFolder`, or nowhere when that is empty.
void install(const std::filesystem::path& dataFolder);

/// What both ad networks do.
enum class Ads { Fill, Empty, CloseEarly, FailDisplay };
/// From "fill", "empty", "close-early" or "fail-display".
std::optional<Ads> adsFromName(std::string_view name);

enum class Consent { NotRequired, FormRequired, UpdateFails, FormFails };
enum class Review { Succeeds, RequestFails, LaunchFails };

struct Behaviour {
    Ads ads = Ads::Fill;
    Consent consent = Consent::NotRequired;
    Review review = Review::Succeeds;
    bool analyticsAvailable = true;
    /// A fetch of the remote configuration takes this many frames.
    int fetchFrames = 6;
    bool callBackFromAnotherThread = false;
};

/// May be changed at any time, also before `install`: `StandIns::behaviour().ads = StandIns::Ads::Empty;`
Behaviour& behaviour();

}  // namespace ringlight::StandIns
