// A byte that is no opcode stops the script function that holds it, wherever it stands: at statement level, inside a
// call's arguments, a condition, a member call's target or another function's body. Nothing after it in that frame
// runs, no implementation whose arguments it cut short is called, and nothing crashes.

#include "ScriptTestFixture.h"

#include "UObject/ScriptDisassembler.h"

#include <sstream>

namespace
{
constexpr uint8 NotAnOpcode = 0xEE;

class BadTokenTest : public FScriptTestFixture
{
protected:
    /** Overwrites the opcode of the first listing line of Function that contains Needle with a bad token. */
    static bool Corrupt(UFunction* Function, const std::string& Needle)
    {
        std::istringstream Listing(StringToUTF8(DisassembleScript(Function)));
        for (std::string Line; std::getline(Listing, Line);)
        {
            if (Line.find(Needle) != std::string::npos)
            {
                Function->Script[std::stoi(Line.substr(0, 4), nullptr, 16)] = NotAnOpcode;
                return true;
            }
        }
        return false;
    }

    /** The Main function of a graph whose one statement assigns a call with a string argument; null if it fails. */
    UFunction* SpawnGreetingMain()
    {
        UObject* Object = SpawnGraph(R"(var S: string

event Main
    S = ScriptTestLibrary.Greet("Ann")
end
)");
        return Object ? Object->FindFunction(FName("Main")) : nullptr;
    }
};

TEST_F(BadTokenTest, StopsItsFrameAtAnyDepthWithoutCallingWhatItCutShort)
{
    struct FCase
    {
        const char* Where;
        const char* Statement;
        const char* Function; // the function whose code is corrupted
        const char* Needle;
        bool bAfterRuns; // the statement after the call, in Main
    };
    const FCase Cases[] = {
        {"statement", "    S = \"x\"\n", "Main", "EX_Let", false},
        {"nested argument", "    S = ScriptTestLibrary.Greet(ScriptTestLibrary.AppendToCopy(\"x\"))\n", "Main",
         "EX_StringConst \"x\"", false},
        {"condition", "    if ScriptTestLibrary.IsLess(1, 2)\n        S = \"in\"\n    end\n", "Main", "EX_IntConst 1",
         false},
        {"member call argument", "    Speaker.Finish(\"x\", true)\n", "Main", "EX_StringConst \"x\"", false},
        {"member call", "    S = Speaker.Speak()\n", "Main", "EX_Context", false},
        {"print argument", "    print \"p\", ScriptTestLibrary.Greet(\"x\")\n", "Main", "EX_StringConst \"x\"", false},
        {"graph function argument", "    S = Pick(\"x\")\n", "Main", "EX_StringConst \"x\"", false},
        {"graph function body", "    S = Pick(\"x\")\n", "Pick", "EX_Let", true},
        {"for-loop array", "    for Item in Numbers\n        S = \"in\"\n    end\n", "Main",
         "  EX_InstanceVariable Numbers", false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Where);
        const std::string Source = std::string(R"(var S: string
var After: bool
var Speaker: ScriptTestSpeaker
var Numbers: array<int>

event Main
    Speaker = ScriptTestLibrary.MakeSpeaker()
)") + Case.Statement + R"(    After = true
end

function Pick(A: string) -> string
    return A
end
)";
        UObject* Object = SpawnGraph(Source);
        ASSERT_NE(Object, nullptr);
        UFunction* Function = Object->FindFunction(FName(Case.Function));
        ASSERT_NE(Function, nullptr);
        ASSERT_TRUE(Corrupt(Function, Case.Needle)) << StringToUTF8(DisassembleScript(Function));
        Warnings.clear();

        Run(Object);

        EXPECT_TRUE(HasWarning("Bad script token 0xEE"));
        EXPECT_EQ(VarText(Object, "S"), "");
        EXPECT_EQ(Var<bool>(Object, "After"), Case.bAfterRuns);
    }
}

TEST_F(BadTokenTest, ListingNamesEveryOpcodeAndStopsAtABadOne)
{
    UFunction* Main = SpawnGreetingMain();
    ASSERT_NE(Main, nullptr);
    const std::string Listing = StringToUTF8(DisassembleScript(Main));
    EXPECT_NE(Listing.find("EX_Let"), std::string::npos) << Listing;
    EXPECT_NE(Listing.find("  EX_FinalFunction"), std::string::npos) << Listing;
    EXPECT_NE(Listing.find("    EX_StringConst \"Ann\""), std::string::npos) << Listing;
    EXPECT_NE(Listing.find("EX_EndOfScript"), std::string::npos) << Listing;

    ASSERT_TRUE(Corrupt(Main, "EX_StringConst"));
    EXPECT_NE(StringToUTF8(DisassembleScript(Main)).find("<bad token 0xEE> listing stopped"), std::string::npos);
}

TEST_F(BadTokenTest, ListingOfCodeCutShortSaysWhereItEnds)
{
    UFunction* Main = SpawnGreetingMain();
    ASSERT_NE(Main, nullptr);
    // Cut inside the call's argument (its string), then where the assignment's value (the call) would begin.
    const std::string Whole = StringToUTF8(DisassembleScript(Main));
    const auto OffsetOf = [&Whole](const char* Opcode)
    {
        const size_t At = Whole.find(Opcode);
        return At == std::string::npos ? -1 : std::stoi(Whole.substr(Whole.rfind('\n', At) + 1, 4), nullptr, 16);
    };
    const int32 Argument = OffsetOf("EX_StringConst");
    const int32 Value = OffsetOf("EX_FinalFunction");
    ASSERT_TRUE(Argument > 0 && Value > 0) << Whole;
    for (const int32 Cut : {Argument + 2, Value})
    {
        Main->Script.SetNum(Cut);
        const std::string Listing = StringToUTF8(DisassembleScript(Main));
        EXPECT_NE(Listing.find("<code ends inside an operand>"), std::string::npos) << Cut << "\n" << Listing;
        EXPECT_EQ(Listing.find("EX_EndOfScript"), std::string::npos) << Listing;
    }
}
} // namespace
