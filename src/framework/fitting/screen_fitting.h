// Ways of fitting a canvas to the screen. Each lies on or below the canvas that it drives.
#pragma once

#include "engine/scene/camera.h"

namespace ringlight {

enum class ResizeSource { ScreenSize, Customize };
void parseValue(std::string_view text, ResizeSource& source);

namespace ResolutionUtility {
/// 900 × 1600 for an upright screen, else 1600 × 900.
Vec2 referenceResolution(Vec2 screen);
}  // namespace ResolutionUtility

/// Follows the screen's size and orientation. Field: `source`.
class ResolutionResizer : public Component {
public:
    Action onChanged;

    void fields(Fields& f) override { f("source", source_); }

private:
    void update() override;

    ResizeSource source_ = ResizeSource::Customize;
    Vec2 appliedSize_{0};
};

/// Keeps its node inside the safe area, below a `ResolutionResizer`. Field: `source`.
class SafeAreaResizer : public Component {
public:
    void fields(Fields& f) override { f("source", source_); }

private:
    void awake() override;
    void update() override;

    ResizeSource source_ = ResizeSource::Customize;
    bool stale_ = true;
};

/// Fits the width of a screen no wider than the standard one, and the height of a wider one.
class ResolutionFixer : public Component {
public:
    int screenWithStandard = 1920;
    int screenHeightStandard = 1080;
    Action OnChangeSize;

    float matchFor(Vec2 display) const;
    void fields(Fields& f) override {
        f("screenWithStandard", screenWithStandard)("screenHeightStandard", screenHeightStandard);
    }

private:
    void onEnable() override;
};

/// Blends from fitting the height at 4:3 to fitting the width at 16:9.
class CanvasController : public Component {
public:
    static float matchFor(Vec2 screen);

private:
    void onEnable() override;
};

}  // namespace ringlight
