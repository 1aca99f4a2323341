// What the sound step asks of every clip once it is made, so that the mix cannot drift out of balance unnoticed.
#pragma once

#include <string>
#include <vector>

#include "pack/sound/loudness.h"

namespace ringlight::pack {

enum class ClipKind { Tune, Effect, Voice };

struct MeasuredClip {
    std::string name;
    ClipKind kind;
    Figures figures;
    /// Who speaks a voice line: a guest's name, or empty for the streamer.
    std::string speaker;
};

/// Tunes lose no more than this when a phone plays them on its one speaker, and their sections differ no more.
constexpr double kMostMonoLossLu = 1;
constexpr double kMostSectionSpreadLu = 1;
/// No effect or voice line is louder than the voices' median by more than this.
constexpr double kMostAboveVoicesLu = 1;
constexpr double kMostDcOffsetDb = -60;
/// A voice line's share of energy above `kHighBandHz`, at the least: a full-band voice has some, a telephone's none.
constexpr double kLeastVoiceHighBandDb = -52;

/// A guest's median pitch keeps at least this far from the streamer's and from every other guest's, so that each
/// is known by her voice.
constexpr double kLeastVoicesApartHalfTones = 2;

/// Every way the clips fall short, one line each, naming the clip; empty when they all pass.
std::vector<std::string> mixFaults(const std::vector<MeasuredClip>& clips);

/// The figures as a line of text, to be kept in the cache beside the clip, and back.
std::string toText(const Figures& figures);
Figures figuresFrom(const std::string& text);

}  // namespace ringlight::pack
