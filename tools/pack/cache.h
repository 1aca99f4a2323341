// Remembers slow results on disk by a hash of everything that went into them. Threads and processes may share it.
#pragma once

#include <functional>

#include "pack/files.h"

namespace ringlight::pack {

class Cache {
public:
    explicit Cache(Path folder) : folder_(std::move(folder)) {}

    /// `inputs` is all that the result depends on, with a version of the recipe; `make` runs only if they are new.
    std::string get(std::string_view inputs, const std::function<std::string()>& make) const;

private:
    Path folder_;
};

}  // namespace ringlight::pack
