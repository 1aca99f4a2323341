// The playtest script: one command a line; a line that begins with "#" is a remark.
#pragma once

#include <istream>

#include "playtest/driver.h"

namespace ringlight::playtest {

/// Throws std::runtime_error with the number and the reason of the first line that fails.
void runScript(Driver& game, std::istream& script, std::ostream& out);

}  // namespace ringlight::playtest
