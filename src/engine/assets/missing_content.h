// Content that the game asks for in the middle of play and that its files do not hold.
#pragma once

#include <stdexcept>

namespace ringlight {

/// The game's files are damaged, not its code: the host tells the player so and plays no further.
class MissingContent : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ringlight
