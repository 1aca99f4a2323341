#include "pack/sound/studio.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "pack/files.h"

namespace ringlight::pack {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr const char* kVorbisQuality = "3";
/// How far the voice strays from its mean pitch, as a share of it: far, since these are exclamations.
constexpr float kIntonation = 0.28f;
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
    run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", kRate, "-T", "raw", "-O", "float", "-F",
         path("out"), kSoundFont, path("score.mid")});
    return readSamples(path("out"));
}

Samples Studio::synthesize(const Arguments& arguments) {
    return sox({"-r", kRate, "-n"}, Arguments{"synth"} + arguments);
}

Samples Studio::speak(const std::string& text, float pitchHz, float stretch) {
    run({"flite", "-voice", "slt", "--setf", fmt::format("int_f0_target_mean={}", pitchHz), "--setf",
         fmt::format("int_f0_target_stddev={}", pitchHz * kIntonation), "--setf",
         fmt::format("duration_stretch={}", stretch), "-t", text, "-o", path("speech.wav")});
    return sox({path("speech.wav")}, kHeadroom);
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
