#include "engine/templates/template_source.h"
#include "pack/steps.h"

namespace ringlight::pack {

void addTemplates(const Path& folder, BundleWriter& bundle) {
    // Reads the whole folder before expanding anything, since expandTemplates takes the files as
    // one set, and names each result by its template plus the suffix.
    std::vector<TemplateFile> files;
    for (const Path& file : filesUnder(folder, ".xml")) files.push_back({file.string(), readFile(file)});
    for (auto& [name, xml] : expandTemplates(files))
        bundle.add(name + std::string(kTemplateSuffix), std::move(xml), folder);
}

void packTemplates(Job& job) {
    addTemplates(job.content / "templates", job.ui);
}

}  // namespace ringlight::pack
