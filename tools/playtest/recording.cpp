/*
 * Pulls stereo samples from an unplugged audio device, as many as each slice of game time holds,
 * and gathers them in memory. The destination is tried when the recording is made, but the waves
 * are written only on destruction, since their headers state sizes that are known only then. With
 * stems kept, the three buffers grow in step, so one sample offset serves them all.
 */
#include "playtest/recording.h"

#include <cmath>
#include <span>
#include <stdexcept>

#include "engine/core/log.h"

namespace ringlight::playtest {
namespace {

constexpr int kStereo = 2;

// Lowest byte first, as RIFF wants, whatever the machine's own order.
template <class Number>
void put(std::ostream& out, Number number) {
    for (std::size_t i = 0; i < sizeof(Number); ++i) out.put(static_cast<char>((number >> (8 * i)) & 0xff));
}

/// A RIFF wave file of 16-bit integer or 32-bit float samples; a float one carries the extra fields and the count
/// of frames that its format asks for.
template <class Sample>
void writeWave(const std::filesystem::path& file, const std::vector<Sample>& samples) {
    constexpr bool isFloat = std::is_floating_point_v<Sample>;
    constexpr std::uint16_t kPcm = 1;
    constexpr std::uint16_t kFloat = 3;
    constexpr std::uint32_t kFormatSize = isFloat ? 18 : 16;
    constexpr std::uint32_t kFactSize = isFloat ? 12 : 0;
    const auto bytes = static_cast<std::uint32_t>(samples.size() * sizeof(Sample));
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // Counts what follows this field: "WAVE", then each chunk with its 8-byte head. With no
    // samples that is 36 for integers and 50 for floats.
    put<std::uint32_t>(out, 4 + (8 + kFormatSize) + kFactSize + (8 + bytes));
    out << "WAVEfmt ";
    put<std::uint32_t>(out, kFormatSize);
    put<std::uint16_t>(out, isFloat ? kFloat : kPcm);
    put<std::uint16_t>(out, kStereo);
    put<std::uint32_t>(out, kMixRate);
    put<std::uint32_t>(out, kMixRate * kStereo * sizeof(Sample));
    put<std::uint16_t>(out, kStereo * sizeof(Sample));
    put<std::uint16_t>(out, 8 * sizeof(Sample));
    if constexpr (isFloat) {
        put<std::uint16_t>(out, 0);
        out << "fact";
        put<std::uint32_t>(out, 4);
        put<std::uint32_t>(out, static_cast<std::uint32_t>(samples.size() / kStereo));
    }
    out << "data";
    put<std::uint32_t>(out, bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
    if (!out) throw std::runtime_error("could not write the recording " + file.string());
}

std::filesystem::path besides(const std::filesystem::path& file, std::string_view stem) {
    return file.parent_path() / fmt::format("{}-{}.wav", file.stem().string(), stem);
}

}  // namespace

Recording::Recording(std::filesystem::path file, bool keepStems) : file_(std::move(file)), keepStems_(keepStems) {
    // Opening creates or empties the file, so a bad path fails before the play and not in the
    // destructor, which can only log.
    if (!file_.empty() && !std::ofstream(file_, std::ios::binary)) {
        throw std::runtime_error("cannot write the recording " + file_.string());
    }
}

Recording::~Recording() {
    if (file_.empty()) return;
    try {
        writeWave(file_, mix_);
        if (keepStems_) {
            writeWave(besides(file_, "voices"), voices_);
            writeWave(besides(file_, "others"), others_);
        }
    } catch (const std::exception& error) {
        logLine("playtest: {}", error.what());
    }
}

void Recording::capture(float seconds) {
    gameSeconds_ += seconds;
    // Rounding the total, not each slice, keeps errors from adding up: three slices of 533 1/3
    // frames give 533, 534 and 533, 1600 in all. Time must not run backwards, as the difference
    // below is unsigned.
    const auto until = static_cast<std::size_t>(std::llround(gameSeconds_ * kMixRate));
    const std::size_t frames = until - frames_;
    frames_ = until;
    // Counted in samples, two to a frame. The spans are taken after the resizing, which may move
    // the storage.
    const std::size_t from = mix_.size();
    mix_.resize(from + kStereo * frames);
    if (!keepStems_) return device_->pull(std::span(mix_).subspan(from));
    voices_.resize(mix_.size());
    others_.resize(mix_.size());
    const MixStems stems{std::span(voices_).subspan(from), std::span(others_).subspan(from)};
    device_->pull(std::span(mix_).subspan(from), &stems);
}

}  // namespace ringlight::playtest
