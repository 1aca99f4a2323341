/*
 * Keeps each result in a file named by the SHA-1 of its inputs, and returns that file while it
 * exists.
 */
#include "pack/cache.h"

#include <glib.h>

namespace ringlight::pack {

std::string Cache::get(std::string_view inputs, const std::function<std::string()>& make) const {
    const std::unique_ptr<gchar, void (*)(gpointer)> hash(
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(inputs.data()), inputs.size()),
        g_free);
    const Path file = folder_ / hash.get();
    if (std::filesystem::exists(file)) return readFile(file);
    std::string result = make();
    // If `make` throws, nothing is stored, and the next call tries again.
    writeFile(file, result);
    return result;
}

}  // namespace ringlight::pack
