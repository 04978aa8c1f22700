// Runs the staged game on the JSON example graph and checks what it prints.
#include "GameRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

TEST(JsonExampleTest, ExampleGraphPrintsMembersAnArrayAndANestedMember)
{
    const auto [ExitCode, Output] = RunGame(Quoted(VX_JSON_EXAMPLE));
    EXPECT_EQ(ExitCode, 0) << Output;
    for (const char* Line :
         {"name Quillmarsh \"Marsh\" edition\n", "version 3 volume 0.75 fullscreen true\n", "has missing false\n",
          "level Reedbank\nlevel Hollow\nlevel Mire\n", "window width 1280\n"})
    {
        EXPECT_NE(Output.find(Line), std::string::npos) << Line << "\nin:\n" << Output;
    }
}
