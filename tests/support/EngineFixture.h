#pragma once
// A test fixture that starts and ends every test with a fresh engine: no objects, no routines, no tweens,
// no pending input, clocks at 0.
#include <gtest/gtest.h>

#include "Engine/Core/Driver.h"

namespace TestSupport {

// Clears every process-wide engine state the tests share.
void resetEngine();

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { resetEngine(); }
    void TearDown() override { resetEngine(); }
};

}  // namespace TestSupport
