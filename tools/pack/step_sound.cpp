#include <fmt/format.h>

#include "pack/parallel.h"
#include "pack/sound/clips.h"
#include "pack/steps.h"

namespace ringlight::pack {
namespace {

/// Change it along with anything in sound/ that alters what is heard.
constexpr std::string_view kCacheVersion = "sound 2";

struct ClipSource {
    std::string name;
    Path file;
    std::string text;
    std::string (*render)(const std::string& text);
};

/// Tunes come first, so that the cores finish together on the short clips.
std::vector<ClipSource> readSources(const Path& folder) {
    std::vector<ClipSource> sources;
    for (const Path& file : filesUnder(folder, ".abc")) {
        sources.push_back({file.stem(), file, readFile(file), renderTune});
    }
    for (const Path& file : filesUnder(folder, ".xml")) {
        const pugi::xml_document recipes = parseXml(readFile(file), file);
        for (const pugi::xml_node clip : recipes.document_element().children()) {
            const std::string name = clip.attribute("name").value();
            if (name.empty()) throw errorIn(file, "a clip has no name");
            sources.push_back({name, file, toText(clip), renderRecipe});
        }
    }
    return sources;
}

std::string render(const ClipSource& source) {
    try {
        return source.render(source.text);
    } catch (const std::exception& error) {
        throw errorIn(source.file, fmt::format("{}: {}", source.name, error.what()));
    }
}

}  // namespace

void packSound(Job& job) {
    const std::vector<ClipSource> sources = readSources(job.content / "audio");
    std::vector<std::string> clips(sources.size());
    parallelFor(sources.size(), [&](std::size_t i) {
        clips[i] =
            job.cache.get(fmt::format("{}\n{}", kCacheVersion, sources[i].text), [&] { return render(sources[i]); });
    });
    for (std::size_t i = 0; i < sources.size(); ++i) {
        job.audio.add(sources[i].name + ".ogg", std::move(clips[i]), sources[i].file);
    }
}

}  // namespace ringlight::pack
