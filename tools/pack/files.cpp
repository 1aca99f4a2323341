/*
 * Reads and writes whole files, lists folders, and turns XML text into documents and nodes back
 * into text. The functions share no state. Where they find a failure themselves they throw what
 * errorIn builds, so the message starts with the file's path.
 */
#include "pack/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace ringlight::pack {

std::runtime_error errorIn(const Path& file, std::string_view reason) {
    return std::runtime_error(fmt::format("{}: {}", file.string(), reason));
}

std::string readFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw errorIn(file, "cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes) {
    // A bare name such as "out.png" has an empty parent path; made absolute, it has a folder to
    // create.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // The thread's id keeps two threads that write the same file off each other's temporary. It
    // lies beside the target, because a rename replaces a file in one step only within one file
    // system.
    const Path temporary = fmt::format("{}.{}.tmp", file.string(), gettid());
    std::ofstream out(temporary, std::ios::binary);
    out << bytes;
    // Closing flushes what is still buffered, so a full disk shows in the check below, before the
    // rename replaces the old file.
    out.close();
    if (!out) throw errorIn(file, "cannot be written");
    std::filesystem::rename(temporary, file);
}

std::vector<Path> filesUnder(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory iteration comes in no specified order.
    std::ranges::sort(files);
    return files;
}

pugi::xml_document parseXml(std::string_view text, const Path& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const auto line = std::ranges::count(text.substr(0, static_cast<std::size_t>(result.offset)), '\n') + 1;
        throw errorIn(fmt::format("{}:{}", file.string(), line), result.description());
    }
    return document;
}

std::string toText(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

}  // namespace ringlight::pack
