// One run of the packer: where the sources are and what the steps have made of them so far.
#pragma once

#include "pack/bundle_writer.h"
#include "pack/cache.h"

namespace ringlight::pack {

struct Job {
    Path content;
    Cache cache;

    BundleWriter atlas;
    BundleWriter ui;
    BundleWriter text;
    BundleWriter audio;
    BundleWriter builtin;

    /// The file that each sprite comes from, by its name in lower case.
    std::map<std::string, Path> spriteSources;
    /// Documents that earlier steps add to a figure, by its name. Their roots' children follow those of its folder.
    std::map<std::string, std::vector<std::string>> figureParts;
};

/// Runs every step and writes the bundles below `assets`.
void packAll(Job& job, const Path& assets);

}  // namespace ringlight::pack
