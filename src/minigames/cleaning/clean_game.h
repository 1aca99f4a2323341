// The cleaning games: clear her spots at her vanity, wash the mud off her face at the basin, or give her a bath in
// the tub, two tools in turn.
#pragma once

#include "minigames/cleaning/clean_game_item.h"
#include "minigames/cleaning/clean_room.h"

namespace ringlight::inline minigame_clean_game {

/// The root of the template "CleanGame". Fields: `playerAnimation`, `viewBodyDirt`, `viewSoapFace`, `viewSoapBody`,
/// `toolGroup` with `groupTool01` to `groupTool03` (the tools of `Acness`, `WashFace` and `Bath`, first step first),
/// `body` (she and the tools' targets) and `rooms` (a `CleanRoom` for each variant, named for it), and those of
/// `ToolGame`.
class CleanGame : public ToolGame {
public:
    static constexpr int kHitsPerStep = 20;
    static constexpr int kSteps = 2;

    /// The variant, set by the game switch before it makes the game.
    static inline Game game = Game::Bath;

    int currentStep = 0;
    int useToolCount = 0;
    /// From the end of the first step until a tool is taken again.
    bool requestNextTool = false;

    void onZoneHit(ToolWorkZone& zone) override;
    void skipGame() override;

    void fields(Fields& f) override;

private:
    void start() override;
    Routine entry();
    void load();
    /// Shows the variant's room alone and stands her in it.
    void enterRoom();
    /// Shows the variant's tools, dirt, soap and face for `currentStep`, and returns its group of tools.
    Node* updateView(bool updateTool);
    void useTool(ToolItem& item);
    void hintNext();

    bool isRightTool(const ToolItem& tool) const override;
    void onTake(ToolItem&) override { requestNextTool = false; }
    void onWrongDrop(ToolItem&) override;
    bool canSpray(const ToolItem&) const override { return isUsingCorrectTool && !requestNextTool; }
    void launch(ToolWorkZone& zone, const ToolItem& tool) override;
    float sprayInterval() const override { return 0.15f; }

    Ref<Figure> playerAnimation;
    Ref<Node> viewBodyDirt, viewSoapFace, viewSoapBody;
    Ref<Node> toolGroup, groupTool01, groupTool02, groupTool03;
    Ref<Node> groupTool;
    Ref<Node> body, rooms;
    Ref<CleanRoom> room;
};

}  // namespace ringlight::inline minigame_clean_game
