/*
 * Keeps the preferences as a map in memory, answers each get from it and hands whole copies of it
 * to a background writer. Setters pass through `set`, which raises `changed_` only when a value
 * really differs; `endFrame` lowers the flag and posts one snapshot, so a frame's changes travel
 * together. Getters check the kind and range of what is stored and send a misfit to
 * `reportDamage`.
 */
#include "engine/storage/preferences.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/background_writer.h"
#include "engine/storage/side_files.h"

namespace ringlight {
namespace {

CopyReading countValues(const PreferenceValues& values) {
    if (values.empty()) return {};
    return {.progress = {static_cast<std::int64_t>(values.size())}};
}

}  // namespace

Preferences& Preferences::instance() {
    static Preferences preferences;
    return preferences;
}

Preferences::Preferences() = default;
Preferences::~Preferences() = default;

void Preferences::open(const std::filesystem::path& folder, WriteObserver onWriteStep, const ProgressMeasure& measure) {
    // Closing first means that a load that throws leaves an empty store, with neither file nor
    // writer.
    close();
    auto file = std::make_unique<PreferenceFile>(folder, std::move(onWriteStep));
    PreferenceFile::Contents contents = file->load(measure ? measure : countValues);
    file_ = std::move(file);
    writer_ = std::make_unique<BackgroundWriter>();
    folder_ = folder;
    values_ = std::move(contents.values);
    // Recovered values are not yet in the file proper, so they count as a change for the next
    // `endFrame` to write.
    changed_ = contents.recovered;
    damageFound_ = contents.damaged;
    startedAfresh_ = contents.afresh;
    // Must follow the assignments above: `reportDamage` needs `file_` to keep the damaged copy,
    // and the `damageFound_` that it sets would otherwise be overwritten.
    for (const std::string& key : contents.rejected) reportDamage(key);
}

void Preferences::close() {
    // The writer goes before the file, since its posted tasks hold a bare pointer to it.
    writer_.reset();
    file_.reset();
    folder_.clear();
    values_.clear();
    reported_.clear();
    damageFound_ = false;
    startedAfresh_ = false;
    SideFiles::forget();
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) {
    if (const auto entry = values_.find(key); entry != values_.end()) {
        if (const auto* text = std::get_if<std::string>(&entry->second)) return *text;
        reportDamage(key);
    }
    return std::string(fallback);
}

int Preferences::getInt(std::string_view key, int fallback) {
    if (const auto entry = values_.find(key); entry != values_.end()) {
        const auto* whole = std::get_if<std::int64_t>(&entry->second);
        // A stored 3000000000 fits 64 bits but no 32-bit int: it is reported and the fallback
        // returned, not a wrapped number.
        if (whole && std::in_range<int>(*whole)) return static_cast<int>(*whole);
        reportDamage(key);
    }
    return fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) {
    if (const auto entry = values_.find(key); entry != values_.end()) {
        const auto* real = std::get_if<double>(&entry->second);
        // 1e39 is a valid double but lies beyond the largest float, so it is refused before the
        // cast; a NaN fails this comparison too.
        if (real && std::abs(*real) <= std::numeric_limits<float>::max()) return static_cast<float>(*real);
        if (const auto* whole = std::get_if<std::int64_t>(&entry->second)) return static_cast<float>(*whole);
        reportDamage(key);
    }
    return fallback;
}

void Preferences::setString(std::string_view key, std::string value) {
    try {
        // Run only for its exception: a strict dump throws on bytes that are not UTF-8.
        std::ignore = nlohmann::json(value).dump();
    } catch (const nlohmann::json::type_error&) {
        // Mended as the file's writer would mend it, so that what is read later is what is held now.
        value =
            nlohmann::json::parse(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
                .get<std::string>();
    }
    set(key, std::move(value));
}

void Preferences::setFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        logLine("The value {} of \"{}\" cannot be saved: the one saved before is kept.", value, key);
        return;
    }
    set(key, double{value});
}

void Preferences::set(std::string_view key, PreferenceValue value) {
    if (key == kPreferenceCheckKey) {
        logLine("No value can be saved as \"{}\", the name of the file's check.", key);
        return;
    }
    const auto entry = values_.find(key);
    // Equality covers the kind as well, so a whole 1 is still replaced by a real 1.0.
    if (entry != values_.end() && entry->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_ = true;
}

void Preferences::remove(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_ = true;
}

void Preferences::reportDamage(std::string_view key) {
    // Once per key until `close`, so a getter called every frame does not log every frame.
    if (!reported_.emplace(key).second) return;
    damageFound_ = true;
    logLine("The saved value \"{}\" is damaged and has been replaced.", key);
    if (file_) file_->keepDamagedCopy();
}

void Preferences::endFrame() {
    if (!std::exchange(changed_, false) || !writer_) return;
    // The task owns a copy of the values, so the main thread may go on changing `values_` while it
    // is written.
    writer_->post([file = file_.get(), snapshot = values_] { file->write(snapshot); });
}

bool Preferences::flush() {
    endFrame();
    return !writer_ || writer_->flush();
}

bool Preferences::isFailing() const {
    return writer_ && writer_->isFailing();
}

std::optional<std::chrono::system_clock::time_point> Preferences::lastWritten() const {
    return writer_ ? writer_->lastWritten() : std::nullopt;
}

}  // namespace ringlight
