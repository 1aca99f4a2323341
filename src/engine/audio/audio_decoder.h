// Turns an Ogg Vorbis clip into samples for the mixer, a piece at a time or whole.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace ringlight {

/// Every clip is made at the mixer's rate, so none is resampled.
constexpr int kMixRate = 44100;

class AudioDecoder {
public:
    /// Throws std::runtime_error, with the reason, for a file that cannot be played. `ogg` must outlive the decoder.
    explicit AudioDecoder(std::string_view ogg);
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;
    ~AudioDecoder();

    /// 1 or 2; stereo is interleaved.
    int channels() const { return channels_; }
    /// Fills `out` as far as the clip goes, and tells how many frames that was: fewer only at its end.
    std::size_t read(std::span<float> out);
    void rewind();

    /// The whole clip, decoded at once.
    static std::vector<float> decodeAll(std::string_view ogg, int& channels);

    struct File;

private:
    std::unique_ptr<File> file_;
    int channels_ = 0;
};

}  // namespace ringlight
