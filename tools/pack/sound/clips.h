// Turns the two kinds of sound source, tunes and recipes, into Ogg Vorbis clips.
#pragma once

#include <string>

#include "pack/sound/loudness.h"

namespace ringlight::pack {

/// A stereo loop exactly as long as the bars of the ABC score's melody. Throws std::runtime_error on a faulty score.
std::string renderTune(const std::string& abc);

/// Where the sections of the ABC score start in its loop. Throws std::runtime_error on a faulty score.
Sections tuneSections(const std::string& abc);

/// A mono clip from the text of one `<Clip>` element. Throws std::runtime_error on a faulty recipe.
std::string renderRecipe(const std::string& xml);

}  // namespace ringlight::pack
