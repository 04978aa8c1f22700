// Test entry point: builds the compiled-in reflection data before the tests and destroys every object after
// them, so leak checkers see a clean exit.

#include "UObject/CompiledInRegistry.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace
{
class FObjectSystemEnvironment final : public testing::Environment
{
public:
    void SetUp() override { ProcessNewlyLoadedUObjects(); }
    void TearDown() override { ShutdownObjectSystem(); }
};
} // namespace

int main(int ArgC, char** ArgV)
{
    testing::InitGoogleTest(&ArgC, ArgV);
    testing::AddGlobalTestEnvironment(new FObjectSystemEnvironment());
    return RUN_ALL_TESTS();
}
