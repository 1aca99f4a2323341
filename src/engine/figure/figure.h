// A cut-out skeleton on a node: it wears skins and plays animations. The format is in docs/figures.md.
#pragma once

#include <map>

#include "engine/figure/figure_data.h"
#include "engine/figure/skeleton.h"
#include "engine/figure/track.h"
#include "engine/scene/graphic.h"

namespace ringlight {

/// Fields: `figure`, `skins` (later ones over earlier ones), `animation` (on track 0), `loop` (true unless set) and
/// `timeScale`. The name of an animation or bone that the figure does not have throws std::runtime_error.
class Figure final : public Graphic {
public:
    /// 0 holds the present frame.
    float timeScale = 1;

    /// Becomes that figure, with no skin and no animation.
    void setData(std::shared_ptr<const FigureData> data);
    const FigureData& data() const { return *data_; }

    void setSkin(Skin skin);
    /// Later skins go over earlier ones; a name that the figure does not have is skipped.
    void setSkins(const std::vector<std::string>& names) { setSkin(data_->composeSkin(names)); }
    const Skin& skin() const { return skin_; }

    /// Plays at once, mixing from what played, and drops the track's queue. A higher track overrides a lower one
    /// in the channels that its animation names.
    TrackEntry& setAnimation(int track, std::string_view name, bool loop);
    /// Plays when all before it on the track have ended; a loop ends with its present round.
    TrackEntry& addAnimation(int track, std::string_view name, bool loop);
    /// Mixes back to the rest pose, or to the tracks below.
    TrackEntry& setEmptyAnimation(int track, float mixSeconds);
    TrackEntry& addEmptyAnimation(int track, float mixSeconds);
    /// Plays `once` on track 0, then loops `then`. Returns the entry of `once`.
    TrackEntry& playThenLoop(std::string_view once, std::string_view then);
    /// What the track plays now, if anything; its name alone is empty if nothing.
    TrackEntry* current(int track = 0) { return tracks_[track].current(); }
    std::string_view currentAnimation(int track = 0) { return current(track) ? current(track)->name() : ""; }

    /// Moves time on and makes the callbacks that fall due. Every frame does so; posing waits until it is needed.
    void advance(float seconds);

    int boneIndex(std::string_view name) const;
    Vec2 boneWorldPosition(std::string_view name);
    Vec2 boneLocalScale(std::string_view name);
    /// The sprite that a slot shows now, if any.
    const Sprite* spriteIn(std::string_view slot);
    /// The box in the world about what every slot of that name shows now, its bare margins left out; empty if none
    /// shows anything.
    Rect slotWorldBounds(std::string_view slot);

    void draw(Painter& painter, const DrawState& state) override;
    void fields(Fields& f) override;
    void onLoaded() override;

private:
    struct SlotLook {
        /// By picture.
        std::vector<const Sprite*> sprites;
        Color tint;
    };

    void update() override { advance(Time::delta() * timeScale); }
    TrackEntry entryFor(std::string_view name, bool loop) const;
    Track& changeTrack(int track);
    void refreshPose();
    void blink();
    int pictureIn(int slot) const { return int(pose_[data_->rig.channel(slot, SlotChannel::Picture)]); }
    const Sprite* spriteIn(int slot) const { return looks_[slot].sprites[pictureIn(slot)]; }
    void drawSlot(Painter& painter, int slot, const Affine& figureToWorld, Color tint) const;

    std::string figure_;
    std::vector<std::string> skins_;
    std::string animation_;
    bool loop_ = true;

    std::shared_ptr<const FigureData> data_;
    Skin skin_;
    std::vector<SlotLook> looks_;
    std::map<int, Track> tracks_;
    Pose pose_;
    Skeleton skeleton_;
    bool posed_ = false;
    float sincePosed_ = 0;
    float blinkClock_ = 0;
};

/// Keeps its node on a bone of the nearest figure above it. Field: `bone`.
class BoneFollower final : public Component {
public:
    std::string bone;

    void fields(Fields& f) override { f("bone", bone); }

private:
    void lateUpdate() override;
};

}  // namespace ringlight
