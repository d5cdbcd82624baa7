#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"

namespace velor {

/// `ASSERT_TRUE(plays(driver, "tap \"Play\"\nexpect \"Welcome\""))` names the line that failed, and why.
inline testing::AssertionResult plays(Driver& driver, std::string_view script) {
    const Outcome outcome = driver.run(script);
    return outcome ? testing::AssertionSuccess() : testing::AssertionFailure() << outcome.reason();
}

}  // namespace velor
