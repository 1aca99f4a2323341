// How far one recording of the mix has moved from another of the same moment.
#pragma once

#include <cmath>
#include <cstddef>

namespace ringlight {

/// The energy of `changed` less `kept`, against that of `kept`, in dB; both the same length.
template <class Samples>
double differenceDb(const Samples& changed, const Samples& kept) {
    double difference = 0;
    double level = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        difference += std::pow(double(changed[i]) - double(kept[i]), 2);
        level += std::pow(double(kept[i]), 2);
    }
    return 10 * std::log10(difference / level);
}

}  // namespace ringlight
