// The graph language: each construct compiled and run, and the compile errors of broken graphs.

#include "ScriptTestFixture.h"

#include "Async/Async.h"
#include "Engine/Engine.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace
{
class FGraphCompilerTest : public FScriptTestFixture
{
};

std::string Main(const std::string& Body, const std::string& Before = "")
{
    return Before + "event Main\n" + Body + "end\n";
}
} // namespace

TEST_F(FGraphCompilerTest, VariablesTakeLiteralsConvertedToTheirType)
{
    UObject* Object = SpawnGraph(Main("    B = true\n    I = -42\n    F = 2\n    D = 1.25\n    Y = 200\n"
                                      "    S = \"a \\\"q\\\" \\\\ b\\nc\"\n    N = \"Tag\"\n    V = Vector(1, -2.5, 3)\n"
                                      "    P = Vector2D(0.5, 4)\n    O = none\n    E = EScriptTestColor.Green\n",
                                      "var B: bool\nvar I: int\nvar F: float\nvar D: double\nvar Y: byte\nvar S: string\n"
                                      "var N: name\nvar V: Vector\nvar P: Vector2D\nvar O: ScriptTestSpeaker\n"
                                      "var E: EScriptTestColor\n"));
    ASSERT_NE(Object, nullptr);
    Var<UObject*>(Object, "O") = Object;
    Run(Object);
    EXPECT_TRUE(Var<bool>(Object, "B"));
    EXPECT_EQ(Var<int32>(Object, "I"), -42);
    EXPECT_EQ(Var<float>(Object, "F"), 2.0f);
    EXPECT_EQ(Var<double>(Object, "D"), 1.25);
    EXPECT_EQ(Var<uint8>(Object, "Y"), 200);
    EXPECT_EQ(VarText(Object, "S"), "a \"q\" \\ b\nc");
    EXPECT_EQ(Var<FName>(Object, "N"), FName("Tag"));
    EXPECT_EQ(Var<FVector>(Object, "V"), FVector(1.0, -2.5, 3.0));
    EXPECT_EQ(Var<FVector2D>(Object, "P"), FVector2D(0.5, 4.0));
    EXPECT_EQ(Var<UObject*>(Object, "O"), nullptr);
    EXPECT_EQ(Var<EScriptTestColor>(Object, "E"), EScriptTestColor::Green);
}

TEST_F(FGraphCompilerTest, CallsAssignAndFillOutArgumentsIncludingImplicitLocals)
{
    UObject* Object = SpawnGraph(Main("    P = ScriptTestLibrary.MakePoint(3, 4)\n    Point = P\n"
                                      "    ScriptTestLibrary.ColorAt(1, C)\n    Color = C\n"
                                      "    Greeting = ScriptTestLibrary.Greet(ScriptTestLibrary.AppendToCopy(\"Bo\"))\n"
                                      "    Speaker.Speak()\n    Calls = Speaker.Calls\n",
                                      "var Point: Vector2D\nvar Color: EScriptTestColor\nvar Greeting: string\n"
                                      "var Speaker: ScriptTestSpeaker\nvar Calls: int\n"));
    ASSERT_NE(Object, nullptr);
    Var<UObject*>(Object, "Speaker") = Spawn(UScriptTestSpeaker::StaticClass());
    Run(Object);
    EXPECT_EQ(Var<FVector2D>(Object, "Point"), FVector2D(3.0, 4.0));
    EXPECT_EQ(Var<EScriptTestColor>(Object, "Color"), EScriptTestColor::Green);
    EXPECT_EQ(VarText(Object, "Greeting"), "Hello, Bo!");
    EXPECT_EQ(Var<int32>(Object, "Calls"), 1);
}

TEST_F(FGraphCompilerTest, PrintWritesValuesOnOneLine)
{
    UObject* Object = SpawnGraph(Main("    I = 42\n    print \"text\", I, true, ScriptTestLibrary.Greet(\"Ann\")\n    print\n",
                                      "var I: int\n"));
    ASSERT_NE(Object, nullptr);
    ::testing::internal::CaptureStdout();
    Run(Object);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "text 42 true Hello, Ann\n\n");
}

TEST_F(FGraphCompilerTest, ContainerVariablesHoldAndPrintTheirElements)
{
    UObject* Object = SpawnGraph(Main("    A = ScriptTestLibrary.Range(3)\n    print A, M\n",
                                      "var A: array<int>\nvar M: map<string, int>\n"));
    ASSERT_NE(Object, nullptr);
    Var<TMap<FString, int32>>(Object, "M").Add(TEXT("k"), 7);
    ::testing::internal::CaptureStdout();
    Run(Object);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "(0,1,2) ((k,7))\n");
    EXPECT_EQ(Var<TArray<int32>>(Object, "A").Num(), 3);
}

TEST_F(FGraphCompilerTest, ControlFlowRunsTheRightBranchesAndCounts)
{
    UObject* Object = SpawnGraph(Main("    if Yes\n        Taken = \"then\"\n    else\n        Taken = \"else\"\n    end\n"
                                      "    if false\n        Taken = \"wrong\"\n    end\n"
                                      "    repeat 4\n        ScriptTestLibrary.Increment(Repeated)\n    end\n"
                                      "    repeat 0\n        ScriptTestLibrary.Increment(Repeated)\n    end\n"
                                      "    while ScriptTestLibrary.IsLess(Looped, 3)\n        ScriptTestLibrary.Increment(Looped)\n"
                                      "    end\n",
                                      "var Yes: bool\nvar Taken: string\nvar Repeated: int\nvar Looped: int\n"));
    ASSERT_NE(Object, nullptr);
    Var<bool>(Object, "Yes") = true;
    Run(Object);
    EXPECT_EQ(VarText(Object, "Taken"), "then");
    EXPECT_EQ(Var<int32>(Object, "Repeated"), 4);
    EXPECT_EQ(Var<int32>(Object, "Looped"), 3);
}

TEST_F(FGraphCompilerTest, GraphFunctionsTakeArgumentsAndReturnValues)
{
    UObject* Object = SpawnGraph("var First: string\nvar Second: string\n"
                                 "function Pick(A: string, B: string, out Other: string) -> string\n"
                                 "    Other = B\n    return A\n    Other = \"unreached\"\nend\n"
                                 "event Main\n    First = Pick(\"a\", \"b\", Second)\n    self.Pick(\"c\", \"d\", _)\nend\n");
    ASSERT_NE(Object, nullptr);
    Run(Object);
    EXPECT_EQ(VarText(Object, "First"), "a");
    EXPECT_EQ(VarText(Object, "Second"), "b");

    struct FPickParms
    {
        FString A;
        FString B;
        FString Other;
        FString ReturnValue;
    } Parms;
    Parms.A = TEXT("x");
    Parms.B = TEXT("y");
    UFunction* Pick = Object->FindFunction(FName("Pick"));
    ASSERT_NE(Pick, nullptr);
    ASSERT_EQ(Pick->ParmsSize, sizeof(FPickParms));
    Object->ProcessEvent(Pick, &Parms);
    EXPECT_EQ(StringToUTF8(Parms.ReturnValue), "x");
    EXPECT_EQ(StringToUTF8(Parms.Other), "y");
}

TEST_F(FGraphCompilerTest, RunawayRecursionIsCutOffAndTheGraphGoesOn)
{
    UObject* Object = SpawnGraph("var Depth: int\nvar After: bool\n"
                                 "function Dive()\n    ScriptTestLibrary.Increment(Depth)\n    Dive()\nend\n"
                                 "event Main\n    Dive()\n    After = true\nend\n");
    ASSERT_NE(Object, nullptr);
    Run(Object);
    EXPECT_TRUE(HasWarning("Script recursion too deep calling Dive"));
    EXPECT_GT(Var<int32>(Object, "Depth"), 10);
    EXPECT_TRUE(Var<bool>(Object, "After"));
}

TEST_F(FGraphCompilerTest, BoundEventReceivesTheDelegatesArguments)
{
    UObject* Object = SpawnGraph("var Speaker: ScriptTestSpeaker\nvar Got: string\nvar Ok: bool\n"
                                 "event Main\n    bind Speaker.Completed -> OnDone\n    Speaker.Finish(\"response\", true)\nend\n"
                                 "event OnDone(Response: string, Success: bool)\n    Got = Response\n    Ok = Success\nend\n");
    ASSERT_NE(Object, nullptr);
    UScriptTestSpeaker* Speaker = Spawn<UScriptTestSpeaker>(UScriptTestSpeaker::StaticClass());
    Var<UObject*>(Object, "Speaker") = Speaker;
    Run(Object);
    EXPECT_EQ(VarText(Object, "Got"), "response");
    EXPECT_TRUE(Var<bool>(Object, "Ok"));

    Speaker->Finish(TEXT("again"), false);
    EXPECT_EQ(VarText(Object, "Got"), "again");
    EXPECT_FALSE(Var<bool>(Object, "Ok"));
}

TEST_F(FGraphCompilerTest, WaitTicksTheEngine)
{
    ASSERT_NE(GEngine, nullptr);
    UObject* Object = SpawnGraph(Main("    wait 0.01\n    After = true\n", "var After: bool\n"));
    ASSERT_NE(Object, nullptr);
    const double Start = GEngine->GetTimeSeconds();
    Run(Object);
    EXPECT_TRUE(Var<bool>(Object, "After"));
    EXPECT_GT(GEngine->GetTimeSeconds(), Start);
}

TEST_F(FGraphCompilerTest, WaitUntilReturnsOnTheTickThatSetsTheFlag)
{
    ASSERT_NE(GEngine, nullptr);
    UObject* Object = SpawnGraph(Main("    wait until Done 30.0\n    After = true\n", "var Done: bool\nvar After: bool\n"));
    ASSERT_NE(Object, nullptr);
    // The first tick sets the flag and queues a task for the tick after it, which must not come.
    const std::shared_ptr<int32> LaterTicks = std::make_shared<int32>(0);
    AsyncTask(ENamedThreads::GameThread, [Object, LaterTicks] {
        Var<bool>(Object, "Done") = true;
        AsyncTask(ENamedThreads::GameThread, [LaterTicks] { ++*LaterTicks; });
    });
    Run(Object);
    EXPECT_TRUE(Var<bool>(Object, "After"));
    EXPECT_EQ(*LaterTicks, 0);
}

TEST_F(FGraphCompilerTest, CompileFileReadsTheFileAndReportsAMissingOne)
{
    const std::filesystem::path Dir = std::filesystem::temp_directory_path() / "vx_graph_compile_test";
    std::filesystem::create_directories(Dir);
    const std::filesystem::path Good = Dir / "Good.graph";
    std::ofstream(Good) << "var X: int\nevent Main\n    X = 5\nend\n";

    UClass* Class = nullptr;
    FString Error;
    ASSERT_TRUE(FGraphCompiler::CompileFile(StringFromUTF8(Good.string()), Class, Error)) << StringToUTF8(Error);
    UObject* Object = Spawn(Class);
    Run(Object);
    EXPECT_EQ(Var<int32>(Object, "X"), 5);
    EXPECT_EQ(StringToUTF8(Class->GetPathName()).rfind("/Game/Graphs.", 0), 0u);

    const std::string Missing = (Dir / "Missing.graph").string();
    EXPECT_FALSE(FGraphCompiler::CompileFile(StringFromUTF8(Missing), Class, Error));
    EXPECT_EQ(Class, nullptr);
    EXPECT_EQ(StringToUTF8(Error), Missing + ": error: cannot read file");
    std::filesystem::remove_all(Dir);
}

TEST_F(FGraphCompilerTest, BrokenGraphsReportFileLineAndColumn)
{
    struct FCase
    {
        const char* Source;
        const char* Error;
    };
    const FCase Cases[] = {
        {"event Main\n", "test.graph:2:1: error: expected 'end', found end of file"},
        {"var X int\n", "test.graph:1:7: error: expected ':'"},
        {"var X: Nope\n", "test.graph:1:8: error: unknown type 'Nope'"},
        {"var X: int\nvar X: int\n", "test.graph:2:5: error: 'X' is already declared"},
        {"event Main\n    X = \"abc\nend\n", "test.graph:2:9: error: unterminated string literal"},
        {"event Main\n    X = \"\\q\"\nend\n", "test.graph:2:11: error: unknown escape sequence"},
        {"event Main\n    X = 99999999999\nend\n", "test.graph:2:9: error: integer literal out of range"},
        {"event Main\n    X = $\nend\n", "test.graph:2:9: error: unexpected character '$'"},
        {"event Main\n    Foo\nend\n", "test.graph:2:5: error: expected a statement"},
        {"event Main\n    X = Y\nend\n", "test.graph:2:9: error: unknown variable 'Y'"},
        {"event Main\n    Nope.Call()\nend\n", "test.graph:2:5: error: unknown variable or class 'Nope'"},
        {"event Main\n    ScriptTestLibrary.Nope()\nend\n", "test.graph:2:23: error: ScriptTestLibrary has no function 'Nope'"},
        {"event Main\n    ScriptTestLibrary.Greet()\nend\n", "test.graph:2:23: error: 'Greet' takes 1 argument, got 0"},
        {"event Main\n    ScriptTestLibrary.Greet(1)\nend\n",
         "test.graph:2:29: error: argument 1 (Name) of 'Greet' needs string, got int"},
        {"event Main\n    ScriptTestLibrary.MakePoint(1.5, 2.5)\n    X = ScriptTestLibrary.Increment(Y)\nend\n",
         "test.graph:3:27: error: 'Increment' returns no value"},
        {"var N: int\nevent Main\n    ScriptTestLibrary.Increment(5)\nend\n",
         "test.graph:3:33: error: argument 1 (Value) of 'Increment' is an out parameter: pass a variable or '_'"},
        {"var S: string\nevent Main\n    ScriptTestLibrary.Increment(S)\nend\n",
         "test.graph:3:33: error: argument 1 (Value) of 'Increment' is an out parameter of type int, but 'S' is string"},
        {"event Main\n    ScriptTestLibrary.Greet(_)\nend\n", "test.graph:2:29: error: '_' can only stand for an out argument"},
        {"var I: int\nevent Main\n    I = 1.5\nend\n", "test.graph:3:9: error: a fractional number cannot be converted to int"},
        {"var B: byte\nevent Main\n    B = 256\nend\n", "test.graph:3:9: error: number out of range for byte"},
        {"var S: ScriptTestSpeaker\nevent Main\n    S = ScriptTestLibrary.PassObject(none)\nend\n",
         "test.graph:3:27: error: 'S' needs ScriptTestSpeaker, got Object"},
        {"event Main\n    X = none\nend\n", "test.graph:2:9: error: cannot tell the type of 'X' from none"},
        {"var I: int\nevent Main\n    I.Speak()\nend\n", "test.graph:3:5: error: 'I' is int, not an object"},
        {"event Main\n    ScriptTestSpeaker.Speak()\nend\n",
         "test.graph:2:23: error: 'ScriptTestSpeaker.Speak' is not static"},
        {"var S: ScriptTestSpeaker\nevent Main\n    bind S.Nope -> Main\nend\n",
         "test.graph:3:12: error: ScriptTestSpeaker has no multicast delegate 'Nope'"},
        {"var S: ScriptTestSpeaker\nevent Main\n    bind S.Completed -> Gone\nend\n",
         "test.graph:3:25: error: this graph has no event 'Gone'"},
        {"var S: ScriptTestSpeaker\nevent Main\n    bind S.Completed -> Main\nend\n",
         // Names are interned without case: the first spelling linked in ("success" of another delegate) is the one shown.
         "test.graph:3:25: error: 'Main' does not match delegate 'Completed' which passes (Response: string, "},
        {"var I: int\nevent Main\n    wait until I 1.0\nend\n", "test.graph:3:16: error: wait until needs a bool variable"},
        {"event Main\n    wait \"long\"\nend\n", "test.graph:2:10: error: wait needs float, got string"},
        {"event Main\n    if 1\n    end\nend\n", "test.graph:2:8: error: if needs bool, got int"},
        {"event Main\n    return 1\nend\n", "test.graph:2:12: error: 'Main' does not return a value"},
        {"function F() -> int\n    return\nend\n", "test.graph:2:5: error: 'F' must return a int"},
        {"event Main\nend\nevent Main\nend\n", "test.graph:3:7: error: 'Main' is already defined"},
        {"event Main -> int\nend\n", "test.graph:1:12: error: an event cannot return a value"},
        {"event E(out X: int)\nend\n", "test.graph:1:13: error: event parameters cannot be out parameters"},
        {"extends Nope\n", "test.graph:1:9: error: unknown class 'Nope'"},
        {"event Main\nextends ScriptTestSpeaker\n", "test.graph:2:1: error: expected a statement, found 'extends'"},
        {"extends ScriptTestSpeaker\nfunction Speak(X: int) -> string\nend\n",
         "test.graph:2:10: error: 'Speak' overrides ScriptTestSpeaker.Speak but its parameters or return type differ"},
        {"extends ScriptTestSpeaker\nvar Calls: int\n", "test.graph:2:5: error: 'Calls' is already a property of ScriptTestSpeaker"},
        {"var S: ScriptTestSpeaker\nevent Main\n    X = S.Nope\nend\n", "test.graph:3:11: error: ScriptTestSpeaker has no variable 'Nope'"},
        {"event Main\n    X = Vector(1, Y, 2)\nend\n", "test.graph:2:19: error: vector components must be number literals"},
        {"event Main\n    X = EScriptTestColor.Purple\nend\n", "test.graph:2:26: error: enum 'EScriptTestColor' has no value 'Purple'"},
        {"var M: map<array<int>, int>\n", "test.graph:1:12: error: containers cannot hold containers"},
        {"event Main\n    X = (1)\nend\n", "test.graph:2:9: error: expected a value, found '('"},
        {"event Main\n    X = F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(1))))))))))))))))))))))))))))))))))\nend\n",
         "error: expression nested too deeply"},
        {"\xEF\xBB\xBF" "event Main\n    X = 1 2\nend\n", "test.graph:2:11: error: expected end of line, found a number"},
        {"event Main\n    X = \"\x01\"\nend\n", "test.graph:2:10: error: control character in string literal"},
    };
    for (const FCase& Case : Cases)
    {
        const std::string Error = CompileError(Case.Source);
        EXPECT_NE(Error.find(Case.Error), std::string::npos)
            << "source:\n" << Case.Source << "\nexpected: " << Case.Error << "\ngot: " << Error;
    }
}

TEST_F(FGraphCompilerTest, GarbageInputNeverCrashesTheCompiler)
{
    // Truncations of a valid graph at every byte, and random bytes: each either compiles or reports an error.
    const std::string Valid = "var S: ScriptTestSpeaker\nvar R: string\nevent Main\n    if true\n"
                              "        R = S.Speak()\n    end\n    print \"x\", R\nend\n";
    for (size_t Length = 0; Length <= Valid.size(); ++Length)
    {
        const std::string Error = CompileError(Valid.substr(0, Length));
        if (!Error.empty())
        {
            EXPECT_EQ(Error.rfind("test.graph:", 0), 0u) << Error;
        }
    }
    uint32 Seed = 12345;
    for (int32 Round = 0; Round < 200; ++Round)
    {
        std::string Noise;
        for (int32 Index = 0; Index < 64; ++Index)
        {
            Seed = Seed * 1103515245u + 12345u;
            Noise += static_cast<char>((Seed >> 16) & 0xFF);
        }
        const std::string Error = CompileError(Noise);
        if (!Error.empty())
        {
            EXPECT_EQ(Error.rfind("test.graph:", 0), 0u) << Error;
        }
    }
}
