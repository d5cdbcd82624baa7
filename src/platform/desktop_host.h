#pragma once

#include <functional>

#include "platform/bridge.h"

namespace velor {

/// Answers in the place of the phone app: it knows the language, it can quit, and it only logs ads and sharing.
class DesktopHost : public Bridge {
public:
    DesktopHost(PostToMain post, int languageCode, std::function<void()> quit);

private:
    void call(const HostCall& request) override;

    int languageCode_;
    std::function<void()> quit_;
};

/// The language code of the user's locale: 1 for Vietnamese, else 0.
int localeLanguageCode();

}  // namespace velor
