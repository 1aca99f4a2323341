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
    /// Takes its bundles away with it, since they would hide the game's own from every later test in the process.
    ~ScratchContent() {
        for (const auto& bundle : mounted_) Assets::unmount(*bundle);
        std::filesystem::remove_all(folder);
    }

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

    void packAndMount() {
        packAll();
        mount(folder / "builtin.zip");
        for (const char* name : {"atlas", "ui", "text"}) mount(bundle(name));
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("ringlight_content_{}_{}", getpid(), count_++);

private:
    void mount(const std::filesystem::path& file) {
        mounted_.push_back(Bundle::open(file));
        Assets::mount(mounted_.back());
    }

    std::vector<std::shared_ptr<Bundle>> mounted_;
    static inline int count_ = 0;
};

/// Matches a function that throws a message with all of these parts.
template <class... Parts>
auto failsSaying(const Parts&... parts) {
    return testing::ThrowsMessage<std::runtime_error>(testing::AllOf(testing::HasSubstr(parts)...));
}

}  // namespace ringlight
