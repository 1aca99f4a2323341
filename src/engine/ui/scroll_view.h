// A window onto taller content, moved by dragging or by the wheel. It glides on after a flick and springs back from
// beyond the ends.
#pragma once

#include "engine/input/pointer_router.h"

namespace ringlight {

/// Field: `content`, a child with a height of its own (a `Layout` with `fit` gives it one). The view sets its y.
class ScrollView : public PointerHandler {
public:
    Node& content() const { return *content_; }

    /// How far the content's top lies above the view's: 0 at the start, `maxOffset` at the end.
    float offset() const { return offset_; }
    float maxOffset() const;
    /// Goes there at once and stops gliding.
    void setOffset(float offset);
    /// The offset that brings a node of the content as near the middle as the ends allow.
    float offsetCentering(const Node& item) const;

    void fields(Fields& f) override { f("content", content_); }
    void shade(DrawState& state) const override;
    bool drags() const override { return true; }
    void onPointerDown(Vec2) override;
    void onPointerUp() override { held_ = false; }
    void onDrag(Vec2 from, Vec2 to) override;
    void onWheel(float notches) override;

private:
    void lateUpdate() override;
    void glide(float seconds);
    void placeContent();
    float overshoot() const { return offset_ - std::clamp(offset_, 0.0f, maxOffset()); }

    Ref<Node> content_;
    float offset_ = 0;
    float velocity_ = 0;
    bool held_ = false;
};

}  // namespace ringlight
