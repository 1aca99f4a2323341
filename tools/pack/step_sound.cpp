/*
 * Gathers tunes from ABC scores and other clips from XML recipes, renders and measures them in
 * parallel through the job's cache, and adds them to the audio bundle. Each worker writes only to
 * its own index of vectors sized beforehand, so the results need no lock and keep the order of the
 * sources. The mix is judged over the whole set, and nothing is added until it passes.
 */
#include <fmt/format.h>

#include "pack/parallel.h"
#include "pack/sound/checks.h"
#include "pack/sound/clips.h"
#include "pack/sound/pitch.h"
#include "pack/sound/studio.h"
#include "pack/steps.h"

namespace ringlight::pack {
namespace {

/// Change it along with anything in sound/ that alters what is heard or measured.
constexpr std::string_view kCacheVersion = "sound 5";

// The text is both what gets rendered and part of the cache key. For a recipe it is the one clip
// element and not the whole file, so editing a clip leaves its neighbours cached. The speaker is
// empty unless the clip has a Say element.
struct ClipSource {
    std::string name;
    Path file;
    std::string text;
    ClipKind kind;
    std::string speaker;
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
            const pugi::xml_node say = clip.child("Say");
            sources.push_back(
                {name, file, toText(clip), say ? ClipKind::Voice : ClipKind::Effect, say.attribute("speaker").value()});
        }
    }
    return sources;
}

std::string render(const ClipSource& source) {
    try {
        return source.kind == ClipKind::Tune ? renderTune(source.text) : renderRecipe(source.text);
    } catch (const std::exception& error) {
        // The renderers see only the text, so the file and the clip's name are added here.
        throw errorIn(source.file, fmt::format("{}: {}", source.name, error.what()));
    }
}

/// Measured from the clip as encoded, since that is what the game plays.
Figures measureClip(const ClipSource& source, const std::string& ogg) {
    // Only tunes are in stereo, and only a score has sections to measure apart.
    const int channels = source.kind == ClipKind::Tune ? 2 : 1;
    const Sections sections = source.kind == ClipKind::Tune ? tuneSections(source.text) : Sections{};
    const Samples samples = Studio().decode(ogg, channels);
    Figures figures = measure(samples, channels, sections);
    if (source.kind == ClipKind::Voice) figures.pitch = medianPitch(samples);
    return figures;
}

}  // namespace

void packSound(Job& job) {
    const std::vector<ClipSource> sources = readSources(job.content / "audio");
    std::vector<std::string> clips(sources.size());
    std::vector<MeasuredClip> measured(sources.size());
    parallelFor(sources.size(), [&](std::size_t i) {
        const std::string inputs = fmt::format("{}\n{}", kCacheVersion, sources[i].text);
        clips[i] = job.cache.get(inputs, [&] { return render(sources[i]); });
        // The prefix keeps this entry apart from the clip's own, which has the same inputs. The
        // figures pass through text even when freshly measured, so a cached run and a fresh one
        // judge the same values.
        const std::string figures =
            job.cache.get("figures " + inputs, [&] { return toText(measureClip(sources[i], clips[i])); });
        measured[i] = {sources[i].name, sources[i].kind, figuresFrom(figures), sources[i].speaker};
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
