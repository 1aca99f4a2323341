#include "pack/sound/studio.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <system_error>

#include "pack/files.h"

namespace ringlight::pack {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr const char* kVorbisQuality = "3";
constexpr const char* kSpeechModel = "cmu_us_slt_arctic_hts";
/// The same model as the speech engine reads it. The text front end hands over only the model and the speed, so
/// the engine is run by itself on the front end's labels to move the pitch and the vocal tract.
constexpr const char* kSpeechModelFile =
    "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice";
/// Of the stressed syllable, the share over which the pitch rises before it falls back.
constexpr double kRiseShare = 0.4;
constexpr std::string_view kSyllableMark = "syllable ";
const Arguments kHeadroom = {"gain", "-12"};
const std::string kRate = std::to_string(kSampleRate);

Arguments operator+(Arguments first, const Arguments& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Arguments rawFile(const std::string& file, int channels) {
    return {"-t", "f32", "-r", kRate, "-c", std::to_string(channels), file};
}

Samples readSamples(const std::string& file) {
    const std::string bytes = readFile(file);
    Samples samples(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
    return samples;
}

struct Script {
    std::string scheme;
    std::string stressedWord;
};

/// Writes the line's labels into `labels` and prints, for each syllable, its word, stress and time. The speed goes
/// in here as well, so that the times are those of the speech the engine makes from the labels.
Script scriptFor(const std::string& text, const Voice& voice, const std::string& labels) {
    Script script;
    std::string spoken;
    bool inStress = false;
    for (const char c : text) {
        if (c == '*') {
            inStress = !inStress;
            continue;
        }
        if (inStress) script.stressedWord += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == '"' || c == '\\') spoken += '\\';
        spoken += c;
    }
    script.scheme = fmt::format(
        "(voice_{0})\n"
        "(set! hts_engine_params (append {0}::hts_engine_params (list (list \"-r\" {1}))))\n"
        "(set! utt (utt.synth (Utterance Text \"{2}\")))\n"
        "(hts_dump_feats utt hts_feats_list \"{3}\")\n"
        "(mapcar (lambda (s) (format t \"{4}%s %s %f %f\\n\" (item.feat s \"R:SylStructure.parent.name\")"
        " (item.feat s \"stress\") (item.feat s \"syllable_start\") (item.feat s \"syllable_end\")))"
        " (utt.relation.items utt 'Syllable))\n",
        kSpeechModel, voice.speed, spoken, labels, kSyllableMark);
    return script;
}

struct Stress {
    double start;
    double seconds;
};

/// The first stressed syllable of `word` in what the speech script printed.
std::optional<Stress> stressIn(const std::string& report, const std::string& word) {
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kSyllableMark)) continue;
        std::istringstream fields(line.substr(kSyllableMark.size()));
        std::string name;
        int stress = 0;
        double start = 0;
        double end = 0;
        fields >> name >> stress >> start >> end;
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name == word && stress > 0) return Stress{start, end - start};
    }
    return std::nullopt;
}

}  // namespace

Studio::Studio() {
    std::string name = std::filesystem::temp_directory_path() / "ringlight-sound-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    folder_ = name;
}

Studio::~Studio() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

Samples Studio::perform(const std::string& abc) {
    writeFile(path("score.abc"), abc);
    // abc2midi plays on through a wrong bar or an unknown note, and only says so.
    const std::string report = run({"abc2midi", path("score.abc"), "-o", path("score.mid")});
    if (report.find(" in line") != std::string::npos) throw std::runtime_error(report);
    // One chorus line, and a light one: the synthesiser's usual three lines come out of the two channels in
    // opposite phase, and a phone's one speaker would cancel them.
    run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.chorus.nr=1", "-o",
         "synth.chorus.level=0.5", "-r", kRate, "-T", "raw", "-O", "float", "-F", path("out"), kSoundFont,
         path("score.mid")});
    return readSamples(path("out"));
}

Samples Studio::synthesize(const Arguments& arguments) {
    return sox({"-r", kRate, "-n"}, Arguments{"synth"} + arguments);
}

Samples Studio::speak(const std::string& text, const Voice& voice) {
    const Script script = scriptFor(text, voice, path("speech.lab"));
    writeFile(path("speech.scm"), script.scheme);
    const std::string report = run({"festival", "-b", path("speech.scm")});
    // The pitch moves in the model's own pitch stream and the tract in its spectral warp, so that neither drags the
    // other along as resampling would.
    run({"hts_engine", "-m", kSpeechModelFile, "-r", fmt::format("{}", voice.speed), "-fm",
         fmt::format("{}", voice.halfTones), "-a", fmt::format("{}", voice.tract), "-ow", path("speech.wav"),
         path("speech.lab")});
    Arguments effects = kHeadroom;
    if (const auto stress = stressIn(report, script.stressedWord)) {
        const double rise = stress->seconds * kRiseShare;
        // The bend is heard up to its end, so the fall starts where the rise stops.
        effects = effects + Arguments{"bend", fmt::format("{},{},{}", stress->start, voice.liftCents, rise),
                                      fmt::format("0,{},{}", -voice.liftCents, stress->seconds - rise)};
    }
    return sox({path("speech.wav")}, effects);
}

Samples Studio::filter(const Samples& samples, int channels, const Arguments& effects) {
    return sox(rawFile(store(samples), channels), kHeadroom + effects);
}

std::string Studio::encode(const Samples& samples, int channels) {
    run(Arguments{"sox", "-D"} + rawFile(store(samples), channels) + Arguments{"-b", "16", path("clip.wav")});
    // A fixed serial number makes the same source give the same bytes.
    run({"oggenc", "--quiet", "--serial", "1", "-q", kVorbisQuality, "-o", path("clip.ogg"), path("clip.wav")});
    return readFile(path("clip.ogg"));
}

Samples Studio::decode(const std::string& ogg, int channels) {
    writeFile(path("clip.ogg"), ogg);
    run(Arguments{"sox", path("clip.ogg")} + rawFile(path("out"), channels));
    return readSamples(path("out"));
}

std::string Studio::store(const Samples& samples) {
    writeFile(path("in"), {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
    return path("in");
}

Samples Studio::sox(const Arguments& input, const Arguments& effects) {
    // -R: the same noise every time.
    const std::string report = run(Arguments{"sox", "-R"} + input + rawFile(path("out"), 1) + effects);
    if (report.find("clipped") != std::string::npos) throw std::runtime_error(report);
    return readSamples(path("out"));
}

std::string Studio::run(Arguments command) {
    std::vector<char*> argv;
    for (std::string& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const std::string log = path("log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);

    int status = 0;
    if (waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error(command[0] + " failed: " + readFile(log));
    return readFile(log);
}

}  // namespace ringlight::pack
