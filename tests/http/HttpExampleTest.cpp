#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

TEST(HttpExampleTest, ExampleGraphPrintsTheFailureOfItsUnansweredRequest)
{
	const std::string Command = std::string("'") + VX_GAME_EXECUTABLE + "' '" + VX_HTTP_EXAMPLE + "' 2>&1";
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
	EXPECT_NE(Output.find("http response \n"), std::string::npos) << Output;
	EXPECT_NE(Output.find("http success false\n"), std::string::npos) << Output;
	EXPECT_NE(Output.find("http done\n"), std::string::npos) << Output;
}
