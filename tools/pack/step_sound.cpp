#include <fmt/format.h>

#include "pack/parallel.h"
#include "pack/sound/checks.h"
#include "pack/sound/clips.h"
#include "pack/sound/studio.h"
#include "pack/steps.h"

namespace ringlight::pack {
namespace {

/// Change it along with anything in sound/ that alters what is heard or measured.
constexpr std::string_view kCacheVersion = "sound 4";

struct ClipSource {
    std::string name;
    Path file;
    std::string text;
    ClipKind kind;
};

/// Tunes come first, so that the cores finish together on the short clips.
std::vector<ClipSource> readSources(const Path& folder) {
    std::vector<ClipSource> sources;
    for (const Path& file : filesUnder(folder, ".abc")) {
        sources.push_back({file.stem(), file, readFile(file), ClipKind::Tune});
    }
    for (const Path& file : filesUnder(folder, ".xml")) {
        const pugi::xml_document recipes = parseXml(readFile(file), file);
        for (const pugi::xml_node clip : recipes.document_element().children()) {
            const std::string name = clip.attribute("name").value();
            if (name.empty()) throw errorIn(file, "a clip has no name");
            sources.push_back({name, file, toText(clip), clip.child("Say") ? ClipKind::Voice : ClipKind::Effect});
        }
    }
    return sources;
}

std::string render(const ClipSource& source) {
    try {
        return source.kind == ClipKind::Tune ? renderTune(source.text) : renderRecipe(source.text);
    } catch (const std::exception& error) {
        throw errorIn(source.file, fmt::format("{}: {}", source.name, error.what()));
    }
}

/// Measured from the clip as encoded, since that is what the game plays.
Figures measureClip(const ClipSource& source, const std::string& ogg) {
    const int channels = source.kind == ClipKind::Tune ? 2 : 1;
    const Sections sections = source.kind == ClipKind::Tune ? tuneSections(source.text) : Sections{};
    return measure(Studio().decode(ogg, channels), channels, sections);
}

}  // namespace

void packSound(Job& job) {
    const std::vector<ClipSource> sources = readSources(job.content / "audio");
    std::vector<std::string> clips(sources.size());
    std::vector<MeasuredClip> measured(sources.size());
    parallelFor(sources.size(), [&](std::size_t i) {
        const std::string inputs = fmt::format("{}\n{}", kCacheVersion, sources[i].text);
        clips[i] = job.cache.get(inputs, [&] { return render(sources[i]); });
        const std::string figures =
            job.cache.get("figures " + inputs, [&] { return toText(measureClip(sources[i], clips[i])); });
        measured[i] = {sources[i].name, sources[i].kind, figuresFrom(figures)};
    });
    if (const std::vector<std::string> faults = mixFaults(measured); !faults.empty()) {
        throw errorIn(job.content / "audio", fmt::format("the mix falls short:\n  {}", fmt::join(faults, "\n  ")));
    }
    // The game's mixer turns the rest down while one of these speaks.
    std::string voices;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (sources[i].kind == ClipKind::Voice) voices += sources[i].name + "\n";
        job.audio.add(sources[i].name + ".ogg", std::move(clips[i]), sources[i].file);
    }
    if (!voices.empty()) job.audio.add("voices.txt", std::move(voices), job.content / "audio");
}

}  // namespace ringlight::pack
