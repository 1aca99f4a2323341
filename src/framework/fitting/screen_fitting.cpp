/*
 * Derives a canvas's reference resolution and match from the screen; match 0 fits the width, 1 the
 * height. ResolutionResizer polls the screen size and calls onChanged, which SafeAreaResizer hooks
 * to mark its own layout stale. ResolutionFixer and CanvasController set only match, and just when
 * enabled.
 */
#include "framework/fitting/screen_fitting.h"

#include "engine/scene/screen.h"

namespace ringlight {
namespace {

constexpr Vec2 kPortraitReference{900, 1600};
constexpr float kTabletAspect = 1.3333334f;
constexpr float kPhoneAspect = 1.7777778f;

const ComponentType<ResolutionResizer, SafeAreaResizer, ResolutionFixer, CanvasController> types;

}  // namespace

void parseValue(std::string_view text, ResizeSource& source) {
    parseEnum(text, source, {"ScreenSize", "Customize"});
}

Vec2 ResolutionUtility::referenceResolution(Vec2 screen) {
    return screen.y >= screen.x ? kPortraitReference : Vec2{kPortraitReference.y, kPortraitReference.x};
}

void ResolutionResizer::update() {
    auto* canvas = node().getInParents<Canvas>();
    const Vec2 screen = Screen::size();
    // With no canvas the size is not recorded, so the work is done once there is one.
    if (!canvas || std::exchange(appliedSize_, screen) == screen) return;

    if (source_ == ResizeSource::Customize) {
        canvas->referenceResolution = ResolutionUtility::referenceResolution(screen);
        const Vec2 ratio = screen / canvas->referenceResolution;
        canvas->match = ratio.x > ratio.y ? 1 : 0;
    } else {
        canvas->referenceResolution = screen;
        canvas->match = screen.y < screen.x ? 0 : 1;
    }
    if (onChanged) onChanged();
}

void SafeAreaResizer::awake() {
    auto* resizer = node().getInParents<ResolutionResizer>();
    if (!resizer) return;
    // Chained, not replaced, so that several safe areas can follow one resizer.
    resizer->onChanged = [self = Ref(*this), earlier = resizer->onChanged] {
        if (earlier) earlier();
        if (self) self->stale_ = true;
    };
}

void SafeAreaResizer::update() {
    if (!std::exchange(stale_, false)) return;
    const Vec2 ratio = Screen::size() / ResolutionUtility::referenceResolution(Screen::size());
    // The smaller ratio is the scale that ResolutionResizer's match picks: 1080 × 2400 gives 1.2
    // and 1.5, so 1.2. Both components need the same source for this to hold.
    const float scale = source_ == ResizeSource::Customize ? std::min(ratio.x, ratio.y) : 1;
    const Rect safe = Screen::safeArea();

    node().anchorMin = node().anchorMax = Vec2{0};
    node().sizeDelta = safe.size() / scale;
    node().position = safe.at(node().pivot) / scale;
}

float ResolutionFixer::matchFor(Vec2 display) const {
    // Divided as floats: 1920 / 1080 in whole numbers would be 1.
    return display.x / display.y <= static_cast<float>(screenWithStandard) / static_cast<float>(screenHeightStandard)
               ? 0
               : 1;
}

void ResolutionFixer::onEnable() {
    if (auto* canvasScaler = node().getInParents<Canvas>()) canvasScaler->match = matchFor(Screen::size());
    if (OnChangeSize) OnChangeSize();
}

float CanvasController::matchFor(Vec2 screen) {
    const float aspect = std::max(screen.x, screen.y) / std::min(screen.x, screen.y);
    // An aspect of 1.6 gives 0.4; beyond 16:9 it stays 0, below 4:3 it stays 1.
    return std::clamp((kPhoneAspect - aspect) / (kPhoneAspect - kTabletAspect), 0.0f, 1.0f);
}

void CanvasController::onEnable() {
    if (auto* scaler = node().getInParents<Canvas>()) scaler->match = matchFor(Screen::size());
}

}  // namespace ringlight
