/*
 * Feeds the stream's comments and shows the side quest notification. A timer that shortens with
 * stamina posts a comment: the rows on show move up one slot, then a row from the pool enters at
 * the bottom. A row's level is its slot, and it drives both the target height and the fade; past
 * the top slot the row is switched off for reuse. The notification is a separate row outside the
 * pool, which slides in and out sideways on events and on its own clock.
 */
#include "screens/live/comments/comment_manager.h"

#include "engine/core/random.h"
#include "framework/assets/asset_manager.h"
#include "framework/util/extends.h"
#include "framework/views/ui_manager.h"
#include "game/game_events.h"
#include "game/state/game_data.h"
#include "game/tables/json_data.h"
#include "game/text/localization.h"
#include "screens/live/invitation/invitation.h"

namespace ringlight::inline vantora {
namespace {

/// Below the first slot, where a new row starts before it rises into view.
constexpr float kEntryY = -57.5f;
constexpr int kTopLevel = 3;
constexpr float kMoveSeconds = 0.25f;
constexpr float kFadeStep = 0.33f;
constexpr int kAvatarPictures = 36;

/// At full stamina a comment comes every 0.75 s, with none every 2.25 s.
constexpr float kSlowestPeriodShare = 1.5f;
constexpr float kPeriodSeconds = 1.5f;

constexpr float kNotificationHiddenX = -300;
constexpr const char* kNotificationText = "You have a notification";
constexpr float kNotificationShownSeconds = 30;
constexpr float kNotificationCycleSeconds = 90;

constexpr float kBellShakeSeconds = 0.35f;
constexpr float kBellShakeStrength = 30;
constexpr int kBellShakeVibrato = 10;
constexpr float kBellShakeRandomness = 90;

const ComponentType<CommentView, SpeicalCommnentView, CommentManager> commentTypes;

/// The share of hostile comments, in percent: the streamer's start is rough, and it gets kinder.
int hostileChance(int chapter) {
    switch (chapter) {
        case 1: return 80;
        case 2: return 50;
        default: return 40;
    }
}

}  // namespace

void CommentView::fields(Fields& f) {
    f("imgFrameContainer", imgFrameContainer)("imgFrame", imgFrame)("imgAvatar", imgAvatar);
    f("textName", textName)("textMessage", textMessage);
}

void CommentView::updateFade(float f) {
    // Each move starts at the alpha where the last one ended: 0 to 0.99 into slot 1, then 0.66,
    // 0.33 and 0 in slot 4. Levels 0 and 1 start from nothing, as the formula alone would give
    // them more than 1.
    const float start = level < 2 ? 0 : static_cast<float>(5 - level) * kFadeStep;
    const float end = static_cast<float>(4 - level) * kFadeStep;
    const float alpha = start + std::clamp(f, 0.0f, 1.0f) * (end - start);
    for (Graphic* graphic : std::initializer_list<Graphic*>{imgFrameContainer.get(), imgFrame.get(), imgAvatar.get(),
                                                            textName.get(), textMessage.get()}) {
        graphic->color.a = alpha;
    }
}

void CommentView::setData(const AvatarData& avatar, const CommentData& comment) {
    // The picture is drawn apart from the avatar record, so the same name can come with different
    // faces.
    const int picture = Random::integer(1, kAvatarPictures);
    imgAvatar->setSprite(assetManager().getSprite("Avatar_" + std::to_string(picture)));
    textName->setText(avatar.Name);
    textMessage->setText(Localization::Get(comment.KeyDesc));
}

void SpeicalCommnentView::fields(Fields& f) {
    CommentView::fields(f);
    f("myButton", myButton)("imgBell", imgBell);
}

void SpeicalCommnentView::start() {
    imgBell->node()
        .shakeRotation(kBellShakeSeconds, kBellShakeStrength, kBellShakeVibrato, kBellShakeRandomness)
        .loops(Tween::kForever);
}

void SpeicalCommnentView::updateFade(float f) {
    CommentView::updateFade(f);
    imgBell->color.a = f;
}

void SpeicalCommnentView::setData(const AvatarData& avatar, const CommentData& comment) {
    CommentView::setData(avatar, comment);
    // Replaces the message that the base has just set; only the name and the picture of the base's
    // work remain.
    textMessage->setWrittenText(kNotificationText);
}

void CommentManager::start() {
    Extends::freeAll(poolComments);
    specialComment->setActive(false);
    // pendingGame is read at the press, not now, so the popup gets the game of the latest
    // notification.
    specialComment->myButton->setOnClick(
        [this] { uiManager().showPopup<UIPopupComment>().setData(pendingGame, true); });
    subscribe<EventSideQuestOpen>([this](EventSideQuestOpen open) { showNotification(open.game); });
    subscribe<EventSideQuestClose>([this] {
        // The row may already have gone when the quest closes.
        if (specialComment->isActive()) slideNotificationOut();
    });
}

void CommentManager::onDisable() {
    // The side quest that it held can no longer be reached.
    Extends::setActive(specialComment, false);
}

void CommentManager::update() {
    const float stamina = GameData::instance->staminaGroup.staminaValue;
    secondsElapsed += Time::delta();
    // At stamina 50 this is (1.5 - 0.5) * 1.5, a comment every 1.5 s.
    const float period = (kSlowestPeriodShare - stamina / 100) * kPeriodSeconds;
    if (secondsElapsed >= period) {
        // Carries the surplus over, so that the frame length does not slow the pace.
        secondsElapsed -= period;
        postComment();
    }
    countNotificationTime();
}

void CommentManager::postComment() {
    for (const Ref<CommentView>& row : poolComments) {
        // The old rows move before the new one is taken from the pool, otherwise the new one would
        // climb two slots at once.
        if (row->isActive()) moveUp(*row);
    }
    CommentView& row = Extends::obtain(poolComments);
    row.level = 0;
    row.node().position = {poolComments.front()->node().position.x, kEntryY};

    const JsonData& tables = *JsonData::instance;
    // With a chance of 80, the draws 0 to 79 are hostile.
    const bool hostile = Random::integer(0, 99) < hostileChance(GameData::instance->userGroup.chapter.value());
    const CommentData& comment = Extends::random(hostile ? tables.badComments : tables.goodComments);
    row.setData(Extends::random(tables.avatars), comment);
    // A row copied from one on show would flash before its first fade.
    row.updateFade(0);
    moveUp(row);
}

void CommentManager::moveUp(CommentView& row) {
    row.level += 1;
    Node& node = row.node();
    // Drops a move still under way, so that two never pull at the same row; the new one starts
    // from wherever the row stands.
    node.killTweens();
    // Slot 1 lies at 115 - 57.5 = 57.5, slot 2 at 172.5, and slot 4, where the row leaves, at
    // 402.5.
    node.moveToY(static_cast<float>(row.level) * COMMENT_HEIGHT + kEntryY, kMoveSeconds)
        .ease(Ease::InSine)
        .onUpdate(row, [&row](float progress) { row.updateFade(progress); })
        .onComplete(row, [&row] {
            if (row.level > kTopLevel) row.setActive(false);
        });
}

void CommentManager::showNotification(Game game) {
    // Restarts the clock, so a notification that replaces another gets its full 30 s.
    specialCommentCD = 0;
    pendingGame = game;
    const JsonData& tables = *JsonData::instance;
    SpeicalCommnentView& row = *specialComment;
    row.setActive(true);
    // The comment is only a filler for the signature, since this row overwrites its text.
    row.setData(Extends::random(tables.avatars), tables.goodComments.front());
    Node& node = row.node();
    node.killTweens();
    // Placed outside by hand, because the row may have been stopped anywhere on its last slide.
    node.position.x = kNotificationHiddenX;
    node.moveToX(poolComments.front()->node().position.x, kMoveSeconds).ease(Ease::InSine);
}

void CommentManager::slideNotificationOut() {
    Node& node = specialComment->node();
    node.killTweens();
    // The row counts as active until the slide is done, which the time check has to allow for.
    node.moveToX(kNotificationHiddenX, kMoveSeconds).ease(Ease::InSine).onComplete(*specialComment, [this] {
        specialComment->setActive(false);
    });
}

void CommentManager::countNotificationTime() {
    if (!GameData::instance->tutGroup.sideQuestUnlocked.value()) return;
    // Keeps the time before this frame as well, to catch the one frame that crosses the limit:
    // 29.99 before and 30.01 after starts the slide, and the next frame does not. The clock is not
    // reset when the row hides; it runs on to 90 before it starts over.
    const float before = std::exchange(specialCommentCD, specialCommentCD + Time::delta());
    if (specialComment->isActive()) {
        // Once, as the time runs out; the slide takes a few frames.
        if (before < kNotificationShownSeconds && specialCommentCD >= kNotificationShownSeconds) {
            slideNotificationOut();
        }
    } else if (specialCommentCD >= kNotificationCycleSeconds) {
        specialCommentCD = 0;
    }
}

}  // namespace ringlight::inline vantora
