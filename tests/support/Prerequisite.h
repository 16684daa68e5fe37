#pragma once
// A test that needs something a developer's machine may lack (packed data, a virtual display) skips without
// it; under CI (CI=true in the environment), where it must be there, the same gap fails the test instead.
//
//   if (!fs::exists(table)) TIDECREST_PREREQUISITE_MISSING("no sample data at " << table);
#include <gtest/gtest.h>

namespace TestSupport {

// True when the environment says CI ("true" or "1", any case).
bool runsUnderCI();

}  // namespace TestSupport

#define TIDECREST_PREREQUISITE_MISSING(message)                                          \
    do {                                                                                 \
        if (::TestSupport::runsUnderCI()) {                                              \
            GTEST_FAIL() << message << " (CI=true: this test may not be skipped here)"; \
        }                                                                                \
        GTEST_SKIP() << message;                                                         \
    } while (0)
