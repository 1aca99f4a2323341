/*
 * Turns figure data into a moving, drawn figure. Tracks write animation values into a flat pose,
 * the skeleton places the bones from it, and drawing paints each slot's sprite at its bone. Time
 * and track changes only clear posed_; the next draw or query works the pose out through
 * refreshPose. setData has to come before skins, named animations and bone queries, which read
 * data_ unchecked.
 */
#include "engine/figure/figure.h"

#include <optional>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/graphics/painter.h"

namespace ringlight {
namespace {

const ComponentType<Figure, BoneFollower> figureTypes;

// Blinks come unevenly but by the clock, so that looking at a figure draws nothing from the game's chance.
constexpr float kBlinkRoundSeconds = 11;
// Each blink must start at least kBlinkSeconds before the round of 11 seconds ends, or the clock's
// wrap cuts it short; the last one runs from 9.6 to 9.72.
constexpr float kBlinkTimes[] = {2.3f, 5.9f, 6.25f, 9.6f};
constexpr float kBlinkSeconds = 0.12f;

}  // namespace

void Figure::fields(Fields& f) {
    Graphic::fields(f);
    f("figure", figure_)("skins", skins_)("animation", animation_)("loop", loop_)("timeScale", timeScale);
}

void Figure::onLoaded() {
    setData(FigureData::load(figure_));
    // setSkins skips unknown names in silence, so a wrong name in the field has to be caught
    // before it.
    for (const std::string& name : skins_) {
        if (!data_->findSkin(name)) throw std::runtime_error(fmt::format("the figure has no skin \"{}\"", name));
    }
    setSkins(skins_);
    // setSkin stores whatever the lookup gives and drawing skips nulls, so without this check a
    // part with a wrong sprite name would just be absent.
    for (const Skin* worn : {&data_->baseSkin, &std::as_const(skin_)}) {
        for (const auto& [place, sprite] : worn->sprites) {
            if (!Assets::findSprite(sprite)) throw std::runtime_error(fmt::format("there is no sprite \"{}\"", sprite));
        }
    }
    if (!animation_.empty()) setAnimation(0, animation_, loop_);
    // Two figures side by side should not blink as one.
    for (const char letter : node().name) blinkClock_ = std::fmod(blinkClock_ + float(letter), kBlinkRoundSeconds);
}

void Figure::setData(std::shared_ptr<const FigureData> data) {
    // Track entries point into the animations of the old data, so they go before data_ lets go of
    // it. setSkin comes last because it sizes looks_ by the new rig.
    tracks_.clear();
    data_ = std::move(data);
    skeleton_ = {};
    posed_ = false;
    setSkin({});
}

// Lays the skin over the base skin and resolves the result to sprite pointers by slot and picture.
// The pose holds only picture numbers, so posed_ can stay as it is. The skin's numbers must be
// those of this rig, as they index looks_ directly.
void Figure::setSkin(Skin skin) {
    skin_ = std::move(skin);
    Skin worn = data_->baseSkin;
    worn.add(skin_);

    const Rig& rig = data_->rig;
    looks_.clear();
    for (const Slot& slot : rig.slots) {
        looks_.push_back({std::vector<const Sprite*>(rig.pictures.size()), worn.tints[slot.tint]});
    }
    for (const auto& [place, sprite] : worn.sprites) {
        looks_[place.slot].sprites[place.picture] = Assets::findSprite(sprite);
    }
}

TrackEntry Figure::entryFor(std::string_view name, bool loop) const {
    const Animation* animation = data_->findAnimation(name);
    if (!animation) throw std::runtime_error(fmt::format("the figure has no animation \"{}\"", name));
    return {animation, loop, data_->rig.mixSeconds};
}

Track& Figure::changeTrack(int track) {
    posed_ = false;
    return tracks_[track];
}

TrackEntry& Figure::setAnimation(int track, std::string_view name, bool loop) {
    return changeTrack(track).set(entryFor(name, loop));
}

TrackEntry& Figure::addAnimation(int track, std::string_view name, bool loop) {
    return changeTrack(track).queue(entryFor(name, loop));
}

TrackEntry& Figure::setEmptyAnimation(int track, float mixSeconds) {
    return changeTrack(track).set({nullptr, false, mixSeconds});
}

TrackEntry& Figure::addEmptyAnimation(int track, float mixSeconds) {
    return changeTrack(track).queue({nullptr, false, mixSeconds});
}

TrackEntry& Figure::playThenLoop(std::string_view once, std::string_view then) {
    TrackEntry& first = setAnimation(0, once, false);
    addAnimation(0, then, true);
    return first;
}

void Figure::advance(float seconds) {
    // A timeScale of 0 or less ends here, so the pose stays as it is and no callback runs.
    if (seconds <= 0) return;
    posed_ = false;
    sincePosed_ += seconds;
    blinkClock_ = std::fmod(blinkClock_ + seconds, kBlinkRoundSeconds);

    // The callbacks run after the loop, since one may start an animation or call setData, which
    // clears tracks_.
    std::vector<Action> calls;
    for (auto& [index, track] : tracks_) track.advance(seconds, calls);
    for (const Action& call : calls) call();
}

void Figure::refreshPose() {
    if (std::exchange(posed_, true)) return;
    // Starting from rest each time returns a channel to rest once no track writes it. tracks_ is
    // sorted by number, so higher tracks are applied after lower ones; blink follows, as it must
    // see the eyes that they chose.
    pose_ = data_->rig.restPose();
    for (const auto& [index, track] : tracks_) track.apply(data_->rig, pose_);
    blink();
    // The skeleton gets all the time since it was last placed: three steps of 0.1 seconds without
    // a pose between them arrive as 0.3.
    skeleton_.place(data_->rig, pose_, std::exchange(sincePosed_, 0));
}

void Figure::blink() {
    const Rig& rig = data_->rig;
    const auto isNow = [this](float time) { return blinkClock_ >= time && blinkClock_ < time + kBlinkSeconds; };
    if (!rig.blink || std::ranges::none_of(kBlinkTimes, isNow)) return;

    float& eyes = pose_[rig.channel(rig.blink->eyes, SlotChannel::Picture)];
    // An animation that shows other eyes than the open ones keeps them.
    if (int(eyes) != rig.blink->open) return;
    eyes = float(rig.blink->closed);
    if (rig.blink->lids) pose_[rig.channel(*rig.blink->lids, SlotChannel::Picture)] = Rig::kNoPicture;
}

int Figure::boneIndex(std::string_view name) const {
    const auto bones = data_->rig.bonesNamed(name);
    // A name that fits both of a pair fails too: "hand" finds handR and handL, and one index
    // cannot stand for two.
    if (bones.size() != 1) throw std::runtime_error(fmt::format("the figure has no bone \"{}\"", name));
    return bones.front();
}

Vec2 Figure::boneWorldPosition(std::string_view name) {
    refreshPose();
    return node().toWorld() * (skeleton_.transform(boneIndex(name)).origin * data_->rig.scale * node().pixel());
}

Vec2 Figure::boneLocalScale(std::string_view name) {
    refreshPose();
    return localScale(data_->rig, pose_, boneIndex(name));
}

const Sprite* Figure::spriteIn(std::string_view slot) {
    refreshPose();
    const auto slots = data_->rig.slotsNamed(slot);
    return slots.empty() ? nullptr : spriteIn(slots.front());
}

Rect Figure::slotWorldBounds(std::string_view name) {
    refreshPose();
    const Affine toWorld = node().toWorld() * Affine::of({}, 0, Vec2{data_->rig.scale * node().pixel()});
    std::optional<Rect> box;
    for (const int index : data_->rig.slotsNamed(name)) {
        const Sprite* sprite = spriteIn(index);
        if (!sprite || sprite->inked.empty() || pose_[data_->rig.channel(index, SlotChannel::Alpha)] <= 0) continue;
        const Slot& slot = data_->rig.slots[index];
        const Affine slotToWorld = toWorld * skeleton_.transform(slot.bone) * Affine::of(slot.offset);
        const Rect ink = slotToWorld.bounds({sprite->inked.min - sprite->origin, sprite->inked.max - sprite->origin});
        // The first box is taken as it is; joining it to an empty Rect would stretch it to that
        // one's corners.
        box = box ? Rect{glm::min(box->min, ink.min), glm::max(box->max, ink.max)} : ink;
    }
    return box.value_or(Rect{});
}

void Figure::draw(Painter& painter, const DrawState& state) {
    if (!data_) return;
    refreshPose();
    const Affine toWorld = state.toWorld * Affine::of({}, 0, Vec2{data_->rig.scale * state.pixel});
    for (int slot = 0; slot < std::ssize(looks_); ++slot) drawSlot(painter, slot, toWorld, state.tint * color);
}

void Figure::drawSlot(Painter& painter, int index, const Affine& figureToWorld, Color tint) const {
    const Sprite* sprite = spriteIn(index);
    const float alpha = std::min(pose_[data_->rig.channel(index, SlotChannel::Alpha)], 1.0f);
    if (!sprite || alpha <= 0) return;

    const Slot& slot = data_->rig.slots[index];
    const Affine toWorld = figureToWorld * skeleton_.transform(slot.bone) * Affine::of(slot.offset);
    tint = tint * looks_[index].tint.withAlpha(alpha);
    bool whole = true;
    // Every cut whose condition holds draws its own piece, and the whole sprite appears only if
    // none does.
    for (const Cut& cut : slot.cuts) {
        if (pictureIn(cut.whileSlot) != cut.shows) continue;
        painter.draw(*sprite, toWorld, sprite->bounds(), tint, Blend::Normal, cut.keep);
        whole = false;
    }
    if (whole) painter.draw(*sprite, toWorld, tint);
}

void BoneFollower::lateUpdate() {
    // The search starts at the parent, so a figure on the follower's own node is passed over.
    Figure* figure = node().parent()->getInParents<Figure>();
    if (figure) node().setWorldPosition(figure->boneWorldPosition(bone));
}

}  // namespace ringlight
