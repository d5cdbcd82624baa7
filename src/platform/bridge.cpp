/*
 * Turns each request of the game into a HostCall for the subclass's `call`, and carries the host's
 * answers back to the main thread through `post_`.
 */
#include "platform/bridge.h"

#include <utility>

namespace velor {

Bridge::Bridge(PostToMain post) : post_(std::move(post)) {}

void Bridge::notify(std::function<void(HostListener&)> callback) const {
    // The task holds the slot only weakly: `lock` fails once the bridge is gone, and a null inside
    // the slot means that no listener is set.
    post_([slot = std::weak_ptr(listener_), callback = std::move(callback)] {
        const auto listener = slot.lock();
        if (listener && *listener) callback(**listener);
    });
}

void Bridge::getLanguge() {
    call({kGetLanguageMethod, {0}});
}

void Bridge::openDialogShare(int heroLevel, int languageCode) {
    // The number of integers is part of the contract, since JavaBridge derives the Java signature
    // from it.
    call({"openDialogShare", {0, 0, heroLevel, languageCode}});
}

void Bridge::openDialogInvite() {
    call({"openDialogInvite"});
}
void Bridge::postMessageToFB(const std::string& text) {
    call({"postMessageToFB", {}, text});
}
void Bridge::openAuto(bool on) {
    call({"openAuto", {on ? 1 : 0}});
}
void Bridge::starGame() {
    call({"starGame"});
}
void Bridge::exitGame() {
    call({kExitMethod});
}

void Bridge::addInterstitialAd() {
    call({"addInterstitialAd"});
}
void Bridge::showInterstitialAd() {
    call({"showInterstitialAd"});
}
void Bridge::showVideoAd() {
    call({"showVideoAd"});
}
void Bridge::addAds() {
    call({"addAds"});
}
void Bridge::addAds2() {
    call({"addAds2"});
}
void Bridge::removeAds() {
    call({"removeAds"});
}

}  // namespace velor
