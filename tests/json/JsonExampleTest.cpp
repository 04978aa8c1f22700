// Runs the staged game on the JSON example graph and checks what it prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

TEST(JsonExampleTest, ExampleGraphPrintsMembersAnArrayAndANestedMember)
{
	const std::string Command = std::string("'") + VX_GAME_EXECUTABLE + "' '" + VX_JSON_EXAMPLE + "' 2>&1";
	FILE* const Pipe = popen(Command.c_str(), "r");
	ASSERT_NE(Pipe, nullptr);
	std::string Output;
	std::array<char, 4096> Buffer{};
	for (size_t Read = 0; (Read = fread(Buffer.data(), 1, Buffer.size(), Pipe)) > 0;)
	{
		Output.append(Buffer.data(), Read);
	}
	const int Status = pclose(Pipe);
	ASSERT_TRUE(WIFEXITED(Status)) << Output;
	EXPECT_EQ(WEXITSTATUS(Status), 0) << Output;
	for (const char* Line : {"name Quillmarsh \"Marsh\" edition\n", "version 3 volume 0.75 fullscreen true\n",
			 "has missing false\n", "level Reedbank\nlevel Hollow\nlevel Mire\n", "window width 1280\n"})
	{
		EXPECT_NE(Output.find(Line), std::string::npos) << Line << "\nin:\n" << Output;
	}
}
