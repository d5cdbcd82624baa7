/*
 * Answers the language and exit requests through `notify`, so that the listener hears them later,
 * as from a real host, and logs the other requests.
 */
#include "platform/desktop_host.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/log.h"

namespace velor {

DesktopHost::DesktopHost(PostToMain post, int languageCode, std::function<void()> quit)
    : Bridge(std::move(post)), languageCode_(languageCode), quit_(std::move(quit)) {}

void DesktopHost::call(const HostCall& request) {
    if (request.method == kGetLanguageMethod) {
        notify([language = languageCode_](HostListener& listener) { listener.setLanguge(language); });
    } else if (request.method == kExitMethod) {
        notify([quit = quit_](HostListener& listener) { listener.showExitDialog(quit); });
    } else {
        logText("host: %s", request.method);
    }
}

int localeLanguageCode() {
    // In the order of precedence that POSIX gives them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to nothing counts as unset; the first with a value decides alone.
        if (value == nullptr || *value == '\0') continue;
        const std::string_view locale = value;
        // Cuts off territory, encoding and modifier: "vi_VN.UTF-8" becomes "vi" and gives 1,
        // "en_US" gives 0.
        return locale.substr(0, locale.find_first_of("_.@")) == "vi" ? 1 : 0;
    }
    return 0;
}

}  // namespace velor
