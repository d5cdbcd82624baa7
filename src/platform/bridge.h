#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velor {

/// What the host app tells the game. Always called on the main thread.
class HostListener {
public:
    virtual ~HostListener() = default;

    /// The answer to `Bridge::getLanguge`: 1 Vietnamese, anything else English.
    virtual void setLanguge(int language) = 0;
    virtual void setAct(int act) = 0;
    /// The app may be ended soon: save the character in play.
    virtual void updateSave() = 0;
    virtual void updateFacebook(int value) = 0;
    virtual void updateFacebookLogin(int value, const std::string& first, const std::string& second) = 0;
    /// From a host that has no exit dialog of its own: asks the player, in the game's own dialog, whether to leave,
    /// and runs `quit` if so.
    virtual void showExitDialog(std::function<void()> quit) = 0;
};

/// One request to the host app: a method with integer arguments or with one text.
struct HostCall {
    std::string method;
    std::vector<int> numbers{};
    std::optional<std::string> text{};
};

/// The way to the device services of the app around the game: language, sharing, ads, rating and exit.
/// No call waits or returns anything; answers arrive later, at the listener.
class Bridge {
public:
    /// Runs a task on the main thread in a later frame; callable from any thread.
    using PostToMain = std::function<void(std::function<void()>)>;

    static constexpr const char* kGetLanguageMethod = "getLanguge";
    static constexpr const char* kExitMethod = "addExit";

    explicit Bridge(PostToMain post);
    virtual ~Bridge() = default;
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;

    /// Callbacks that reach the main thread while there is no listener are dropped.
    void setListener(HostListener* listener) { *listener_ = listener; }
    /// Hands a callback of the host to the listener, on the main thread. Callable from any thread.
    void notify(std::function<void(HostListener&)> callback) const;

    /// Asks for the device language; the host must answer with `HostListener::setLanguge`.
    void getLanguge();
    void openDialogShare(int heroLevel, int languageCode);
    void openDialogInvite();
    void postMessageToFB(const std::string& text);
    /// Tells the host whether auto-play is running.
    void openAuto(bool on);
    /// Opens the page on which the game is rated.
    void starGame();
    /// The player wants to leave: the host shows its exit dialog.
    void exitGame();

    /// Prepares the ad that `showInterstitialAd` shows.
    void addInterstitialAd();
    void showInterstitialAd();
    void showVideoAd();
    /// Shows the banner: `addAds` for popups, `addAds2` in the place that suits the confirmation dialog.
    void addAds();
    void addAds2();
    void removeAds();

private:
    virtual void call(const HostCall& request) = 0;

    PostToMain post_;
    /// Shared with the callbacks under way, which may outlive the bridge.
    std::shared_ptr<HostListener*> listener_ = std::make_shared<HostListener*>(nullptr);
};

}  // namespace velor
