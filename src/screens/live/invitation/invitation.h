// The viewers' request for a minigame, which the player accepts or leaves in the comment feed for later.
#pragma once

#include "engine/graphics/label.h"
#include "framework/controls/my_button.h"
#include "game/modes.h"
#include "screens/popup/ui_base_popup.h"

namespace ringlight::inline vantora {

/// The picture and colours of one kind of invitation.
class UIPopupCommentContent : public Component {
public:
    Color colorBg;
    Color colorStar;
    Ref<Label> textContent;
    /// Optional: one of its children is shown, at random.
    Ref<Node> randContent;
    /// Optional, where games share the content: the child named after the game is shown.
    Ref<Node> gameContent;

    void fields(Fields& f) override;
};

class UIPopupComment : public UIBasePopup {
public:
    void show() override;
    /// `openFromSideQuest` says that it was reopened from the comment feed's notification.
    virtual void setData(Game invited, bool openFromSideQuest);

    void fields(Fields& f) override;

protected:
    Ref<Label> textMission, textMessage;

private:
    struct Invitation;
    static const Invitation* invitationTo(Game invited);

    void initView() override;
    void showContent(UIPopupCommentContent& content, std::string_view title, std::string_view mission,
                     std::string_view acceptCaption, std::string_view ignoreCaption);
    void accept();
    void ignore();

    Ref<Label> textTitle, textCapBtnOk, textCapBtnCancel;
    Ref<MyButton> btnOk, btnCancel;
    Ref<Node> btnOkGroup;
    Ref<Image> viewBg, viewStar;
    Ref<Node> groupContent;
    Ref<UIPopupCommentContent> groupSideQuestDressUp, groupSideQuestMuckbang, groupSideQuestMuckbangFreak;
    Ref<UIPopupCommentContent> groupChallengeSkin, groupChallengeHair, groupChallengeHairRemoval;
    Ref<UIPopupCommentContent> groupSideQuestBowling, groupSideQuestIcecream, groupSideQuestAntSmasher;
    bool isOpenFromSideQuest = false;
    /// `LiveStream` once it has been accepted.
    Game game = Game::LiveStream;
};

/// For a template in which a viewer asks for the washing games in her own words.
class UIPopupCommentCleanGame : public UIPopupComment {
public:
    void setData(Game invited, bool openFromSideQuest) override;

    void fields(Fields& f) override;

private:
    /// The second asks for hair washing, the first for all else.
    std::vector<Ref<Node>> avatars;
};

}  // namespace ringlight::inline vantora
