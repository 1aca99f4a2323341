// The window's shape, and the part of it that the game fills: all of a tall phone, a centred strip of a wide window.
#pragma once

#include "engine/core/geometry.h"

namespace ringlight::Screen {

/// The most design pixels that the game shows from top to bottom; a still taller window gets bars.
inline constexpr float kTallestHeight = 2400;

/// In window pixels. The host calls it whenever the window changes.
void setWindowSize(Vec2 pixels);
Vec2 windowSize();
/// The game's part of the window, in whole window pixels; bars fill the rest.
Rect viewport();
/// The viewport's size in window pixels.
Vec2 size();
/// The viewport's size in design pixels: 1080 wide and 1920 to 2400 high.
Vec2 designSize();

/// What notches and system bars cover, in window pixels. None on a desktop.
void setUnsafeEdges(Insets edges);
/// In window pixels from the viewport's bottom left.
Rect safeArea();

/// From window pixels (origin top left, y down) to design pixels from the viewport's middle (y up).
Vec2 toDesign(Vec2 windowPoint);

}  // namespace ringlight::Screen
