#pragma once
// A test fixture that starts and ends every test with a fresh engine: no objects, no routines, clocks at 0.
#include <gtest/gtest.h>

#include "Engine/Core/Driver.h"

namespace TestSupport {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { Engine::Driver::reset(); }
    void TearDown() override { Engine::Driver::reset(); }
};

}  // namespace TestSupport
