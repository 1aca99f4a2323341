// Turns template sources, with their shared styles and pieces, into plain trees that stand alone.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace ringlight {

/// What follows a template's name in its bundle entry.
inline constexpr const char* kTemplateSuffix = ".template";
/// The attribute in which each expanded element keeps its "file:line", for error messages.
inline constexpr const char* kSourceAttribute = "source";

struct TemplateFile {
    std::string path;
    std::string text;
};

/// Each template's XML by its name. Throws std::runtime_error naming the file and line.
std::map<std::string, std::string> expandTemplates(const std::vector<TemplateFile>& files);

}  // namespace ringlight
