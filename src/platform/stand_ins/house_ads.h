// The placeholder ads that both stand-in networks show: full-screen cards, and strips that lie over the game.
#pragma once

#include "engine/scene/component.h"
#include "platform/mediation.h"

namespace ringlight {

class Button;
class Label;

namespace StandIns {

inline constexpr int kStartFrames = 6;
inline constexpr int kLoadFrames = 12;
inline constexpr const char* kNoFill = "NoFill";
inline constexpr const char* kDisplayFailed = "DisplayFailed";
inline constexpr double kCardRevenue = 0.01;

/// Whether the networks have ads to give. While they have none, those already loaded are withheld too.
bool adsFill();

}  // namespace StandIns

/// Suspends the game, counts down and closes. Fields: `seconds`, and `rewards` (it pays if it is seen to the end).
class HouseCard : public Component {
public:
    /// False, and no calls, when the card cannot be displayed.
    static bool show(AdFormat format, Action rewarded, Action closed);

    void fields(Fields& f) override;

private:
    void start() override;
    void update() override;
    void animate();
    void close();

    Ref<Button> btnClose;
    Ref<Label> txtCountdown;
    Ref<Node> viewCard, imgPicture, imgRays;
    float seconds_ = 2;
    bool rewards_ = false;

    Action rewarded_, closed_;
    float age_ = 0;
};

/// A banner or a medium rectangle. It is on screen while it is both loaded and wanted.
class HouseStrip : public Object {
public:
    HouseStrip(AdFormat format, bool wanted) : format_(format), wanted_(wanted) {}
    ~HouseStrip() override;

    void setLoaded();
    void setWanted(bool wanted);
    bool isShowing() const { return loaded_ && wanted_; }

private:
    void refresh();

    AdFormat format_;
    bool wanted_;
    bool loaded_ = false;
    Ref<Node> view_;
};

}  // namespace ringlight
