// A sound from the bundles. It stays encoded until a device plays it.
#pragma once

#include <string>
#include <string_view>

namespace ringlight {

class AudioClip {
public:
    /// The entry NAME.ogg of the mounted bundles, kept from its first use while its bundle stays mounted; null when
    /// there is none.
    static const AudioClip* find(std::string_view name);

    /// Throws std::runtime_error, naming the clip, unless `ogg` is an Ogg Vorbis file.
    AudioClip(std::string name, std::string ogg, bool isVoice = false);

    /// As it was first asked for.
    const std::string& name() const { return name_; }
    /// In seconds.
    float length() const { return length_; }
    std::string_view encoded() const { return ogg_; }
    /// Long clips are decoded as they play, since decoding one whole would drop frames.
    bool isStreamed() const { return length_ > kLongestEffectSeconds; }
    /// A spoken line, which the rest of the mix gives way to; the bundle's `voices.txt` names them, a line each.
    bool isVoice() const { return isVoice_; }

private:
    static constexpr float kLongestEffectSeconds = 10;

    std::string name_;
    std::string ogg_;
    float length_;
    bool isVoice_;
};

}  // namespace ringlight
