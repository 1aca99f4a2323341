#include "pack/steps.h"

namespace ringlight::pack {
namespace {

constexpr std::string_view kFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr std::string_view kFontLicence = "/usr/share/doc/fonts-quicksand/copyright";

}  // namespace

void packBuiltin(Job& job) {
    const Path folder = job.content / "builtin";
    addSheets(job, folder, job.builtin);
    addTemplates(folder, job.builtin);
    addJson(folder, job.builtin);
    // The splash may have to speak before the text bundle is in, when start-up fails.
    addJson(job.content / "texts", job.builtin);
    job.builtin.add("font.ttf", readFile(kFont), kFont);
    job.builtin.add("font_licence.txt", readFile(kFontLicence), kFontLicence);
}

}  // namespace ringlight::pack
