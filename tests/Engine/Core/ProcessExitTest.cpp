// A program may end without tearing its scene down (a tool, a test, a crash handler calling exit): the
// static teardown must not run component destructors against a routine runner already gone.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "Engine/Core/Component.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "tests/support/EngineFixture.h"

namespace {

class Waiter : public Engine::Component {
public:
    void start() override {
        startRoutine(coWait());
        startRoutine(coWait());
    }

private:
    Engine::Routine coWait() { co_await Engine::waitForSeconds(100.0); }
};

class ProcessExitTest : public TestSupport::EngineFixture {};

}  // namespace

TEST_F(ProcessExitTest, ExitingWithoutShutdownEndsCleanly) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int i = 0; i < 3; ++i) {
            Engine::Object* parent = Engine::Object::create("Parent");
            Engine::Object::create("Child", parent)->addComponent<Waiter>();
            parent->addComponent<Waiter>();
        }
        Engine::Driver::step(0.1f);
        std::exit(0);  // static destructors run; Driver::shutdown never did
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "the child died by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
}
