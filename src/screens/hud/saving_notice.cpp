/*
 * Decides each frame what the player should be told about saving, and animates the notice only
 * when that text changes. Standing troubles come first and last as long as their cause; the others
 * are told one at a time, for seven seconds each. The flow runs from update through news, which
 * asks tellNext for the next message, to show.
 */
#include "screens/hud/saving_notice.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "engine/storage/side_files.h"

namespace ringlight {
namespace {

constexpr float kInSeconds = 0.4f;
constexpr float kOutSeconds = 0.5f;
/// It rises into place from this far below, out of the screen.
constexpr float kRisePixels = 140;

/// Long enough to be read twice.
constexpr float kToldSeconds = 7;

constexpr std::string_view kFolderTaken =
    "Another copy of the game has taken your progress folder.\nThis one no longer saves.";
constexpr std::string_view kCannotSave = "Your progress can't be saved right now.\nThe game keeps trying.";
constexpr std::string_view kDamageFound =
    "Part of your save was damaged and has been kept aside.\nThe game goes on from what it could read.";
/// The file's own name stands first, as it is on the disk.
constexpr std::string_view kSideFileFailed = "{} can't be written.\nYour progress is safe, and the game plays on.";
constexpr std::string_view kStartedAfresh =
    "Your save could not be read, so a new game begins.\nThe damaged files are kept in the progress folder.";

const ComponentType<SavingNotice> savingNoticeType;

}  // namespace

void SavingNotice::start() {
    // Taken before the first slide, since later the node may be caught halfway.
    restingY = viewNotice->node().position.y;
    viewNotice->node().setActive(false);
}

void SavingNotice::update() {
    // Compares the characters, not the addresses. shown_ holds its own copy because told_ is
    // overwritten by the next message.
    if (const auto text = news(); text != shown_) show(text);
}

std::optional<std::string_view> SavingNotice::news() {
    const Preferences& preferences = Preferences::instance();
    // These returns come before the countdown below, so a message with 5 s left still has 5 s once
    // saving works again.
    if (preferences.isFolderTaken()) return kFolderTaken;
    if (preferences.isFailing()) return kCannotSave;
    // Wall-clock seconds, since the game may stand still behind a popup while this is read.
    toldSecondsLeft_ -= Time::unscaledDelta();
    if (toldSecondsLeft_ <= 0 && !tellNext()) return std::nullopt;
    return told_;
}

bool SavingNotice::tellNext() {
    // Damage goes ahead of the side files, and its flag keeps it from being told twice.
    if (!damageTold_ && Preferences::instance().damageFound()) {
        damageTold_ = true;
        told_ = Preferences::instance().startedAfresh() ? kStartedAfresh : kDamageFound;
    } else if (const auto file = SideFiles::nextUntold()) {
        told_ = fmt::format(fmt::runtime(kSideFileFailed), file->filename().string());
    } else {
        return false;
    }
    toldSecondsLeft_ = kToldSeconds;
    return true;
}

void SavingNotice::show(std::optional<std::string_view> text) {
    if (text)
        shown_.emplace(*text);
    else
        shown_.reset();
    Node& view = viewNotice->node();
    // A fade-out still under way must be dropped, or its completion would hide the notice that is
    // coming in.
    viewNotice->killTweens();
    view.killTweens();
    if (text) {
        textNotice->setWrittenText(*text);
        view.setActive(true);
        viewNotice->fadeTo(1, kInSeconds).from(0).ease(Ease::OutSine);
        view.moveToY(restingY, kInSeconds).from(restingY - kRisePixels).ease(Ease::OutBack);
    } else {
        // The node stays active until the fade has ended, or the notice would vanish at once.
        viewNotice->fadeTo(0, kOutSeconds).ease(Ease::InSine).onComplete(*this, [this] {
            viewNotice->node().setActive(false);
        });
    }
}

}  // namespace ringlight
