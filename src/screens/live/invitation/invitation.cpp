/*
 * Turns an invited game into a filled-in popup, and the player's answer into game events and
 * tracking. setData() looks the game up in a table of invitations, shows the matching content
 * group and writes the texts; a second table supplies the washing games' missions and messages.
 * Accepting starts the game, while ignoring hands it to the side quest event so that it can be
 * offered again. The viewer variant lets the base fill everything, then overwrites two texts and
 * picks an avatar.
 */
#include "screens/live/invitation/invitation.h"

#include "engine/core/random.h"
#include "framework/audio/audio_manager.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "game/tables/json_data.h"
#include "game/text/localization.h"
#include "screens/live/offer.h"
#include "services/analytics/firebase_tracking.h"

namespace ringlight::inline vantora {
namespace {

struct Captions {
    std::string_view accept;
    std::string_view ignore;
};
constexpr Captions kQuest{"ACCEPT", "IGNORE"};
constexpr Captions kPlay{"PLAY", "IGNORE"};
constexpr Captions kWash{"OK", "LATER"};

constexpr std::string_view kSideQuest = "Side Quest";
constexpr std::string_view kChallenge = "New Challenge";
constexpr std::string_view kMukbangTime = "MUKBANG TIME!";

struct WashRequest {
    Game game;
    Localization::ID mission;
    Localization::ID message;
    /// The same in a viewer's words.
    std::string_view viewerMission;
    std::string_view viewerMessage;
};
constexpr WashRequest kWashRequests[]{
    {Game::Acness, Localization::MAKEOVER_TITLE_1, Localization::MAKEOVER_DESC_1, "Pimple Popping",
     "Can you pop pimples on live? It’s oddly satisfying."},
    {Game::WashHair, Localization::MAKEOVER_TITLE_2, Localization::MAKEOVER_DESC_2, "Washing Hair",
     "Can you wash your hair right now? Waiting for that silky reveal."},
    {Game::WashFace, Localization::MAKEOVER_TITLE_3, Localization::MAKEOVER_DESC_3, "Face Cleaning",
     "Where’s the skincare routine, bestie? Let us take notes live."},
    {Game::Bath, Localization::MAKEOVER_TITLE_4, Localization::MAKEOVER_DESC_4, "Shower",
     "Can you shower on livestream? Gotta confirm the squeaky clean level."},
};

const ComponentType<UIPopupCommentContent, UIPopupComment, UIPopupCommentCleanGame> invitationTypes;

// Returns the first row for the game, or nullptr if the table has none. The pointer leads into the
// table passed in, so that table must outlive it; both tables used here have static storage.
template <class Row, std::size_t N>
const Row* rowOf(const Row (&table)[N], Game game) {
    const Row* row = std::ranges::find(table, game, &Row::game);
    return row == std::end(table) ? nullptr : row;
}

// A null `shown` matches no child, so all of them are hidden.
void showOnly(Node& parent, const Node* shown) {
    for (const auto& child : parent.children()) child->setActive(child.get() == shown);
}

void reportAnswer(Game invited, const std::string& answer) {
    const std::string level = std::to_string(GameData::instance->userGroup.level());
    FirebaseTracking::logEvent(std::string(nameOf(invited)) + "_" + answer, {{"level", level}});
    // Unlike the event above, this one shares its name between all invited games, and its `game`
    // is currentGame rather than the invitation.
    FirebaseTracking::logEvent("minigame_" + answer, {{"level", level}, {"game", nameOf(currentGame)}});
}

}  // namespace

void UIPopupCommentContent::fields(Fields& f) {
    f("colorBg", colorBg)("colorStar", colorStar)("textContent", textContent);
    f.optional("randContent", randContent).optional("gameContent", gameContent);
}

struct UIPopupComment::Invitation {
    Game game;
    // A pointer to member, because the one static table serves every popup while the content
    // groups belong to each instance.
    Ref<UIPopupCommentContent> UIPopupComment::*content;
    std::string_view title;
    /// Empty for the washing games, whose missions are translated.
    std::string_view mission;
    Captions captions;
};

const UIPopupComment::Invitation* UIPopupComment::invitationTo(Game invited) {
    using Popup = UIPopupComment;
    // Acness, WashFace and Bath share groupChallengeSkin, whose gameContent can then tell them
    // apart by name. A washing game needs a row here and one in kWashRequests; with only this one
    // it would get no translated mission or message.
    static constexpr Invitation kInvitations[]{
        {Game::DressUp, &Popup::groupSideQuestDressUp, kSideQuest, "CHANCE OUTFIT", kQuest},
        {Game::Acness, &Popup::groupChallengeSkin, kChallenge, "", kWash},
        {Game::WashHair, &Popup::groupChallengeHair, kChallenge, "", kWash},
        {Game::WashFace, &Popup::groupChallengeSkin, kChallenge, "", kWash},
        {Game::Bath, &Popup::groupChallengeSkin, kChallenge, "", kWash},
        {Game::Bowling, &Popup::groupSideQuestBowling, kChallenge, "BOWLING", kPlay},
        {Game::Mukbang, &Popup::groupSideQuestMuckbang, kMukbangTime, "MUKBANG", kQuest},
        {Game::MukbangFreak, &Popup::groupSideQuestMuckbangFreak, kMukbangTime, "MUKBANG", kQuest},
        {Game::IceCream, &Popup::groupSideQuestIcecream, kChallenge, "ICECREAME\nTOWER", kPlay},
        {Game::AntSmasher, &Popup::groupSideQuestAntSmasher, kChallenge, "COCKROACH\nSMASH", kPlay},
        {Game::HairRemoveGame, &Popup::groupChallengeHairRemoval, kSideQuest, "REMOVE\nARMPIT", kQuest},
    };
    return rowOf(kInvitations, invited);
}

void UIPopupComment::fields(Fields& f) {
    UIBasePopup::fields(f);
    f("textMission", textMission)("textTitle", textTitle)("textMessage", textMessage);
    f("textCapBtnOk", textCapBtnOk)("textCapBtnCancel", textCapBtnCancel);
    f("btnOk", btnOk)("btnCancel", btnCancel)("btnOkGroup", btnOkGroup);
    f("viewBg", viewBg)("viewStar", viewStar)("groupContent", groupContent);
    f("groupSideQuestDressUp", groupSideQuestDressUp)("groupSideQuestMuckbang", groupSideQuestMuckbang);
    f("groupSideQuestMuckbangFreak", groupSideQuestMuckbangFreak)("groupChallengeSkin", groupChallengeSkin);
    f("groupChallengeHair", groupChallengeHair)("groupChallengeHairRemoval", groupChallengeHairRemoval);
    f("groupSideQuestBowling", groupSideQuestBowling)("groupSideQuestIcecream", groupSideQuestIcecream);
    f("groupSideQuestAntSmasher", groupSideQuestAntSmasher);
}

void UIPopupComment::initView() {
    btnOk->AddListener([this] { accept(); });
    btnCancel->AddListener([this] { ignore(); });
}

void UIPopupComment::show() {
    UIBasePopup::show();
    audioManager().playSfx("show_popup");
    revealAnswersLate({btnOkGroup.get(), &btnCancel->node()});
}

// For Bath, the invitation row gives groupChallengeSkin, "New Challenge" and the captions OK and
// LATER, and the washing row gives MAKEOVER_TITLE_4 and MAKEOVER_DESC_4 for mission and message.
void UIPopupComment::setData(Game invited, bool openFromSideQuest) {
    // Has to be set before showContent(), which reads it to choose the child of gameContent.
    game = invited;
    isOpenFromSideQuest = openFromSideQuest;
    const Invitation* invitation = invitationTo(game);
    // A game without a row gets these stock texts; the content group, colours and captions stay as
    // they were.
    if (!invitation) {
        textTitle->setWrittenText(kChallenge);
        textMission->setWrittenText("CHANGE OUTFIT QUEST");
        textMessage->setWrittenText("So ugly, I can't watch this!");
        return;
    }

    const WashRequest* wash = rowOf(kWashRequests, game);
    const std::string mission = wash ? Localization::Get(wash->mission) : std::string(invitation->mission);
    showContent(*(this->*invitation->content), invitation->title, mission, invitation->captions.accept,
                invitation->captions.ignore);
    // Has to come after showContent(), which resets the message.
    if (wash) textMessage->setText(Localization::Get(wash->message));
    if (game == Game::DressUp) {
        const DressUpQuestData& quest = JsonData::currentDressUpQuest();
        // Lets tutGroup point at the same quest whose request the message quotes.
        GameData::instance->tutGroup.currentDressUpQuest = &quest;
        textMessage->setText(Localization::Get(quest.KeyRequest));
    }
}

void UIPopupComment::showContent(UIPopupCommentContent& content, std::string_view title, std::string_view mission,
                                 std::string_view acceptCaption, std::string_view ignoreCaption) {
    showOnly(*groupContent, &content.node());
    content.textContent->setWrittenText(mission);
    // Overwritten for every game, because setData() supplies a message only for the washing games
    // and DressUp, and an earlier one would otherwise stay.
    textMessage->setText("");
    textTitle->setWrittenText(title);
    textCapBtnOk->setWrittenText(acceptCaption);
    textCapBtnCancel->setWrittenText(ignoreCaption);
    viewBg->color = content.colorBg;
    viewStar->color = content.colorStar;
    if (content.gameContent) showOnly(*content.gameContent, content.gameContent->find(nameOf(game)));
    if (content.randContent) {
        // With 4 children the bounds below are 0 and 3. The node needs at least one child, as none
        // would give an upper bound of -1.
        const auto& decorations = content.randContent->children();
        showOnly(*content.randContent, decorations[Random::integer(0, static_cast<int>(decorations.size()) - 1)].get());
    }
}

void UIPopupComment::accept() {
    if (!dismiss()) return;
    raise(EventSideQuestClose{});
    // Taking the game out leaves LiveStream behind, so a further call stops at the next line
    // instead of starting the game twice.
    const Game accepted = std::exchange(game, Game::LiveStream);
    if (accepted == Game::LiveStream) return;
    if (accepted == Game::DressUp) GameData::instance->tutGroup.playDressUp.setValue(true);
    raise(EventPlayGame{accepted});
    reportAnswer(accepted, "accept");
}

void UIPopupComment::ignore() {
    if (!dismiss()) return;
    // An invitation that came from the feed is not announced to it a second time. `game` is kept,
    // unlike in accept().
    if (!isOpenFromSideQuest) raise(EventSideQuestOpen{game});
    reportAnswer(game, "ignore");
}

void UIPopupCommentCleanGame::fields(Fields& f) {
    UIPopupComment::fields(f);
    f("avatars", avatars);
}

void UIPopupCommentCleanGame::setData(Game invited, bool openFromSideQuest) {
    UIPopupComment::setData(invited, openFromSideQuest);
    // WashHair shows avatars[1] and hides the others; Bath, or a game outside the washing table,
    // shows avatars[0].
    const std::size_t asker = invited == Game::WashHair ? 1 : 0;
    for (std::size_t i = 0; i < avatars.size(); ++i) avatars[i]->setActive(i == asker);
    // Runs after the base call, which has already written the translated message. The mission
    // inside the content group keeps its translated text; only the popup's own two labels change.
    if (const WashRequest* wash = rowOf(kWashRequests, invited)) {
        textMission->setWrittenText(wash->viewerMission);
        textMessage->setWrittenText(wash->viewerMessage);
    }
}

}  // namespace ringlight::inline vantora
