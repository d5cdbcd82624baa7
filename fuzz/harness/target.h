#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velor::fuzz {

/// One way in for bytes that the program did not make itself.
class Target {
public:
    virtual ~Target() = default;

    /// Sound inputs to start from. The program's own writers make them, so they cannot go stale.
    virtual std::vector<std::string> seeds() = 0;
    /// Starts from the same state each time. A finding is a sanitizer's report or a failed `require`.
    virtual void run(std::string_view input) = 0;
};

/// Each fuzzer defines this.
std::unique_ptr<Target> makeTarget();

void require(bool holds, std::string_view what);

// No mutation survives the cipher, so inputs hold the XML of a save file in the clear, between backticks.

/// A stored file as an input holds it.
std::string inTheClear(std::string_view stored, std::string_view key);
/// The input with all that stands between backticks enciphered.
std::string enciphered(std::string_view input, std::string_view key);

}  // namespace velor::fuzz
