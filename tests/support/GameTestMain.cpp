// Test entry point for binaries that link the whole game: boots the engine loop once around all tests,
// as the game executable does, so classes, modules, the engine object and the world exist.
#include "LaunchEngineLoop.h"

#include <gtest/gtest.h>

namespace
{
class FEngineEnvironment final : public ::testing::Environment
{
public:
    FEngineEnvironment(int InArgC, char** InArgV) : ArgC(InArgC), ArgV(InArgV) {}

    void SetUp() override { ASSERT_EQ(GEngineLoop.PreInit(ArgC, ArgV), 0); }
    void TearDown() override { GEngineLoop.Exit(); }

private:
    int ArgC;
    char** ArgV;
};
} // namespace

int main(int ArgC, char** ArgV)
{
    ::testing::InitGoogleTest(&ArgC, ArgV);
    ::testing::AddGlobalTestEnvironment(new FEngineEnvironment(ArgC, ArgV));
    return RUN_ALL_TESTS();
}
