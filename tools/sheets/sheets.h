// The contact sheets, one function a subject. Each writes its pages into the folder and skips what the filter leaves
// out.
#pragma once

#include <filesystem>
#include <string>

namespace ringlight::sheets {

struct Request {
    std::filesystem::path folder;
    /// Empty for everything; else the name of a sheet, or of an animation to show in sixteen frames.
    std::string filter;

    bool wants(std::string_view sheet) const { return filter.empty() || filter == sheet; }
};

/// The sheets a filter may name, besides an animation.
inline constexpr std::string_view kSheetNames[]{"outfits", "mixes", "icons", "cast", "faces", "animations", "rooms"};

/// Whether the filter names a sheet or an animation, so that something is drawn. Needs the figures loaded.
bool knowsFilter(const Request& request);

void drawOutfits(const Request& request);
/// Garments of different levels worn together, in the poses that stretch them most.
void drawMixes(const Request& request);
void drawIcons(const Request& request);
void drawCast(const Request& request);
void drawFaces(const Request& request);
/// Every animation in a strip of frames, or the filter's animation alone in sixteen.
void drawAnimations(const Request& request);
void drawRooms(const Request& request);

}  // namespace ringlight::sheets
