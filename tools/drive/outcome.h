#pragma once

#include <optional>
#include <string>

#include "engine/strings.h"

namespace velor {

/// Whether a command did what it says, and if not, why.
class [[nodiscard]] Outcome {
public:
    static Outcome done() { return {}; }

    template <class... Arguments>
    static Outcome failed(std::string_view format, const Arguments&... arguments) {
        Outcome outcome;
        outcome.failure_ = formatText(format, arguments...);
        return outcome;
    }

    explicit operator bool() const { return !failure_; }
    std::string reason() const { return failure_.value_or(""); }

private:
    std::optional<std::string> failure_;
};

}  // namespace velor
