#include "engine/assets/bundle.h"

#include <fmt/format.h>
#include <zip.h>

#include <array>
#include <new>
#include <stdexcept>

#include "engine/assets/bundle_name.h"

namespace ringlight {

std::shared_ptr<Bundle> Bundle::open(const std::filesystem::path& path) {
    return std::make_shared<Bundle>(path);
}

Bundle::Bundle(std::filesystem::path path) : path_(std::move(path)) {
    int error = 0;
    // The consistency check compares each entry's own header with the list at the end, so that a name damaged in
    // the list is caught here and not taken later for an entry that is missing.
    zip_t* archive = zip_open(path_.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive && error == ZIP_ER_NOENT) fail("is missing");
    if (!archive) fail(error == ZIP_ER_OPEN || error == ZIP_ER_READ ? "cannot be read" : "is damaged");
    archive_.reset(archive, zip_discard);

    const auto count = static_cast<std::uint64_t>(zip_get_num_entries(archive, 0));
    for (std::uint64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, i, ZIP_FL_ENC_RAW);
        if (!name) fail("is damaged");
        entries_.emplace_back(name);
        indexes_.emplace(foldCase(name), i);
    }
}

const std::string* Bundle::spelling(std::string_view entry) const {
    const auto index = indexes_.find(foldCase(entry));
    return index == indexes_.end() ? nullptr : &entries_[index->second];
}

std::string Bundle::read(std::string_view entry) const {
    const auto index = indexes_.find(foldCase(entry));
    if (index == indexes_.end()) fail(fmt::format("has no entry {}", entry));
    try {
        return readIndex(entry, index->second);
    } catch (const std::bad_alloc&) {
        fail(fmt::format("needs more memory than there is for {}", entry));
    }
}

std::string Bundle::readIndex(std::string_view entry, std::uint64_t index) const {
    const std::scoped_lock lock(mutex_);
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive_.get(), index, 0), zip_fclose);
    // The size that a damaged file claims cannot be trusted, and the checksum is only compared on reading past the end.
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    while (true) {
        const zip_int64_t count = file ? zip_fread(file.get(), chunk.data(), chunk.size()) : -1;
        if (count < 0) fail(fmt::format("is damaged at {}", entry));
        if (count == 0) return bytes;
        if (bytes.size() + static_cast<std::size_t>(count) > kLargestEntry) {
            fail(fmt::format("is damaged at {}, which grows past {} MiB", entry, kLargestEntry >> 20));
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
}

void Bundle::verify() const {
    for (const std::string& entry : entries_) read(entry);
}

void Bundle::fail(std::string_view reason) const {
    throw std::runtime_error(fmt::format("The bundle {} {}", path_.string(), reason));
}

}  // namespace ringlight
