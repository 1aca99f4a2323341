/*
 * Implements the debug control that opens the ad inspector, and the field binding and background
 * sizing of the native ad's view.
 */
#include "services/ads/dormant.h"

#include "platform/on_main_thread.h"
#include "platform/platform.h"
#include "services/settings/debug_log.h"

namespace ringlight {
namespace {

const ComponentType<TestAdmob, ItemAdNative> types;

}  // namespace

void TestAdmob::ActiveDebugAdmob() {
    const auto closed = [](const std::string& error) { debugLog("ActiveDebugAdmob :{}", error); };
    Platform::adNetwork->openInspector(onMainThread(*this, closed));
}

// The references bound as optional may be absent. `itemRect` is not among them, since start()
// reads its size unchecked.
void ItemAdNative::fields(Fields& f) {
    f("itemRect", itemRect)("limitFitSize", limitFitSize)("keepBgSize", keepBgSize)("autoUseBgSize", autoUseBgSize);
    f.optional("bg", bg).optional("adIconGame", adIconGame).optional("adChoices", adChoices);
    f.optional("adImage", adImage).optional("txtAdHeadline", txtAdHeadline).optional("txtAdBody", txtAdBody);
    f.optional("txtAdAdvertiser", txtAdAdvertiser).optional("txtAdCallToAction", txtAdCallToAction);
    f.optional("btnCallAction", btnCallAction).optional("noAdCover", noAdCover).optional("canvas", canvas);
    f.copied(fitBg);
}

void ItemAdNative::onLoaded() {
    // The switch is cleared only when a background exists, so the size is copied at most once.
    if (bg && std::exchange(autoUseBgSize, false)) limitFitSize = bg->node().size();
}

}  // namespace ringlight
