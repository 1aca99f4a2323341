// The games in which the player drags a tool off a tray onto the streamer: the tray, the held tool, the spray of work
// zones, the progress bar over the tool and the ending.
#pragma once

#include <array>

#include "engine/effects/animator.h"
#include "engine/effects/particles.h"
#include "engine/figure/figure.h"
#include "engine/graphics/image.h"
#include "engine/physics/physics_2d.h"
#include "minigames/shared/minigame.h"

namespace ringlight {

class ToolGame;

/// A tool on the tray. Fields: `viewNotMactched` (the red mark of a wrong tool), `fxSpawnPoint` (where its spray
/// starts), `usingFx` and `animator` (optional), `hint` (optional: shown while it is the tool that is wanted),
/// `sfxName` (optional clip of each spray) and `zoneSprite` (optional picture of what it sprays).
class ToolItem : public Component {
public:
    /// Its home on the tray, recorded once it has been placed there.
    Vec2 toolPosition{0};
    std::string sfxName;
    std::string zoneSprite;
    Ref<Node> fxSpawnPoint;

    /// Places it on a tray slot, which becomes its home.
    void setUp(Vec2 home);
    /// Taken in hand.
    void activate();
    /// Dropped as the wrong tool.
    void onFailed();
    /// One of its sprays counted.
    void onUse();
    void backToPosition();
    void showHint(bool wanted);

    void fields(Fields& f) override;

protected:
    void onEnable() override;

private:
    void stopUsing();

    Ref<Image> viewNotMactched;
    Ref<Particles> usingFx;
    Ref<Animator> animator;
    Ref<Node> hint;
};

/// A puff of water, foam or air that a tool sprays; it counts once when it reaches its target, and its pool reuses it.
class ToolWorkZone : public Component {
public:
    static constexpr float kLifeTime = 0.75f;

    float lifeTime = 0;
    Vec2 velocity{0};
    Vec2 gravity{0};
    float radius = 1;
    /// The collider's node that a hit must touch.
    Ref<Node> targetCollider;
    Ref<ToolGame> game;
    /// The tool that sprayed it, whichever is held when it lands.
    Ref<ToolItem> item;

    void fields(Fields& f) override { f.optional("look", look); }
    /// Dresses it as the tool's spray.
    void wear(const ToolItem& tool);

private:
    void fixedUpdate() override;

    Ref<Image> look;
};

/// The shared play of the tool games. A game lists its tools in `tools` (in tray order), says which one is right
/// and what a counted spray does. Fields: `groupItemTray` (its children are the slots), `trayArea` (no spray while
/// the pointer is over it), `fxFinish`, `poolActionZone`, `progressHub` with `progressBar` (an image whose fill shows
/// the step), `streamer` (optional: the figure whose face the bar keeps clear of), and those of `Minigame`.
class ToolGame : public Minigame {
public:
    enum class State { Requesting, Playing, ActivatingTool, Complete, Reward };
    static constexpr float kPickRadius = 1.5f;
    static constexpr float kRewardDelay = 2.0f;
    static constexpr Vec2 kProgressAbove{0, 2.5f};

    State currentState = State::Requesting;
    Ref<ToolItem> currentUsingItem;
    bool isUsingCorrectTool = false;

    /// A zone that it sprayed has reached its target.
    virtual void onZoneHit(ToolWorkZone& zone) = 0;
    /// Whether the pointer lies over the tray, left and bottom edges included.
    bool isStillOnTray(Vec2 world) const;
    /// Where the bar goes for a tool held there: above it, unless that covers her face; then over her head, or
    /// under her chin where her head comes too near the top of the view.
    Vec2 progressPlace(Vec2 tool);

    void fields(Fields& f) override;

protected:
    /// Frame 0 of the entry: everything hidden that play shows.
    void prepare();
    /// Frame 1: play begins with these tools on the tray, and the hand shows the first move.
    void beginPlay(std::vector<Ref<ToolItem>> inPlay);
    void pointHand(Vec2 from, Vec2 to);
    /// Only the wanted tool, if any, shows its hint.
    void hintAt(const ToolItem* wanted);

    /// Of those in play, the one under the pointer.
    virtual ToolItem* pickTool(Vec2 world);
    virtual bool isRightTool(const ToolItem& tool) const = 0;
    virtual void onTake(ToolItem&) {}
    virtual void onWrongDrop(ToolItem& tool) = 0;
    /// Whether the held tool sprays now.
    virtual bool canSpray(const ToolItem& tool) const = 0;
    /// Sets the zone's motion and target.
    virtual void launch(ToolWorkZone& zone, const ToolItem& tool) = 0;
    /// Where a held tool sits, from the pointer.
    virtual Vec2 holdOffset() const { return Vec2{0}; }
    virtual float sprayInterval() const = 0;
    /// After the pointer has been handled in a frame of play.
    virtual void afterPointer() {}

    /// Shows the bar over the held tool; nothing while no tool is held.
    void updateProgress(int count, int max);
    void hideProgress();
    void freeZones();
    void dropTool();
    /// Play is over: the finish effect, and the reward after a while.
    void complete();

    std::vector<Ref<ToolItem>> tools;
    Ref<Node> fxFinish;
    float tInState = 0;

private:
    void update() override;
    void handlePointer();
    void take(ToolItem& tool);
    void release();
    void spawnActiveZone();

    Ref<Node> groupItemTray, trayArea, progressHub;
    Ref<Image> progressBar;
    Ref<Figure> streamer;
    Pool<ToolWorkZone> poolActionZone;
    float t0 = 0;
};

}  // namespace ringlight
