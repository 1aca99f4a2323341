// The content that the game's code asks for by name: the streamer's animations, skins and bones, the clips that it
// plays and the stage's templates. The packer cannot see these names, so they are listed here.
#pragma once

#include <string>
#include <vector>

namespace ringlight {

/// One line for each name that the mounted bundles lack.
std::vector<std::string> checkAskedFor();

}  // namespace ringlight
