#pragma once
// A test fixture that starts and ends every test with a fresh engine and framework: no objects, no routines,
// no tweens, no pending input, clocks at 0, an empty event bus (Corvex::resetProcessState and its list).
#include <gtest/gtest.h>

#include "Engine/Core/Driver.h"

namespace TestSupport {

// Clears every process-wide engine and framework state the tests share (Corvex::resetProcessState).
void resetEngine();

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { resetEngine(); }
    void TearDown() override { resetEngine(); }
};

}  // namespace TestSupport
