// Runs the staged game on the WAV example graph, as a user would, and checks what it prints.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

TEST(WaveLoadingExampleTest, LoadsTheBundledToneBothWaysAndPrintsItsAmplitudes)
{
	const std::string Command = std::string("'") + VX_GAME_EXECUTABLE + "' '" + VX_STAGED_GRAPHS_DIR +
								"/WaveLoading.graph' 2>&1";
	FILE* const Pipe = popen(Command.c_str(), "r");
	ASSERT_NE(Pipe, nullptr);
	std::string Output;
	std::array<char, 4096> Buffer{};
	size_t Read = 0;
	while ((Read = fread(Buffer.data(), 1, Buffer.size(), Pipe)) > 0)
	{
		Output.append(Buffer.data(), Read);
	}
	const int Status = pclose(Pipe);
	ASSERT_TRUE(WIFEXITED(Status)) << Output;
	EXPECT_EQ(WEXITSTATUS(Status), 0) << Output;
	EXPECT_NE(Output.find("wave loaded true duration 0.25 channels 1"), std::string::npos) << Output;
	EXPECT_NE(Output.find("amplitude of five stretches ("), std::string::npos) << Output;
	EXPECT_NE(Output.find("async wave loaded, duration 0.25 two stretches from 0.1 s ("), std::string::npos) << Output;
}
