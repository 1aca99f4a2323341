// An entry of nothing but zero bytes, added to a bundle file: a long run of them deflates to almost nothing, so a file
// of a few kilobytes can ask for as much memory as a test likes.
#pragma once

#include <zip.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace ringlight::test {

namespace zero_entry {

struct Zeros {
    std::uint64_t size;
    std::uint64_t left = 0;
};

/// A libzip source that makes the bytes as they are read, so that the test never holds them all.
inline zip_int64_t produce(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    Zeros& zeros = *static_cast<Zeros*>(state);
    switch (command) {
        case ZIP_SOURCE_OPEN: zeros.left = zeros.size; return 0;
        case ZIP_SOURCE_READ: {
            const zip_uint64_t count = std::min<zip_uint64_t>(length, zeros.left);
            std::memset(data, 0, count);
            zeros.left -= count;
            return static_cast<zip_int64_t>(count);
        }
        case ZIP_SOURCE_STAT: {
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->size = zeros.size;
            stat->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR: std::memset(data, 0, 2 * sizeof(int)); return 2 * sizeof(int);
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE: return 0;
        default: return -1;
    }
}

}  // namespace zero_entry

/// Adds `size` zero bytes, deflated, under `name` to the zip file, which is made if it is missing.
inline void addZeroEntry(const std::filesystem::path& file, const char* name, std::uint64_t size) {
    zero_entry::Zeros zeros{size};
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    zip_source_t* source = archive ? zip_source_function(archive, zero_entry::produce, &zeros) : nullptr;
    const zip_int64_t index = source ? zip_file_add(archive, name, source, 0) : -1;
    if (index < 0) zip_source_free(source);
    const bool added = index >= 0 && zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 1) == 0;
    if (!added || zip_close(archive) != 0) {
        if (archive) zip_discard(archive);
        throw std::runtime_error("cannot add zeros to " + file.string());
    }
}

}  // namespace ringlight::test
