// What the code takes for granted about the tables. The content check holds them to it.
#pragma once

#include <string>
#include <vector>

namespace ringlight {

/// A line for each rule that the loaded tables break, naming the table and the row; empty when all is well.
std::vector<std::string> checkTables();

}  // namespace ringlight
