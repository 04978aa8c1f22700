// Runs the staged game on the WAV example graph, as a user would, and checks what it prints.
#include "GameRun.h"

#include <gtest/gtest.h>

#include <string>

TEST(WaveLoadingExampleTest, LoadsTheBundledToneBothWaysAndPrintsItsAmplitudes)
{
    const auto [ExitCode, Output] = RunGame(Quoted(std::string(VX_STAGED_GRAPHS_DIR) + "/WaveLoading.graph"));
    EXPECT_EQ(ExitCode, 0) << Output;
    EXPECT_NE(Output.find("wave loaded true duration 0.25 channels 1"), std::string::npos) << Output;
    EXPECT_NE(Output.find("amplitude of five stretches ("), std::string::npos) << Output;
    EXPECT_NE(Output.find("async wave loaded, duration 0.25 two stretches from 0.1 s ("), std::string::npos) << Output;
}
