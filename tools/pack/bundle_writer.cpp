/*
 * Collects entries in memory and writes them as one zip through libzip. Entries are kept in a map
 * ordered by folded name, so the order of the add calls does not change the file. Writing first
 * compares the file on disk with the entries, and touches it only if they differ.
 */
#include "pack/bundle_writer.h"

#include <fmt/format.h>
#include <zip.h>

#include "engine/assets/bundle.h"
#include "engine/assets/bundle_name.h"

namespace ringlight::pack {
namespace {

/// libzip removes an archive with no entries instead of writing it.
constexpr std::string_view kEmptyZip{"PK\5\6\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22};
/// A fixed date, so that the same content always gives the same file.
constexpr time_t kEntryTime = 946'728'000;

/// Entries are stored as they are: the large ones come compressed.
bool store(zip_t* archive, const std::string& name, const std::string& bytes) {
    // With the last argument 0, libzip neither copies nor frees the bytes. They must stay alive
    // and unchanged until zip_close, which is when they are read.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t added = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    // The archive owns the source only once it is added, so after a failure it must be freed here.
    if (added < 0) {
        zip_source_free(source);
        return false;
    }
    const auto index = static_cast<zip_uint64_t>(added);
    return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
           zip_file_set_mtime(archive, index, kEntryTime, 0) == 0;
}

}  // namespace

void BundleWriter::add(const std::string& name, std::string bytes, const Path& source) {
    // The key is folded but the Entry keeps the name's own spelling. If the key is taken, the
    // first entry stays, and its source goes into the message.
    const auto [entry, added] = entries_.try_emplace(foldCase(name), Entry{name, std::move(bytes), source});
    if (!added) throw errorIn(source, fmt::format("{} is also made by {}", name, entry->second.source.string()));
}

void BundleWriter::write(const Path& file) const {
    if (matches(file)) return;
    if (entries_.empty()) return writeFile(file, kEmptyZip);

    std::filesystem::create_directories(file.parent_path());
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive) throw errorIn(file, "cannot be written");
    const bool stored = std::ranges::all_of(
        entries_, [&](const auto& pair) { return store(archive, pair.second.name, pair.second.bytes); });
    if (!stored || zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open. The reason is copied first, because
        // zip_discard frees the text that zip_strerror points to.
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        throw errorIn(file, reason);
    }
}

bool BundleWriter::matches(const Path& file) const {
    try {
        const Bundle old(file);
        // Walks both lists in step and reads an old entry's bytes only when its name agrees.
        return std::ranges::equal(old.entries(), entries_, [&](const std::string& name, const auto& pair) {
            return name == pair.second.name && old.read(name) == pair.second.bytes;
        });
    } catch (const std::runtime_error&) {
        return false;  // Missing or damaged.
    }
}

}  // namespace ringlight::pack
