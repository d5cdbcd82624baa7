#pragma once

#include <functional>

#include "platform/bridge.h"

namespace velor {

/// Answers in the place of the phone app: it knows the language, it only logs ads and sharing, and on exit it has the
/// game ask whether to quit, as the phone app's own dialog would.
class DesktopHost : public Bridge {
public:
    /// `quit` ends the app, once the player has said so in the exit dialog.
    DesktopHost(PostToMain post, int languageCode, std::function<void()> quit);

private:
    void call(const HostCall& request) override;

    int languageCode_;
    std::function<void()> quit_;
};

/// The language code of the user's locale: 1 for Vietnamese, else 0.
int localeLanguageCode();

}  // namespace velor
