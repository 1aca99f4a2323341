#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/bundle_name.h"

namespace ringlight {
namespace {

constexpr std::string_view kSuffix = ".ogg";
constexpr std::string_view kVoiceList = "voices.txt";

/// A page's capture pattern and version; its granule position counts the frames up to the page's end.
constexpr std::string_view kPageMark{"OggS\0", 5};
constexpr std::size_t kGranuleOffset = 6;
constexpr std::string_view kVorbisMark = "\x01vorbis";
constexpr std::size_t kRateOffset = 12;

/// The little-endian number `offset` bytes past `mark`, or 0 when the file does not hold one there.
template <class Number>
Number numberAt(std::string_view bytes, std::size_t mark, std::size_t offset) {
    if (mark == std::string_view::npos || mark + offset + sizeof(Number) > bytes.size()) return 0;
    Number number = 0;
    for (std::size_t i = sizeof(Number); i-- > 0;) {
        number = number << 8 | static_cast<unsigned char>(bytes[mark + offset + i]);
    }
    return number;
}

float secondsIn(const std::string& name, std::string_view ogg) {
    const auto rate = numberAt<std::uint32_t>(ogg, ogg.find(kVorbisMark), kRateOffset);
    const auto frames = numberAt<std::uint64_t>(ogg, ogg.rfind(kPageMark), kGranuleOffset);
    if (rate == 0 || frames == 0) throw std::runtime_error("the clip " + name + " is not an Ogg Vorbis file");
    return static_cast<float>(static_cast<double>(frames) / rate);
}

bool isListedAsVoice(std::string_view name) {
    const std::optional<std::string> list = Assets::read(std::string(kVoiceList));
    if (!list) return false;
    for (std::string_view rest = *list; !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        if (rest.substr(0, end) == name) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

}  // namespace

const AudioClip* AudioClip::find(std::string_view name) {
    struct Cached {
        std::unique_ptr<const AudioClip> clip;
        /// Not owned, so that an unmounted bundle that is gone is never taken for a new one at its address.
        std::weak_ptr<const Bundle> bundle;
    };
    static std::map<std::string, Cached> clips;
    // A player may still hold a clip whose bundle has been unmounted, so such a clip is forgotten but not freed.
    static std::vector<std::unique_ptr<const AudioClip>> forgotten;

    const std::string key = foldCase(name);
    if (const auto known = clips.find(key); known != clips.end()) {
        const auto bundle = known->second.bundle.lock();
        if (bundle && Assets::isMounted(*bundle)) return known->second.clip.get();
        forgotten.push_back(std::move(known->second.clip));
        clips.erase(known);
    }
    const std::string entry = std::string(key).append(kSuffix);
    const auto bundle = Assets::holder(entry);
    if (!bundle) return nullptr;
    // Named as the bundle spells it, so that a clip's name does not depend on how it was first asked for.
    const std::string& spelt = *bundle->spelling(entry);
    std::string asSpelt = spelt.substr(0, spelt.size() - kSuffix.size());
    const bool isVoice = isListedAsVoice(asSpelt);
    auto clip = std::make_unique<const AudioClip>(std::move(asSpelt), bundle->read(entry), isVoice);
    return clips.insert_or_assign(key, Cached{std::move(clip), bundle}).first->second.clip.get();
}

AudioClip::AudioClip(std::string name, std::string ogg, bool isVoice)
    : name_(std::move(name)), ogg_(std::move(ogg)), length_(secondsIn(name_, ogg_)), isVoice_(isVoice) {}

}  // namespace ringlight
