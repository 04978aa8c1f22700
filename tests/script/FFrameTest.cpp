// How arguments and results travel between callers and native functions, through both kinds of frame: a
// frame running script code (a graph calling the function) and a frame without code (ProcessEvent with a
// parameter block).

#include "ScriptTestFixture.h"

#include "UObject/Stack.h"

#include <cstring>
#include <functional>

namespace
{
// Looks the function up on the class, so a test can hand it straight to ProcessEvent. A missing
// name is recorded as a failure that shows the name, but the helper still returns, because a fatal
// ASSERT can only be used in a function returning void.
UFunction* LibraryFunction(const char* Name)
{
    UFunction* Function = UScriptTestLibrary::StaticClass()->FindFunctionByName(FName(Name));
    EXPECT_NE(Function, nullptr) << Name;
    return Function;
}

// The library's functions are static, so the class default object serves as the target and no
// instance has to be spawned.
UObject* LibraryDefault()
{
    return UScriptTestLibrary::StaticClass()->GetDefaultObject();
}

// Wraps Body in a Main event, with the declarations in Vars ahead of it. Body must bring its own
// indentation and end with a newline, because "end" is appended directly after it.
std::string Graph(const std::string& Body, const std::string& Vars = "")
{
    return Vars + "event Main\n" + Body + "end\n";
}

// Selects how each FFrameTest makes its call: ProcessEvent with a hand-built block, or a compiled
// graph whose Main makes the call.
enum class EFrameKind
{
    ParameterBlock,
    ScriptCode,
};

// Each TEST_P on this fixture runs once per frame kind. Both branches of a test fill the same
// local results, so one set of expectations checks both ways of calling.
class FFrameTest : public FScriptTestFixture, public ::testing::WithParamInterface<EFrameKind>
{
};

// Parameter block of WriteOutThenReadWatched. ProcessEvent gets only an untyped pointer, so the
// fields must keep the order and types of the function's parameters, with the return value last.
struct FWriteOutParms
{
    int32 NewValue = 0;
    int32 Out = 0;
    int32 ReturnValue = 0;
};

// Block for functions that take one string and return one. AppendToCopy and Greet both use it.
struct FTextParms
{
    FString Text;
    FString ReturnValue;
};
} // namespace

// WatchedInt points at the caller's own variable, and the callee returns what it reads there after
// writing its out parameter. Had the callee written to a temporary that was copied back on return,
// Target would still end as 7, but Seen would be 0.
TEST_P(FFrameTest, OutWriteLandsInCallersVariableAtOnce)
{
    int32 Seen = 0;
    int32 Target = 0;
    if (GetParam() == EFrameKind::ParameterBlock)
    {
        FWriteOutParms Parms;
        Parms.NewValue = 7;
        // Must point into this very block before the call, as the callee reads through it while it
        // runs.
        UScriptTestLibrary::WatchedInt = &Parms.Out;
        LibraryDefault()->ProcessEvent(LibraryFunction("WriteOutThenReadWatched"), &Parms);
        Seen = Parms.ReturnValue;
        Target = Parms.Out;
    }
    else
    {
        UObject* Object = SpawnGraph(Graph("    Seen = ScriptTestLibrary.WriteOutThenReadWatched(7, Target)\n",
                                           R"(var Target: int
var Seen: int
)"));
        ASSERT_NE(Object, nullptr);
        // The variable lives inside the spawned object, so its address can only be taken after the
        // spawn, and it must be in place before Main runs.
        UScriptTestLibrary::WatchedInt = &Var<int32>(Object, "Target");
        Run(Object);
        Seen = Var<int32>(Object, "Seen");
        Target = Var<int32>(Object, "Target");
    }
    EXPECT_EQ(Seen, 7) << "the callee saw a copy, not the caller's variable";
    EXPECT_EQ(Target, 7);
}

// The callee appends to its own parameter, so "word!" must come back as the result while the
// caller's string stays "word". A callee working on the caller's storage would change both.
TEST_P(FFrameTest, ByValueStringChangedByCalleeLeavesCallerUnchanged)
{
    std::string Caller;
    std::string Returned;
    if (GetParam() == EFrameKind::ParameterBlock)
    {
        FTextParms Parms;
        Parms.Text = TEXT("word");
        LibraryDefault()->ProcessEvent(LibraryFunction("AppendToCopy"), &Parms);
        Caller = StringToUTF8(Parms.Text);
        Returned = StringToUTF8(Parms.ReturnValue);
    }
    else
    {
        UObject* Object = SpawnGraph(Graph(R"(    Text = "word"
    Result = ScriptTestLibrary.AppendToCopy(Text)
)",
                                           R"(var Text: string
var Result: string
)"));
        ASSERT_NE(Object, nullptr);
        Run(Object);
        Caller = VarText(Object, "Text");
        Returned = VarText(Object, "Result");
    }
    EXPECT_EQ(Caller, "word");
    EXPECT_EQ(Returned, "word!");
}

// A bool that arrives as a byte other than 0 or 1 must count as true and come back as exactly 1:
// stored 0x80 gives 1, stored 0 gives 0.
TEST_P(FFrameTest, AnyNonZeroBoolByteArrivesAsTrue)
{
    for (const uint8 Stored : {uint8{0}, uint8{1}, uint8{2}, uint8{0x80}})
    {
        uint8 ResultByte = 0xEE;
        if (GetParam() == EFrameKind::ParameterBlock)
        {
            UFunction* Function = LibraryFunction("PassBool");
            // Raw bytes stand in for a struct, because a bool field could not properly be given
            // the values 2 or 0x80. The size check below keeps the call from writing past the
            // array.
            alignas(16) uint8 Block[16] = {};
            ASSERT_LE(Function->ParmsSize, sizeof(Block));
            Block[0] = Stored;
            LibraryDefault()->ProcessEvent(Function, Block);
            // The return value's place is taken from the function itself, so the test does not
            // depend on how the block is laid out after the first parameter.
            ResultByte = Block[Function->ReturnValueOffset];
        }
        else
        {
            UObject* Object = SpawnGraph(Graph("    Result = ScriptTestLibrary.PassBool(Flag)\n",
                                               R"(var Flag: bool
var Result: bool
)"));
            ASSERT_NE(Object, nullptr);
            // Copies the raw byte into the variable. An assignment through bool would turn 2 into
            // 1 before the call was ever made.
            std::memcpy(&Var<bool>(Object, "Flag"), &Stored, 1);
            Run(Object);
            // Reads the result as a byte too, so that a 2 passed through unchanged is told apart
            // from a proper 1.
            std::memcpy(&ResultByte, &Var<bool>(Object, "Result"), 1);
        }
        EXPECT_EQ(ResultByte, Stored != 0 ? 1 : 0) << "stored byte " << int(Stored);
    }
}

// The target of a static call must not matter: the block form tries the library default and an
// unrelated speaker, the script form an unset variable and an instance of another speaker class.
TEST_P(FFrameTest, StaticFunctionIgnoresItsTarget)
{
    std::vector<std::string> Results;
    if (GetParam() == EFrameKind::ParameterBlock)
    {
        UScriptTestSpeaker* Other = Spawn<UScriptTestSpeaker>(UScriptTestSpeaker::StaticClass());
        for (UObject* Target : {LibraryDefault(), static_cast<UObject*>(Other)})
        {
            // The function takes no arguments, so the block is just its return value.
            FString Parms;
            Target->ProcessEvent(LibraryFunction("StaticName"), &Parms);
            Results.push_back(StringToUTF8(Parms));
        }
    }
    else
    {
        // Nobody is never assigned and stays none. A member call on it would warn and be skipped,
        // but a static call has to run and return "static" without the warning.
        UObject* Object = SpawnGraph(Graph(R"(    A = Nobody.StaticName()
    B = Someone.StaticName()
)",
                                           R"(var Nobody: ScriptTestSpeaker
var Someone: ScriptTestSpeaker
var A: string
var B: string
)"));
        ASSERT_NE(Object, nullptr);
        Var<UObject*>(Object, "Someone") = Spawn(UScriptTestLoudSpeaker::StaticClass());
        Run(Object);
        Results = {VarText(Object, "A"), VarText(Object, "B")};
        EXPECT_FALSE(HasWarning("Accessed None"));
    }
    EXPECT_EQ(Results, (std::vector<std::string>{"static", "static"}));
}

// The same call is made on three classes, and the object's actual class must decide which Speak
// runs, whether it is native or written in a graph.
TEST_P(FFrameTest, VirtualCallReachesNativeAndGraphOverrides)
{
    UClass* GraphSpeaker = Compile(R"(extends ScriptTestSpeaker
function Speak() -> string
    return "graph"
end
)");
    ASSERT_NE(GraphSpeaker, nullptr);
    // Compiled once and reused for every case. Target is declared with the base type, so nothing
    // known at compile time can select the override.
    UClass* Caller = Compile(Graph("    Said = Target.Speak()\n", R"(var Target: ScriptTestSpeaker
var Said: string
)"));
    ASSERT_NE(Caller, nullptr);

    const std::pair<UClass*, const char*> Cases[] = {
        {UScriptTestSpeaker::StaticClass(), "base"},
        {UScriptTestLoudSpeaker::StaticClass(), "loud"},
        {GraphSpeaker, "graph"},
    };
    for (const auto& [Class, Expected] : Cases)
    {
        UObject* Target = Spawn(Class);
        std::string Said;
        if (GetParam() == EFrameKind::ParameterBlock)
        {
            FString Parms;
            // The lookup goes through the object, not through the base class, and so finds the
            // most derived Speak. The block holds only the returned string.
            Target->ProcessEvent(Target->FindFunction(FName("Speak")), &Parms);
            Said = StringToUTF8(Parms);
        }
        else
        {
            UObject* Object = Spawn(Caller);
            Var<UObject*>(Object, "Target") = Target;
            Run(Object);
            Said = VarText(Object, "Said");
        }
        EXPECT_EQ(Said, Expected) << StringToUTF8(Class->GetName());
    }
}

// The lambda turns the parameter into a readable suffix, so a failing test name shows which frame
// kind broke instead of an index.
INSTANTIATE_TEST_SUITE_P(BothFrameKinds, FFrameTest,
                         ::testing::Values(EFrameKind::ParameterBlock, EFrameKind::ScriptCode),
                         [](const ::testing::TestParamInfo<EFrameKind>& Info)
                         { return Info.param == EFrameKind::ParameterBlock ? "ParameterBlock" : "ScriptCode"; });

// For tests that are tied to one way of calling and so run once, without the frame kind parameter.
class FFrameScriptTest : public FScriptTestFixture
{
};

// Watched is 3 and is also what the callee reads back. The 7 written through "_" must land in
// neither variable, so Seen gets 3 and Watched keeps it. The ColorAt call discards an enum out
// argument in the same way.
TEST_F(FFrameScriptTest, UnconnectedOutPinIsDiscarded)
{
    UObject* Object = SpawnGraph(Graph(R"(    Watched = 3
    Seen = ScriptTestLibrary.WriteOutThenReadWatched(7, _)
    ScriptTestLibrary.ColorAt(2, _)
)",
                                       R"(var Watched: int
var Seen: int
)"));
    ASSERT_NE(Object, nullptr);
    UScriptTestLibrary::WatchedInt = &Var<int32>(Object, "Watched");
    Run(Object);
    EXPECT_EQ(Var<int32>(Object, "Seen"), 3);
    EXPECT_EQ(Var<int32>(Object, "Watched"), 3);
}

TEST_F(FFrameScriptTest, EachResultFormLandsInTheDestinationVariable)
{
    struct FCase
    {
        const char* Type;
        const char* Statements;
        std::function<void(UObject*)> Check;
    };
    // R is declared with the type of each case. The string and array cases fill R first, so the
    // second result must replace the old one: Range(2) then Range(3) leaves {0, 1, 2}, not five
    // elements.
    const FCase Cases[] = {
        {"bool", "    R = ScriptTestLibrary.PassBool(true)\n", [](UObject* O) { EXPECT_TRUE(Var<bool>(O, "R")); }},
        {"EScriptTestStep", "    R = ScriptTestLibrary.NextStep(EScriptTestStep.STS_Second)\n",
         [](UObject* O) { EXPECT_EQ(Var<uint8>(O, "R"), STS_Third); }},
        {"EScriptTestColor", "    ScriptTestLibrary.ColorAt(5, R)\n",
         [](UObject* O) { EXPECT_EQ(Var<EScriptTestColor>(O, "R"), EScriptTestColor::Blue); }},
        {"Object", "    R = ScriptTestLibrary.PassObject(self)\n",
         [](UObject* O) { EXPECT_EQ(Var<UObject*>(O, "R"), O); }},
        {"Vector2D", "    R = ScriptTestLibrary.MakePoint(1.5, -2)\n",
         [](UObject* O) { EXPECT_EQ(Var<FVector2D>(O, "R"), FVector2D(1.5, -2.0)); }},
        {"string", R"(    R = "a previous, longer value"
    R = ScriptTestLibrary.Greet("Ann")
)",
         [](UObject* O) { EXPECT_EQ(VarText(O, "R"), "Hello, Ann"); }},
        {"array<int>", R"(    R = ScriptTestLibrary.Range(2)
    R = ScriptTestLibrary.Range(3)
)",
         [](UObject* O) {
             EXPECT_EQ(Var<TArray<int32>>(O, "R"), (TArray<int32>{0, 1, 2}));
         }},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Type);
        UObject* Object = SpawnGraph(Graph(Case.Statements, std::string("var R: ") + Case.Type + "\n"));
        ASSERT_NE(Object, nullptr);
        Run(Object);
        Case.Check(Object);
    }
}

// A skipped call still completes its assignment, with an empty value. Said and Calls start as
// "before" and 5, so ending as "" and 0 shows that they were cleared rather than left alone.
TEST_F(FFrameScriptTest, MemberCallOnNoneIsSkippedWithWarningAndScriptGoesOn)
{
    UObject* Object = SpawnGraph(Graph(R"(    Said = "before"
    Said = Nobody.Speak()
    Nobody.Finish("x", true)
    Calls = 5
    Calls = Nobody.Calls
    After = true
)",
                                       R"(var Nobody: ScriptTestSpeaker
var Said: string
var Calls: int
var After: bool
)"));
    ASSERT_NE(Object, nullptr);
    Run(Object);
    EXPECT_TRUE(HasWarning("Accessed None trying to call Speak"));
    EXPECT_TRUE(HasWarning("Accessed None trying to call Finish"));
    EXPECT_TRUE(HasWarning("Accessed None trying to read property Calls"));
    EXPECT_EQ(VarText(Object, "Said"), "");
    EXPECT_EQ(Var<int32>(Object, "Calls"), 0);
    EXPECT_TRUE(Var<bool>(Object, "After"));
}

// Each local struct mirrors one function's parameters in order, followed by its result. The
// starting results differ from the expected ones, so a call that wrote nothing would fail.
TEST_F(FFrameScriptTest, ParameterBlockResultFormsLandInTheBlock)
{
    struct FBoolParms
    {
        bool Value = true;
        bool ReturnValue = false;
    } BoolParms;
    LibraryDefault()->ProcessEvent(LibraryFunction("PassBool"), &BoolParms);
    EXPECT_TRUE(BoolParms.ReturnValue);

    // TEnumAsByte keeps the enum in a single byte; a plain enum field could be wider and shift the
    // return value.
    struct FStepParms
    {
        TEnumAsByte<EScriptTestStep> Step = STS_Second;
        TEnumAsByte<EScriptTestStep> ReturnValue = STS_First;
    } StepParms;
    LibraryDefault()->ProcessEvent(LibraryFunction("NextStep"), &StepParms);
    EXPECT_EQ(StepParms.ReturnValue.GetValue(), STS_Third);

    // ColorAt returns nothing. Its result is the out parameter, which takes its normal place after
    // Index.
    struct FColorParms
    {
        int32 Index = 4;
        EScriptTestColor Color = EScriptTestColor::Red;
    } ColorParms;
    LibraryDefault()->ProcessEvent(LibraryFunction("ColorAt"), &ColorParms);
    EXPECT_EQ(ColorParms.Color, EScriptTestColor::Green);

    struct FObjectParms
    {
        UObject* Object = nullptr;
        UObject* ReturnValue = nullptr;
    } ObjectParms;
    ObjectParms.Object = LibraryDefault();
    LibraryDefault()->ProcessEvent(LibraryFunction("PassObject"), &ObjectParms);
    EXPECT_EQ(ObjectParms.ReturnValue, LibraryDefault());

    // 1.5 and -2 are exact in float, so the result can be compared without a tolerance.
    struct FPointParms
    {
        float X = 1.5f;
        float Y = -2.0f;
        FVector2D ReturnValue;
    } PointParms;
    LibraryDefault()->ProcessEvent(LibraryFunction("MakePoint"), &PointParms);
    EXPECT_EQ(PointParms.ReturnValue, FVector2D(1.5, -2.0));

    // The result already holds a longer string, so the call must replace it whole, leaving no tail
    // of the old text.
    FTextParms Greeting;
    Greeting.Text = TEXT("Ann");
    Greeting.ReturnValue = TEXT("a previous, longer value");
    LibraryDefault()->ProcessEvent(LibraryFunction("Greet"), &Greeting);
    EXPECT_EQ(StringToUTF8(Greeting.ReturnValue), "Hello, Ann");

    struct FRangeParms
    {
        int32 Count = 3;
        // Starts with one element, so a function that appended would give {9, 0, 1, 2}.
        TArray<int32> ReturnValue{9};
    } RangeParms;
    LibraryDefault()->ProcessEvent(LibraryFunction("Range"), &RangeParms);
    EXPECT_EQ(RangeParms.ReturnValue, (TArray<int32>{0, 1, 2}));
}
