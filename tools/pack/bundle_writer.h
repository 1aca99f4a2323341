// Gathers the entries of one bundle and writes it.
#pragma once

#include <map>

#include "pack/files.h"

namespace ringlight::pack {

class BundleWriter {
public:
    /// Fails, naming both sources, if the name is taken in any case.
    void add(const std::string& name, std::string bytes, const Path& source);

    /// Leaves the file alone if it already holds exactly these entries.
    void write(const Path& file) const;

private:
    struct Entry {
        std::string name;
        std::string bytes;
        Path source;
    };

    bool matches(const Path& file) const;

    std::map<std::string, Entry> entries_;
};

}  // namespace ringlight::pack
