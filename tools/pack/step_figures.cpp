/*
 * Merges the XML files that lie directly in one folder below figures into a single Figure document
 * named after that folder. Parts that other steps left in job.figureParts are joined last, so a
 * step that supplies parts, such as packWardrobe, has to run first.
 */
#include "pack/steps.h"

namespace ringlight::pack {
namespace {

/// Adds the attributes and the children of a document's root to the figure.
void join(pugi::xml_node figure, std::string_view text, const Path& source) {
    const pugi::xml_document document = parseXml(text, source);
    for (const pugi::xml_attribute attribute : document.document_element().attributes()) {
        // The first document to set an attribute wins, so a later part cannot override it.
        if (!figure.attribute(attribute.name())) figure.append_copy(attribute);
    }
    for (const pugi::xml_node child : document.document_element().children()) figure.append_copy(child);
}

}  // namespace

void packFigures(Job& job) {
    std::map<Path, std::vector<Path>> folders;
    for (const Path& file : filesUnder(job.content / "figures", ".xml")) folders[file.parent_path()].push_back(file);

    for (const auto& [folder, files] : folders) {
        const std::string name = folder.filename();
        pugi::xml_document document;
        const pugi::xml_node figure = document.append_child("Figure");
        for (const Path& file : files) join(figure, readFile(file), file);
        for (const std::string& part : job.figureParts[name]) join(figure, part, folder);
        job.ui.add(name + ".figure", toText(figure), folder);
    }
}

}  // namespace ringlight::pack
