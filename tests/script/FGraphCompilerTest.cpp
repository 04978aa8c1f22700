// The graph language: each construct compiled and run, and the compile errors of broken graphs.

#include "ScriptTestFixture.h"

#include "Async/Async.h"
#include "Engine/Engine.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace
{
// Adds nothing to the shared fixture; it only gives these tests their suite name.
class FGraphCompilerTest : public FScriptTestFixture
{
};

// Builds a graph whose only event is Main. Before takes declarations, which come ahead of the
// event, and Body has to end with a newline because "end" follows it directly.
std::string Main(const std::string& Body, const std::string& Before = "")
{
    return Before + "event Main\n" + Body + "end\n";
}
} // namespace

// Several literals are not of their variable's own type and must be converted: the integer 2
// becomes a float, 200 a byte and "Tag" a name.
TEST_F(FGraphCompilerTest, VariablesTakeLiteralsConvertedToTheirType)
{
    // In a raw string the backslashes reach the graph compiler untouched, so it is the compiler
    // that decodes the escapes in S. The check on S further down spells the decoded text with C++
    // escapes.
    UObject* Object = SpawnGraph(Main(R"(    B = true
    I = -42
    F = 2
    D = 1.25
    Y = 200
    S = "a \"q\" \\ b\nc"
    N = "Tag"
    V = Vector(1, -2.5, 3)
    P = Vector2D(0.5, 4)
    O = none
    E = EScriptTestColor.Green
)",
                                      R"(var B: bool
var I: int
var F: float
var D: double
var Y: byte
var S: string
var N: name
var V: Vector
var P: Vector2D
var O: ScriptTestSpeaker
var E: EScriptTestColor
)"));
    ASSERT_NE(Object, nullptr);
    // Gives O a value first, since "O = none" on a variable that is already null would prove
    // nothing.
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

// P and C are never declared. P takes its type from the value assigned to it and C from the out
// parameter it is passed to. They are copied into declared variables because the test reads its
// results from those.
TEST_F(FGraphCompilerTest, CallsAssignAndFillOutArgumentsIncludingImplicitLocals)
{
    UObject* Object = SpawnGraph(Main(R"(    P = ScriptTestLibrary.MakePoint(3, 4)
    Point = P
    ScriptTestLibrary.ColorAt(1, C)
    Color = C
    Greeting = ScriptTestLibrary.Greet(ScriptTestLibrary.AppendToCopy("Bo"))
    Speaker.Speak()
    Calls = Speaker.Calls
)",
                                      R"(var Point: Vector2D
var Color: EScriptTestColor
var Greeting: string
var Speaker: ScriptTestSpeaker
var Calls: int
)"));
    ASSERT_NE(Object, nullptr);
    // Speaker has to be set before the run, or both uses of it would be skipped as accesses to
    // none. The one Speak call, whose result is dropped, raises Calls to 1.
    Var<UObject*>(Object, "Speaker") = Spawn(UScriptTestSpeaker::StaticClass());
    Run(Object);
    EXPECT_EQ(Var<FVector2D>(Object, "Point"), FVector2D(3.0, 4.0));
    EXPECT_EQ(Var<EScriptTestColor>(Object, "Color"), EScriptTestColor::Green);
    // The inner call runs first: "Bo" becomes "Bo!", which Greet then turns into "Hello, Bo!".
    EXPECT_EQ(VarText(Object, "Greeting"), "Hello, Bo!");
    EXPECT_EQ(Var<int32>(Object, "Calls"), 1);
}

// Values are separated by one space and each print ends its line, so the bare print adds an empty
// line. That is why the expected text ends with two newlines.
TEST_F(FGraphCompilerTest, PrintWritesValuesOnOneLine)
{
    UObject* Object = SpawnGraph(Main(R"(    I = 42
    print "text", I, true, ScriptTestLibrary.Greet("Ann")
    print
)",
                                      "var I: int\n"));
    ASSERT_NE(Object, nullptr);
    ::testing::internal::CaptureStdout();
    Run(Object);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), R"(text 42 true Hello, Ann

)");
}

// An array prints as its elements in parentheses, and a map as one parenthesised pair per entry
// inside an outer pair, so a map with the single entry k and 7 gives ((k,7)).
TEST_F(FGraphCompilerTest, ContainerVariablesHoldAndPrintTheirElements)
{
    UObject* Object = SpawnGraph(Main(R"(    A = ScriptTestLibrary.Range(3)
    print A, M
)",
                                      R"(var A: array<int>
var M: map<string, int>
)"));
    ASSERT_NE(Object, nullptr);
    // The map is filled from C++ before the run, and the graph only prints it.
    Var<TMap<FString, int32>>(Object, "M").Add(TEXT("k"), 7);
    ::testing::internal::CaptureStdout();
    Run(Object);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "(0,1,2) ((k,7))\n");
    EXPECT_EQ(Var<TArray<int32>>(Object, "A").Num(), 3);
}

// Each construct leaves a trace in a variable. The two repeats share one counter, so 4 also shows
// that "repeat 0" skips its body. The while condition is tested before each pass: it holds for 0,
// 1 and 2 and fails at 3.
TEST_F(FGraphCompilerTest, ControlFlowRunsTheRightBranchesAndCounts)
{
    UObject* Object = SpawnGraph(Main(R"(    if Yes
        Taken = "then"
    else
        Taken = "else"
    end
    if false
        Taken = "wrong"
    end
    repeat 4
        ScriptTestLibrary.Increment(Repeated)
    end
    repeat 0
        ScriptTestLibrary.Increment(Repeated)
    end
    while ScriptTestLibrary.IsLess(Looped, 3)
        ScriptTestLibrary.Increment(Looped)
    end
)",
                                      R"(var Yes: bool
var Taken: string
var Repeated: int
var Looped: int
)"));
    ASSERT_NE(Object, nullptr);
    // Without this Yes would be false and the else branch would run.
    Var<bool>(Object, "Yes") = true;
    Run(Object);
    EXPECT_EQ(VarText(Object, "Taken"), "then");
    EXPECT_EQ(Var<int32>(Object, "Repeated"), 4);
    EXPECT_EQ(Var<int32>(Object, "Looped"), 3);
}

// The return ends the function, so "unreached" is never stored in Other. The second call drops its
// result and passes "_" for the out argument, so First and Second must still hold "a" and "b" from
// the first call.
TEST_F(FGraphCompilerTest, GraphFunctionsTakeArgumentsAndReturnValues)
{
    UObject* Object = SpawnGraph(R"(var First: string
var Second: string
function Pick(A: string, B: string, out Other: string) -> string
    Other = B
    return A
    Other = "unreached"
end
event Main
    First = Pick("a", "b", Second)
    self.Pick("c", "d", _)
end
)");
    ASSERT_NE(Object, nullptr);
    Run(Object);
    EXPECT_EQ(VarText(Object, "First"), "a");
    EXPECT_EQ(VarText(Object, "Second"), "b");

    // Block for calling the graph function from C++: parameters in declared order, the out
    // parameter among them, then the return value.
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
    // Fatal on purpose. ProcessEvent works on the block through an untyped pointer, so a struct of
    // another size must stop the test before the call.
    ASSERT_EQ(Pick->ParmsSize, sizeof(FPickParms));
    Object->ProcessEvent(Pick, &Parms);
    EXPECT_EQ(StringToUTF8(Parms.ReturnValue), "x");
    EXPECT_EQ(StringToUTF8(Parms.Other), "y");
}

// Only the call that goes too deep is refused. The calls already open return normally and Main
// goes on to set After.
TEST_F(FGraphCompilerTest, RunawayRecursionIsCutOffAndTheGraphGoesOn)
{
    UObject* Object = SpawnGraph(R"(var Depth: int
var After: bool
function Dive()
    ScriptTestLibrary.Increment(Depth)
    Dive()
end
event Main
    Dive()
    After = true
end
)");
    ASSERT_NE(Object, nullptr);
    Run(Object);
    EXPECT_TRUE(HasWarning("Script recursion too deep calling Dive"));
    // Checks only that the recursion got well under way, so the exact depth limit can change
    // without breaking the test.
    EXPECT_GT(Var<int32>(Object, "Depth"), 10);
    EXPECT_TRUE(Var<bool>(Object, "After"));
}

// The handler's parameters are named differently from the delegate's in places, so values must
// arrive by position and type. The first broadcast happens while Main is still running, from the
// graph's own Finish call.
TEST_F(FGraphCompilerTest, BoundEventReceivesTheDelegatesArguments)
{
    UObject* Object = SpawnGraph(R"(var Speaker: ScriptTestSpeaker
var Got: string
var Ok: bool
event Main
    bind Speaker.Completed -> OnDone
    Speaker.Finish("response", true)
end
event OnDone(Response: string, Success: bool)
    Got = Response
    Ok = Success
end
)");
    ASSERT_NE(Object, nullptr);
    UScriptTestSpeaker* Speaker = Spawn<UScriptTestSpeaker>(UScriptTestSpeaker::StaticClass());
    Var<UObject*>(Object, "Speaker") = Speaker;
    Run(Object);
    EXPECT_EQ(VarText(Object, "Got"), "response");
    EXPECT_TRUE(Var<bool>(Object, "Ok"));

    // Main has ended by now, yet the binding must still deliver, and the new arguments must
    // replace the earlier ones.
    Speaker->Finish(TEXT("again"), false);
    EXPECT_EQ(VarText(Object, "Got"), "again");
    EXPECT_FALSE(Var<bool>(Object, "Ok"));
}

// A delegate without arguments binds to an event declared without a parameter list.
TEST_F(FGraphCompilerTest, BoundEventWithoutParametersRunsOnEachBroadcast)
{
    UObject* Object = SpawnGraph(R"(var Speaker: ScriptTestSpeaker
var Pings: int
event Main
    bind Speaker.Pinged -> OnPing
    Speaker.Ping()
end
event OnPing
    ScriptTestLibrary.Increment(Pings)
end
)");
    ASSERT_NE(Object, nullptr);
    UScriptTestSpeaker* Speaker = Spawn<UScriptTestSpeaker>(UScriptTestSpeaker::StaticClass());
    Var<UObject*>(Object, "Speaker") = Speaker;
    Run(Object);
    EXPECT_EQ(Var<int32>(Object, "Pings"), 1);

    // A broadcast from C++ after the run. Main bound the event once, so the count goes up by
    // exactly one, to 2.
    Speaker->Ping();
    EXPECT_EQ(Var<int32>(Object, "Pings"), 2);
}

// The loops take their arrays from different places: directly from a call, from undeclared locals,
// and from a function's own out parameter. Range(0) is empty, so its body must not run. Words
// joins "x" and "y" into "xy" and also hands the array back through Filled.
TEST_F(FGraphCompilerTest, ForVisitsEveryElementOfArraysOfNumbersStringsAndObjects)
{
    UObject* Object = SpawnGraph(R"(var Joined: string
function Words(out Items: array<string>)
    ScriptTestLibrary.SplitWords("x y", Items)
    for Item in Items
        Joined = ScriptTestLibrary.Concat(Joined, Item)
    end
end
event Main
    for N in ScriptTestLibrary.Range(3)
        print "int", N
    end
    ScriptTestLibrary.SplitWords("alpha beta", Split)
    for Word in Split
        print "word", Word
    end
    Speakers = ScriptTestLibrary.MakeSpeakers(2)
    for Speaker in Speakers
        print "speaker", Speaker.Calls, Speaker.Speak()
    end
    for Never in ScriptTestLibrary.Range(0)
        print "never"
    end
    Words(Filled)
    print Joined, Filled
end
)");
    ASSERT_NE(Object, nullptr);
    ::testing::internal::CaptureStdout();
    Run(Object);
    // The first speaker prints 0, which shows that print evaluates its values from left to right:
    // Calls is read before the Speak in the same statement raises it.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "int 0\nint 1\nint 2\nword alpha\nword beta\nspeaker 0 base\nspeaker 1 base\nxy (x,y)\n");
}

// A carriage return alone ends a line, and so ends a comment too. If it did not, the leading
// comment would swallow the whole graph.
TEST_F(FGraphCompilerTest, CarriageReturnsAloneEndLines)
{
    UObject* Object = SpawnGraph("# comment\rvar X: int\revent Main\r    X = 5\rend\r");
    ASSERT_NE(Object, nullptr);
    Run(Object);
    EXPECT_EQ(Var<int32>(Object, "X"), 5);
    EXPECT_EQ(CompileError("event Main\r    X = Y\rend\r"), "test.graph:2:9: error: unknown variable 'Y'");
    EXPECT_EQ(CompileError("event Main\r\n    X = Y\r\nend\r\n"), "test.graph:2:9: error: unknown variable 'Y'");
}

// Column 9 is where the class name starts after "extends ", so the error points at the name and
// not at the keyword.
TEST_F(FGraphCompilerTest, GraphsCannotExtendClassesTheEngineMakesItself)
{
    for (const char* Parent : {"Class", "Function", "Enum", "ScriptStruct", "Package", "Engine", "World"})
    {
        EXPECT_EQ(CompileError(std::string("extends ") + Parent + "\nevent Main\nend\n"),
                  std::string("test.graph:1:9: error: a graph cannot extend ") + Parent +
                      ": the engine makes objects of that class itself");
    }
}

// The script's wait ticks the engine from inside Run, so once Run returns the wait is over, After
// is set and the engine's clock has moved on.
TEST_F(FGraphCompilerTest, WaitTicksTheEngine)
{
    ASSERT_NE(GEngine, nullptr);
    UObject* Object = SpawnGraph(Main(R"(    wait 0.01
    After = true
)",
                                      "var After: bool\n"));
    ASSERT_NE(Object, nullptr);
    // Taken before the run, because the engine's time already has some value that other tests may
    // have advanced.
    const double Start = GEngine->GetTimeSeconds();
    Run(Object);
    EXPECT_TRUE(Var<bool>(Object, "After"));
    EXPECT_GT(GEngine->GetTimeSeconds(), Start);
}

// The 30.0 is only a time limit. The wait has to end because Done became true, long before the
// limit is reached.
TEST_F(FGraphCompilerTest, WaitUntilReturnsOnTheTickThatSetsTheFlag)
{
    ASSERT_NE(GEngine, nullptr);
    UObject* Object = SpawnGraph(Main(R"(    wait until Done 30.0
    After = true
)",
                                      R"(var Done: bool
var After: bool
)"));
    ASSERT_NE(Object, nullptr);
    // The first tick sets the flag and queues a task for the tick after it, which must not come.
    const std::shared_ptr<int32> LaterTicks = std::make_shared<int32>(0);
    // Queued before Run, so it runs on the first tick that the wait makes. The task it queues
    // belongs to the following tick, and LaterTicks stays 0 only if the wait checks Done right
    // after the first one. The counter is shared because that second task may still be pending
    // when this test returns.
    AsyncTask(ENamedThreads::GameThread,
              [Object, LaterTicks]
              {
                  Var<bool>(Object, "Done") = true;
                  AsyncTask(ENamedThreads::GameThread, [LaterTicks] { ++*LaterTicks; });
              });
    Run(Object);
    EXPECT_TRUE(Var<bool>(Object, "After"));
    EXPECT_EQ(*LaterTicks, 0);
}

// Every statement before the last would run far too long or forever. Each must be cut short
// without ending the script, so that After is still reached.
TEST_F(FGraphCompilerTest, RunLimitsEndEndlessLoopsRunawayCallsAndWaits)
{
    FGraphRunLimits Limits;
    Limits.MaxSteps = 1000;
    // With engine ticks turned off, the waits of 1000 seconds cannot pass by ticking and have to
    // return without it. Done is never set, so its wait cannot end through the flag either.
    Limits.bWaitsTickEngine = false;
    FGraphCompiler::SetRunLimits(Limits);
    // Split calls itself twice, so a limit on depth alone would not be enough: the number of calls
    // doubles with each level, and 30 levels already make over a billion. The limit on steps has
    // to stop it.
    UObject* Object = SpawnGraph(R"(var Done: bool
var After: bool
function Split()
    Split()
    Split()
end
event Main
    while true
    end
    repeat 2000000000
    end
    for N in ScriptTestLibrary.Range(100000)
    end
    Split()
    wait 1000.0
    wait until Done 1000.0
    After = true
end
)");
    ASSERT_NE(Object, nullptr);
    Run(Object);
    EXPECT_TRUE(Var<bool>(Object, "After"));
}

// Class and Error are used for both calls, so the second also shows that a failed compile sets
// Class back to null instead of leaving the earlier class in it.
TEST_F(FGraphCompilerTest, CompileFileReadsTheFileAndReportsAMissingOne)
{
    const std::filesystem::path Good = WriteFile("Good.graph", R"(var X: int
event Main
    X = 5
end
)");

    UClass* Class = nullptr;
    FString Error;
    ASSERT_EQ(FGraphCompiler::CompileFile(StringFromUTF8(Good.string()), Class, Error), EGraphCompileResult::Compiled)
        << StringToUTF8(Error);
    UObject* Object = Spawn(Class);
    Run(Object);
    EXPECT_EQ(Var<int32>(Object, "X"), 5);
    // rfind with start position 0 can only match at the beginning, so this tests for a prefix
    // without fixing the rest of the path.
    EXPECT_EQ(StringToUTF8(Class->GetPathName()).rfind("/Game/Graphs.", 0), 0u);

    const std::string Missing = (TempFolder() / "Missing.graph").string();
    // A file that cannot be read has its own result value, and its message carries the path but no
    // line or column.
    EXPECT_EQ(FGraphCompiler::CompileFile(StringFromUTF8(Missing), Class, Error), EGraphCompileResult::Unreadable);
    EXPECT_EQ(Class, nullptr);
    EXPECT_EQ(StringToUTF8(Error), Missing + ": error: cannot read file");
}

// Each case is a small broken graph with the message it must give. Lines and columns count from 1:
// in "    X = Y" the Y stands at column 9.
TEST_F(FGraphCompilerTest, BrokenGraphsReportFileLineAndColumn)
{
    struct FCase
    {
        const char* Source;
        // Text that must occur somewhere in the reported error. It need not be the whole message,
        // so a case can leave out the position or the end of a long one.
        const char* Error;
    };
    // Some positions need a second look. "event Main" ends with a newline, so the missing "end" is
    // reported at 2:1. A call's error points at the function name, an argument's at the argument.
    // An undeclared variable takes its type from the value, so -1e300 is checked against float
    // even without a declaration. The source that starts with a byte order mark must fail only at
    // its stray second number, which shows that the mark itself is accepted.
    const FCase Cases[] = {
        {"event Main\n", "test.graph:2:1: error: expected 'end', found end of file"},
        {"var X int\n", "test.graph:1:7: error: expected ':'"},
        {"var X: Nope\n", "test.graph:1:8: error: unknown type 'Nope'"},
        {R"(var X: int
var X: int
)",
         "test.graph:2:5: error: 'X' is already declared"},
        {R"(event Main
    X = "abc
end
)",
         "test.graph:2:9: error: unterminated string literal"},
        {R"(event Main
    X = "\q"
end
)",
         "test.graph:2:11: error: unknown escape sequence"},
        {R"(event Main
    X = 99999999999
end
)",
         "test.graph:2:9: error: integer literal out of range"},
        {R"(event Main
    X = $
end
)",
         "test.graph:2:9: error: unexpected character '$'"},
        {R"(event Main
    Foo
end
)",
         "test.graph:2:5: error: expected a statement"},
        {R"(event Main
    X = Y
end
)",
         "test.graph:2:9: error: unknown variable 'Y'"},
        {R"(event Main
    Nope.Call()
end
)",
         "test.graph:2:5: error: unknown variable or class 'Nope'"},
        {R"(event Main
    ScriptTestLibrary.Nope()
end
)",
         "test.graph:2:23: error: ScriptTestLibrary has no function 'Nope'"},
        {R"(event Main
    ScriptTestLibrary.Greet()
end
)",
         "test.graph:2:23: error: 'Greet' takes 1 argument, got 0"},
        {R"(event Main
    ScriptTestLibrary.Greet(1)
end
)",
         "test.graph:2:29: error: argument 1 (Name) of 'Greet' needs string, got int"},
        {R"(event Main
    ScriptTestLibrary.MakePoint(1.5, 2.5)
    X = ScriptTestLibrary.Increment(Y)
end
)",
         "test.graph:3:27: error: 'Increment' returns no value"},
        {R"(var N: int
event Main
    ScriptTestLibrary.Increment(5)
end
)",
         "test.graph:3:33: error: argument 1 (Value) of 'Increment' is an out parameter: pass a variable or '_'"},
        {R"(var S: string
event Main
    ScriptTestLibrary.Increment(S)
end
)",
         "test.graph:3:33: error: argument 1 (Value) of 'Increment' is an out parameter of type int, but 'S' is "
         "string"},
        {R"(event Main
    ScriptTestLibrary.Greet(_)
end
)",
         "test.graph:2:29: error: '_' can only stand for an out argument"},
        {R"(var I: int
event Main
    I = 1.5
end
)",
         "test.graph:3:9: error: a fractional number cannot be converted to int"},
        {R"(var B: byte
event Main
    B = 256
end
)",
         "test.graph:3:9: error: number out of range for byte"},
        {R"(var S: ScriptTestSpeaker
event Main
    S = ScriptTestLibrary.PassObject(none)
end
)",
         "test.graph:3:27: error: 'S' needs ScriptTestSpeaker, got Object"},
        {R"(event Main
    X = none
end
)",
         "test.graph:2:9: error: cannot tell the type of 'X' from none"},
        {R"(var I: int
event Main
    I.Speak()
end
)",
         "test.graph:3:5: error: 'I' is int, not an object"},
        {R"(event Main
    ScriptTestSpeaker.Speak()
end
)",
         "test.graph:2:23: error: 'ScriptTestSpeaker.Speak' is not static"},
        {R"(var S: ScriptTestSpeaker
event Main
    bind S.Nope -> Main
end
)",
         "test.graph:3:12: error: ScriptTestSpeaker has no multicast delegate 'Nope'"},
        {R"(var S: ScriptTestSpeaker
event Main
    bind S.Completed -> Gone
end
)",
         "test.graph:3:25: error: this graph has no event 'Gone'"},
        {R"(var S: ScriptTestSpeaker
event Main
    bind S.Completed -> Main
end
)",
         // Names are interned without case: the first spelling linked in ("success" of another delegate) is the one
         // shown.
         "test.graph:3:25: error: 'Main' does not match delegate 'Completed' which passes (Response: string, "},
        {R"(var I: int
event Main
    wait until I 1.0
end
)",
         "test.graph:3:16: error: wait until needs a bool variable"},
        {R"(event Main
    wait "long"
end
)",
         "test.graph:2:10: error: wait needs float, got string"},
        {R"(event Main
    if 1
    end
end
)",
         "test.graph:2:8: error: if needs bool, got int"},
        {R"(event Main
    return 1
end
)",
         "test.graph:2:12: error: 'Main' does not return a value"},
        {R"(function F() -> int
    return
end
)",
         "test.graph:2:5: error: 'F' must return a int"},
        {R"(event Main
end
event Main
end
)",
         "test.graph:3:7: error: 'Main' is already defined"},
        {R"(event Main -> int
end
)",
         "test.graph:1:12: error: an event cannot return a value"},
        {R"(event E(out X: int)
end
)",
         "test.graph:1:13: error: event parameters cannot be out parameters"},
        {"extends Nope\n", "test.graph:1:9: error: unknown class 'Nope'"},
        {R"(event Main
extends ScriptTestSpeaker
)",
         "test.graph:2:1: error: expected a statement, found 'extends'"},
        {R"(extends ScriptTestSpeaker
function Speak(X: int) -> string
end
)",
         "test.graph:2:10: error: 'Speak' overrides ScriptTestSpeaker.Speak but its parameters or return type differ"},
        {R"(extends ScriptTestSpeaker
var Calls: int
)",
         "test.graph:2:5: error: 'Calls' is already a property of ScriptTestSpeaker"},
        {R"(var S: ScriptTestSpeaker
event Main
    X = S.Nope
end
)",
         "test.graph:3:11: error: ScriptTestSpeaker has no variable 'Nope'"},
        {R"(event Main
    X = Vector(1, Y, 2)
end
)",
         "test.graph:2:19: error: vector components must be number literals"},
        {R"(event Main
    X = EScriptTestColor.Purple
end
)",
         "test.graph:2:26: error: enum 'EScriptTestColor' has no value 'Purple'"},
        {"var M: map<array<int>, int>\n", "test.graph:1:12: error: containers cannot hold containers"},
        {R"(event Main
    X = (1)
end
)",
         "test.graph:2:9: error: expected a value, found '('"},
        {R"(event Main
    X = F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(F(1))))))))))))))))))))))))))))))))))
end
)",
         "error: expression nested too deeply"},
        {"\xEF\xBB\xBF"
         "event Main\n    X = 1 2\nend\n",
         "test.graph:2:11: error: expected end of line, found a number"},
        {"event Main\n    X = \"\x01\"\nend\n", "test.graph:2:10: error: control character in string literal"},
        {R"(var F: float
event Main
    F = 1e300
end
)",
         "test.graph:3:9: error: number out of range for float"},
        {R"(event Main
    F = -1e300
end
)",
         "test.graph:2:9: error: number out of range for float"},
        {R"(event Main
    for X in 5
    end
end
)",
         "test.graph:2:14: error: for needs an array, got int"},
        {R"(var S: string
event Main
    for S in ScriptTestLibrary.Range(2)
    end
end
)",
         "test.graph:3:9: error: 'S' is string, but the elements are int"},
        {R"(event Main
    for X ScriptTestLibrary.Range(2)
    end
end
)",
         "test.graph:2:11: error: expected 'in', found 'ScriptTestLibrary'"},
        {R"(var S: ScriptTestSpeaker
event Main
    bind S.Pinged -> OnDone
end
event OnDone(Response: string)
end
)",
         "test.graph:3:22: error: 'OnDone' does not match delegate 'Pinged' which passes ()"},
    };
    // The loop goes on after a mismatch, so one run lists every case that fails.
    for (const FCase& Case : Cases)
    {
        const std::string Error = CompileError(Case.Source);
        // The message prints source, expected and actual text, because the cases have no names to
        // tell them apart.
        EXPECT_NE(Error.find(Case.Error), std::string::npos)
            << "source:\n"
            << Case.Source << "\nexpected: " << Case.Error << "\ngot: " << Error;
    }
}

// Which inputs compile is left open. The test asks only that the compiler returns, and that an
// error, if there is one, begins with the file name like any other.
TEST_F(FGraphCompilerTest, GarbageInputNeverCrashesTheCompiler)
{
    // Truncations of a valid graph at every byte, and random bytes: each either compiles or reports an error.
    const std::string Valid = R"(var S: ScriptTestSpeaker
var R: string
event Main
    if true
        R = S.Speak()
    end
    print "x", R
end
)";
    // Runs up to and including the full size, so both the empty source and the complete graph are
    // tried. The cuts fall inside names, strings and blocks alike.
    for (size_t Length = 0; Length <= Valid.size(); ++Length)
    {
        const std::string Error = CompileError(Valid.substr(0, Length));
        if (!Error.empty())
        {
            // An empty string means that the input compiled. Anything else must start with the
            // source name, so even an error at the very end of the input has to carry a position
            // prefix.
            EXPECT_EQ(Error.rfind("test.graph:", 0), 0u) << Error;
        }
    }
    // The fixed seed gives the same 200 inputs in every run, so a failure can be repeated.
    uint32 Seed = 12345;
    for (int32 Round = 0; Round < 200; ++Round)
    {
        std::string Noise;
        for (int32 Index = 0; Index < 64; ++Index)
        {
            // A linear congruential step; unsigned overflow wraps, which the method relies on. The
            // byte is taken from bits 16 to 23, because the lowest bits of such a generator repeat
            // after very few steps. From seed 12345 the first step gives 3554416254, and so the
            // byte 0xDC.
            Seed = Seed * 1103515245u + 12345u;
            Noise += static_cast<char>((Seed >> 16) & 0xFF);
        }
        // The noise can hold any byte value, including zero and bytes that are not valid UTF-8.
        const std::string Error = CompileError(Noise);
        if (!Error.empty())
        {
            EXPECT_EQ(Error.rfind("test.graph:", 0), 0u) << Error;
        }
    }
}
