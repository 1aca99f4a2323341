// A content folder of a test's own, and the bundles packed from it.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/assets/assets.h"
#include "engine/assets/bundle_name.h"
#include "pack/job.h"

namespace ringlight {

class ScratchContent {
public:
    ~ScratchContent() { std::filesystem::remove_all(folder); }

    void write(const std::string& file, std::string_view text) const {
        pack::writeFile(folder / "content" / file, text);
    }
    void writeSheet(const std::string& file, const std::string& body) const {
        write(file, R"(<svg xmlns="http://www.w3.org/2000/svg">)" + body + "</svg>");
    }

    void packAll() const {
        pack::Job job{folder / "content", pack::Cache(folder / "cache")};
        pack::packAll(job, folder);
    }
    std::filesystem::path bundle(std::string_view name) const { return folder / "Android" / encBundleName(name); }

    void packAndMount() const {
        packAll();
        Assets::mount(Bundle::open(folder / "builtin.zip"));
        for (const char* name : {"atlas", "ui", "text"}) Assets::mount(Bundle::open(bundle(name)));
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("ringlight_content_{}_{}", getpid(), count_++);

private:
    static inline int count_ = 0;
};

/// Matches a function that throws a message with all of these parts.
template <class... Parts>
auto failsSaying(const Parts&... parts) {
    return testing::ThrowsMessage<std::runtime_error>(testing::AllOf(testing::HasSubstr(parts)...));
}

}  // namespace ringlight
