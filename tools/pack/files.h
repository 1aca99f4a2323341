// Reading sources and writing results. Every failure is a std::runtime_error that names the file.
#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ringlight::pack {

using Path = std::filesystem::path;

std::runtime_error errorIn(const Path& file, std::string_view reason);

std::string readFile(const Path& file);
/// Makes the folder if need be; a reader sees the whole old file or the whole new one.
void writeFile(const Path& file, std::string_view bytes);

/// The files with an extension such as ".svg" in and below a folder, sorted. A missing folder has none.
std::vector<Path> filesUnder(const Path& folder, std::string_view extension);

/// `file` is only for the error, which also gives the line.
pugi::xml_document parseXml(std::string_view text, const Path& file);
std::string toText(pugi::xml_node node);

}  // namespace ringlight::pack
