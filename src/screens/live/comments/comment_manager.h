// The viewers' comments scrolling up the side of the stream: the livelier the streamer, the quicker they come, and
// the earlier the chapter, the grumpier. A side quest left for later waits here as a notification.
#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "framework/util/pool.h"
#include "game/modes.h"
#include "game/tables/records.h"

namespace ringlight::inline vantora {

/// One comment. It rests in slots 1 to 3 from the bottom, paler the higher it is, and leaves from slot 4.
class CommentView : public Component {
public:
    /// `f` is how far the current move has gone, from 0 to 1.
    virtual void updateFade(float f);
    virtual void setData(const AvatarData& avatar, const CommentData& comment);

    void fields(Fields& f) override;

    int level = 0;

protected:
    Ref<Image> imgFrameContainer, imgFrame, imgAvatar;
    Ref<Label> textName, textMessage;
};

/// The row that brings back a side quest the player left for later.
class SpeicalCommnentView : public CommentView {
public:
    void updateFade(float f) override;
    void setData(const AvatarData& avatar, const CommentData& comment) override;

    void fields(Fields& f) override;

    Ref<Button> myButton;

private:
    void start() override;

    Ref<Image> imgBell;
};

class CommentManager : public Component {
public:
    static constexpr float COMMENT_HEIGHT = 115;

    void fields(Fields& f) override { f("poolComments", poolComments)("specialComment", specialComment); }

private:
    void start() override;
    void update() override;
    void onDisable() override;

    void postComment();
    void moveUp(CommentView& row);
    void showNotification(Game game);
    void slideNotificationOut();
    void countNotificationTime();

    Pool<CommentView> poolComments;
    Ref<SpeicalCommnentView> specialComment;
    /// Since the last comment.
    float secondsElapsed = 0;
    /// How long the notification has been shown, or hidden.
    float specialCommentCD = 0;
    Game pendingGame = Game::None;
};

}  // namespace ringlight::inline vantora
