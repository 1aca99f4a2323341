/*
 * Decodes Ogg Vorbis held in memory into interleaved float samples through vorbisfile. The
 * constructor opens the bytes by way of read, seek and tell callbacks that share one cursor in
 * File, and refuses what the mixer cannot take. After that, read moves the decoding position
 * forward and rewind sends it back to the start, while decodeAll runs a temporary decoder through
 * a whole clip.
 */
#include "engine/audio/audio_decoder.h"

#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace ringlight {

/// The decoder reads through the callbacks below from the clip's bytes; kept on the heap, since it holds on to the
/// address it is given.
struct AudioDecoder::File {
    explicit File(std::string_view ogg) : bytes(ogg) {}
    ~File() {
        // Only an opened file is cleared. That includes one the constructor rejects after opening,
        // since file_ is already complete when it throws.
        if (open) ov_clear(&vorbis);
    }

    std::string_view bytes;
    std::size_t at = 0;
    OggVorbis_File vorbis{};
    bool open = false;
};

namespace {

using File = AudioDecoder::File;

std::size_t readBytes(void* into, std::size_t size, std::size_t count, void* source) {
    auto& file = *static_cast<File*>(source);
    // Capped at what is left, so at the end it gives 0, which vorbisfile takes as the end of the
    // file.
    const std::size_t given = std::min(size * count, file.bytes.size() - file.at);
    std::memcpy(into, file.bytes.data() + file.at, given);
    file.at += given;
    return size == 0 ? 0 : given / size;
}

int seekBytes(void* source, ogg_int64_t offset, int whence) {
    auto& file = *static_cast<File*>(source);
    const auto size = static_cast<ogg_int64_t>(file.bytes.size());
    const ogg_int64_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(file.at) : size;
    // Landing exactly on `size` is allowed, as vorbisfile seeks to the end to learn the length.
    if (from + offset < 0 || from + offset > size) return -1;
    file.at = static_cast<std::size_t>(from + offset);
    return 0;
}

long tellBytes(void* source) {
    return static_cast<long>(static_cast<File*>(source)->at);
}

// The null is the close callback: the bytes are only viewed here, so there is nothing to close.
const ov_callbacks kFromMemory{readBytes, seekBytes, nullptr, tellBytes};

}  // namespace

AudioDecoder::AudioDecoder(std::string_view ogg) : file_(std::make_unique<File>(ogg)) {
    if (ov_open_callbacks(file_.get(), &file_->vorbis, nullptr, 0, kFromMemory) != 0) {
        throw std::runtime_error("it is not an Ogg Vorbis file");
    }
    file_->open = true;
    const vorbis_info* info = ov_info(&file_->vorbis, -1);
    channels_ = info->channels;
    if (channels_ < 1 || channels_ > 2) throw std::runtime_error(fmt::format("it has {} channels", channels_));
    if (info->rate != kMixRate) throw std::runtime_error(fmt::format("it runs at {} Hz, not {}", info->rate, kMixRate));
}

AudioDecoder::~AudioDecoder() = default;

std::size_t AudioDecoder::read(std::span<float> out) {
    const auto frames = static_cast<int>(out.size() / channels_);
    int done = 0;
    // One call may give fewer frames than asked for. Each channel comes in its own plane: in
    // stereo, with done 10 and i 2, the right sample goes to out[25].
    while (done < frames) {
        float** planes = nullptr;
        int section = 0;
        const long got = ov_read_float(&file_->vorbis, &planes, frames - done, &section);
        if (got <= 0) break;
        for (long i = 0; i < got; ++i) {
            for (int c = 0; c < channels_; ++c) out[(done + i) * channels_ + c] = planes[c][i];
        }
        done += static_cast<int>(got);
    }
    return static_cast<std::size_t>(done);
}

void AudioDecoder::rewind() {
    ov_pcm_seek(&file_->vorbis, 0);
}

std::vector<float> AudioDecoder::decodeAll(std::string_view ogg, int& channels) {
    AudioDecoder decoder(ogg);
    channels = decoder.channels();
    constexpr std::size_t kPiece = 4096;
    std::vector<float> samples;
    // A short piece ends the loop: 5000 frames come as 4096 and 904, while exactly 4096 take a
    // second, empty read.
    for (std::size_t got = kPiece; got == kPiece;) {
        const std::size_t at = samples.size();
        samples.resize(at + kPiece * channels);
        got = decoder.read(std::span(samples).subspan(at));
        samples.resize(at + got * channels);
    }
    return samples;
}

}  // namespace ringlight
