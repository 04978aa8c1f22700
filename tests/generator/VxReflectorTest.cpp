// Runs the real VxReflector executable on headers in a fresh temporary folder.
//
// Golden cases live in golden/<Case>/: the input headers (*.h) next to expected/ with every file the tool must
// write. After an intended change of the generated code, refresh them with VX_UPDATE_GOLDEN=1 and review the diff.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Reads in binary so that every byte, line endings included, reaches the comparisons unchanged. A
// file that can't be opened gives an empty string rather than a failure.
std::string ReadText(const fs::path& Path)
{
    std::ifstream Stream(Path, std::ios::binary);
    std::ostringstream Buffer;
    Buffer << Stream.rdbuf();
    return Buffer.str();
}

// Truncates an existing file, so a test can rewrite the same header between two runs of the tool.
void WriteText(const fs::path& Path, const std::string& Text)
{
    std::ofstream Stream(Path, std::ios::binary | std::ios::trunc);
    Stream << Text;
}

// Maps each file name, without its folder, to its content. A folder that doesn't exist gives an
// empty map, the same as an empty folder, so tests can check for "no output" without caring
// whether the tool created the folder. The map sorts the names, so directory order has no effect.
std::map<std::string, std::string> ReadFolder(const fs::path& Folder)
{
    std::map<std::string, std::string> Files;
    // directory_iterator throws on a missing folder, so existence is tested first.
    if (fs::exists(Folder))
    {
        for (const fs::directory_entry& Entry : fs::directory_iterator(Folder))
        {
            Files[Entry.path().filename().string()] = ReadText(Entry.path());
        }
    }
    return Files;
}

/** The first line where two texts differ, for a readable failure. */
std::string FirstDifference(const std::string& Expected, const std::string& Actual)
{
    std::istringstream ExpectedLines(Expected);
    std::istringstream ActualLines(Actual);
    std::string E;
    std::string A;
    for (int Line = 1;; ++Line)
    {
        // Both texts advance by one line per round, before any test, so Line holds for both.
        const bool bMoreExpected = static_cast<bool>(std::getline(ExpectedLines, E));
        const bool bMoreActual = static_cast<bool>(std::getline(ActualLines, A));
        // Reached when every line matched and both texts end together. For example "a\n" and "a"
        // both yield the single line "a", so only the final newline can differ.
        if (!bMoreExpected && !bMoreActual)
        {
            return "texts differ only in line endings";
        }
        if (!bMoreExpected || !bMoreActual || E != A)
        {
            return "line " + std::to_string(Line) + ":\n  expected: " + (bMoreExpected ? E : "<end of file>") +
                   "\n  actual:   " + (bMoreActual ? A : "<end of file>");
        }
    }
}

// What one run of the tool leaves behind: how it ended and what it wrote to stderr.
struct FRunResult
{
    // Stays -1 when the tool didn't end by itself: fork or waitpid failed, or a signal killed it.
    // A crash can therefore never look like the 0 or 1 the tests expect.
    int ExitCode = -1;
    std::string Errors;
};

// Gives each test its own temporary folder. GoogleTest creates a new fixture object per test, so
// nothing on disk is shared between tests, but several runs inside one test share Root and
// OutputDir.
class VxReflectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp needs a name ending in six X characters and overwrites them in place, so the
        // pattern must be a modifiable string that outlives the call.
        std::string Pattern = (fs::temp_directory_path() / "VxReflectorTest.XXXXXX").string();
        ASSERT_NE(mkdtemp(Pattern.data()), nullptr);
        // Set only after mkdtemp succeeded. If the assertion fails, Root stays empty, the test
        // body is skipped, and TearDown, which still runs, has nothing to remove.
        Root = Pattern;
        // Only the path is set here. The folder itself is left for the tool to create.
        OutputDir = Root / "out";
    }

    void TearDown() override
    {
        // The error_code overload reports a failed removal through this variable instead of
        // throwing out of the teardown.
        std::error_code Ignored;
        fs::remove_all(Root, Ignored);
    }

    /** Runs the tool for Module over Headers into OutputDir; stderr is captured. */
    FRunResult Run(const std::string& Module, const std::vector<fs::path>& Headers) const
    {
        // Lies beside OutputDir, not in it, so ReadFolder(OutputDir) never sees it. Each run
        // overwrites it.
        const fs::path ErrorFile = Root / "stderr.txt";
        // The first element is both the program to execute and its argv[0]. "--headers" must stay
        // last because the header paths are appended after it. Module "Sample" gives the package
        // "/Script/Sample".
        std::vector<std::string> Args = {VX_REFLECTOR_PATH,  "--module",          Module,
                                         "--package",        "/Script/" + Module, "--output-dir",
                                         OutputDir.string(), "--headers"};
        for (const fs::path& Header : Headers)
        {
            Args.push_back(Header.string());
        }
        FRunResult Result;
        // From here two processes run this code. The child must leave through execv or _exit:
        // returning would carry on with the test run a second time in the copy.
        const pid_t Child = fork();
        if (Child == 0)
        {
            const std::string ErrorPath = ErrorFile.string();
            // Points stderr at the file before execv. The open descriptor survives the exec, so
            // everything the tool prints there is captured.
            if (!freopen(ErrorPath.c_str(), "w", stderr))
            {
                // _exit skips the exit handlers and stream buffers inherited from the test
                // process. The code differs from the 0 and 1 the tests look for, so a failed start
                // can't pass as a result of the tool.
                _exit(127);
            }
            // execv takes an array of mutable char pointers. They point into the strings of Args,
            // which must not change or go away before the call.
            std::vector<char*> Argv;
            for (std::string& Arg : Args)
            {
                Argv.push_back(Arg.data());
            }
            // execv finds the end of the arguments by this null pointer.
            Argv.push_back(nullptr);
            execv(Argv[0], Argv.data());
            // Reached only if execv failed, since a successful call doesn't return.
            _exit(127);
        }
        int Status = 0;
        // The order matters: Child is -1 when fork failed, Status is filled only by a successful
        // waitpid, and WEXITSTATUS has a meaning only after WIFEXITED. waitpid has no time limit,
        // so a tool that hangs also hangs the test.
        if (Child > 0 && waitpid(Child, &Status, 0) == Child && WIFEXITED(Status))
        {
            Result.ExitCode = WEXITSTATUS(Status);
        }
        // Read after waitpid, when the tool has finished writing.
        Result.Errors = ReadText(ErrorFile);
        return Result;
    }

    /** Writes a header named File with Text into the temporary folder and returns its path. */
    fs::path WriteHeader(const std::string& File, const std::string& Text) const
    {
        const fs::path Path = Root / File;
        WriteText(Path, Text);
        return Path;
    }

    // The temporary folder of the current test. It holds the headers the test writes, the captured
    // stderr and the output folder.
    fs::path Root;
    fs::path OutputDir;
};

// Collects only the headers directly in the case folder. It doesn't descend, so generated headers
// under expected/ are never fed back to the tool as input.
std::vector<fs::path> InputHeadersOf(const fs::path& CaseDir)
{
    std::vector<fs::path> Headers;
    for (const fs::directory_entry& Entry : fs::directory_iterator(CaseDir))
    {
        if (Entry.path().extension() == ".h")
        {
            Headers.push_back(Entry.path());
        }
    }
    // The order of directory_iterator is unspecified. Sorting makes runs repeatable and gives the
    // header order test a known order to reverse.
    std::sort(Headers.begin(), Headers.end());
    return Headers;
}

// One folder below VX_GOLDEN_DIR and the module name to run it with. The two may differ:
// MathLibrary runs as module VornlexLib, which then appears in the generated names.
struct FGoldenCase
{
    const char* Folder;
    const char* Module;
};

// MathLibrary: statics with struct, string, bool and out parameters and results, access sections.
// SampleModule: member, virtual and const functions with every parameter kind, class properties (map, array,
// object, delegate, enum), plain and class enums, delegates with 0 to 2 parameters spread over several headers.
// AsyncModule: an asynchronous node with assignable delegate pins, UMETA display names, a plain enum with
// explicit values, meta specifiers, a static factory and out arrays of bytes, floats, objects and strings.
const FGoldenCase GoldenCases[] = {
    {"MathLibrary", "VornlexLib"},
    {"SampleModule", "Sample"},
    {"AsyncModule", "AsyncNodes"},
};

// Compares in three steps: the exit code and silence on stderr, then the set of file names, then
// each content. A failed ASSERT ends the whole test, so later cases aren't run.
TEST_F(VxReflectorTest, GeneratedFilesMatchGoldenOutputs)
{
    for (const FGoldenCase& Case : GoldenCases)
    {
        // Adds the case folder to each failure message inside this loop round.
        SCOPED_TRACE(Case.Folder);
        const fs::path CaseDir = fs::path(VX_GOLDEN_DIR) / Case.Folder;
        // The cases share one output folder. Files left by the previous case would show up as
        // extra names here.
        fs::remove_all(OutputDir);
        const FRunResult Result = Run(Case.Module, InputHeadersOf(CaseDir));
        // Must stay ahead of the refresh below, so that the output of a failed run never replaces
        // the expected files.
        ASSERT_EQ(Result.ExitCode, 0) << Result.Errors;
        EXPECT_EQ(Result.Errors, "");

        const fs::path ExpectedDir = CaseDir / "expected";
        // Only the presence of the variable counts, so even an empty value or "0" refreshes. The
        // comparison below then runs against the files just copied.
        if (std::getenv("VX_UPDATE_GOLDEN"))
        {
            // Clears the old folder first: fs::copy without options fails on files that already
            // exist, and files no longer generated would otherwise remain.
            fs::remove_all(ExpectedDir);
            fs::copy(OutputDir, ExpectedDir);
        }
        const std::map<std::string, std::string> Expected = ReadFolder(ExpectedDir);
        const std::map<std::string, std::string> Actual = ReadFolder(OutputDir);
        std::vector<std::string> ExpectedNames;
        std::vector<std::string> ActualNames;
        for (const auto& Entry : Expected)
        {
            ExpectedNames.push_back(Entry.first);
        }
        for (const auto& Entry : Actual)
        {
            ActualNames.push_back(Entry.first);
        }
        // Fails on missing or extra files and lists both sets of names. It also guarantees that
        // Actual.at(Name) below finds every name.
        ASSERT_EQ(ActualNames, ExpectedNames);
        for (const auto& [Name, Text] : Expected)
        {
            // Compares inside EXPECT_TRUE so that a mismatch doesn't print both files in full. The
            // streamed part, including FirstDifference, is evaluated only on failure.
            EXPECT_TRUE(Actual.at(Name) == Text) << Name << " differs at " << FirstDifference(Text, Actual.at(Name));
        }
    }
}

// Passes the headers in reverse of the sorted order used by the golden test and expects the same
// files, so neither the content nor the set of outputs may depend on argument order.
TEST_F(VxReflectorTest, HeaderOrderOnTheCommandLineDoesNotChangeOutputs)
{
    const fs::path CaseDir = fs::path(VX_GOLDEN_DIR) / "SampleModule";
    std::vector<fs::path> Headers = InputHeadersOf(CaseDir);
    std::reverse(Headers.begin(), Headers.end());
    ASSERT_EQ(Run("Sample", Headers).ExitCode, 0);
    EXPECT_EQ(ReadFolder(OutputDir), ReadFolder(CaseDir / "expected"));
}

// Runs the tool three times on one header: to create the outputs, to show that an identical run
// leaves them alone, and to show that a changed header does cause a write.
TEST_F(VxReflectorTest, UnchangedOutputsAreNotRewritten)
{
    const fs::path Header = WriteHeader("Thing.h", "#include \"Thing.generated.h\"\n"
                                                   "UENUM() enum class EThing : uint8 { A, B };\n");
    ASSERT_EQ(Run("Things", {Header}).ExitCode, 0);
    const fs::path Generated = OutputDir / "Thing.gen.cpp";
    // Moves the outputs a whole day back, so any rewrite gives a clearly different time, however
    // coarse the clock of the file system is.
    const fs::file_time_type Old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(Generated, Old);
    fs::last_write_time(OutputDir / "Thing.generated.h", Old);

    ASSERT_EQ(Run("Things", {Header}).ExitCode, 0);
    EXPECT_EQ(fs::last_write_time(Generated), Old);
    EXPECT_EQ(fs::last_write_time(OutputDir / "Thing.generated.h"), Old);

    // Adds the enumerator C. Without this step, a tool that never overwrites existing files would
    // pass the test as well.
    WriteText(Header, "#include \"Thing.generated.h\"\nUENUM() enum class EThing : uint8 { A, B, C };\n");
    ASSERT_EQ(Run("Things", {Header}).ExitCode, 0);
    // The second run left the old time in place, so a different time can only come from the third
    // run.
    EXPECT_NE(fs::last_write_time(Generated), Old);
    EXPECT_NE(ReadText(Generated).find("EThing::C"), std::string::npos);
}

// One faulty header and the message it must cause. Name only labels failures.
struct FErrorCase
{
    const char* Name;
    const char* Body;
    const char* Expected;
};

// Each body starts on line 3, after the includes of "UObject/Object.h" and "Bad.generated.h".
const FErrorCase ErrorCases[] = {
    {"UnknownParameterType",
     "UCLASS() class UBad : public UObject {\n  GENERATED_BODY()\n  UFUNCTION() static void F(FColor C);\n};\n",
     ":5: error: parameter 'C' of 'F': unknown type 'FColor'"},
    {"UnknownPropertyType",
     "UCLASS() class UBad : public UObject {\n  GENERATED_BODY()\n  UPROPERTY() int64 Big;\n};\n",
     ":5: error: property 'Big': unknown type 'int64'"},
    {"FunctionOutsideClass", "struct FPlain {\n  UFUNCTION() void F();\n};\n", ":4: error: UFUNCTION outside a UCLASS"},
    {"PropertyAtFileScope", "UPROPERTY() int32 Loose;\n", ":3: error: UPROPERTY outside a UCLASS"},
    {"MissingGeneratedBody", "UCLASS()\nclass UBad : public UObject\n{\n  UFUNCTION() void F();\n};\n",
     ":4: error: missing GENERATED_BODY() in class 'UBad'"},
    {"UnclosedClassBody", "UCLASS() class UBad : public UObject {\n  GENERATED_BODY()\n  void F() {\n};\n",
     ":3: error: unbalanced '{'"},
    {"ExtraClosingBrace", "namespace N { }\n}\n", ":4: error: unbalanced '}'"},
    {"PointerToNonObject",
     "UCLASS() class UBad : public UObject {\n  GENERATED_BODY()\n  UFUNCTION() void F(int32* P);\n};\n",
     ":5: error: parameter 'P' of 'F': pointer to non-UObject type 'int32*' is not supported"},
    {"RvalueReference",
     "UCLASS() class UBad : public UObject {\n  GENERATED_BODY()\n  UFUNCTION() void F(FString&& S);\n};\n",
     ":5: error: parameter 'S' of 'F': rvalue reference 'FString&&' is not supported"},
    {"DuplicateFunctionName",
     "UCLASS() class UBad : public UObject {\n  GENERATED_BODY()\n  UFUNCTION() void F();\n  UFUNCTION() void F(int32 "
     "A);\n};\n",
     ":6: error: duplicate function name 'F' in class 'UBad'"},
    {"PlainEnumWithoutEnumAsByte",
     "UENUM() enum EPlain { A };\nUCLASS() class UBad : public UObject {\n  GENERATED_BODY()\n  UFUNCTION() void "
     "F(EPlain E);\n};\n",
     ":6: error: parameter 'E' of 'F': plain enum 'EPlain' must be used as TEnumAsByte<EPlain>"},
    {"NestedContainer",
     "UCLASS() class UBad : public UObject {\n  GENERATED_BODY()\n  UPROPERTY() TArray<TArray<int32>> Grid;\n};\n",
     ":5: error: property 'Grid': nested container 'TArray<int32>' is not supported"},
    {"DelegateArgumentCount", "DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnBad, bool, bOk);\n",
     ":3: error: DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams expects the delegate name and 2 type/name pairs"},
    {"UnterminatedComment", "/* never closed\nUENUM() enum class EBad : uint8 { A };\n",
     ":3: error: unterminated comment"},
    {"UnnamedParameter",
     "UCLASS() class UBad : public UObject {\n  GENERATED_BODY()\n  UFUNCTION() void F(int32);\n};\n",
     ":5: error: parameter 1 of 'F' needs a name"},
    {"TwoDelegatesOnOneLine", "DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnA); DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnB);\n",
     ":3: error: declare one dynamic delegate per line"},
    {"ScriptEventFunction",
     "UCLASS() class UBad : public UObject {\n  GENERATED_BODY()\n  UFUNCTION(BlueprintImplementableEvent) void "
     "OnHit();\n};\n",
     ":5: error: UFUNCTION specifier 'BlueprintImplementableEvent' is not supported"},
    {"ObjectByValue",
     "UCLASS() class UBad : public UObject {\n  GENERATED_BODY()\n  UFUNCTION() void F(UObject O);\n};\n",
     ":5: error: parameter 'O' of 'F': object type 'UObject' must be used through a pointer"},
    {"ClassWithoutObjectPrefix", "UCLASS() class FBad : public UObject {\n  GENERATED_BODY()\n};\n",
     ":3: error: class 'FBad' must be named with a 'U' or 'A' prefix"},
    {"DelegateWithoutTypePrefix", "DECLARE_DYNAMIC_MULTICAST_DELEGATE(OnBad);\n",
     ":3: error: delegate type 'OnBad' must be named with an 'F' prefix"},
    {"DuplicateEnumerator", "UENUM() enum class EBad : uint8 {\n  A,\n  B,\n  A\n};\n",
     ":6: error: duplicate enumerator 'A'"},
    {"PropertyNamedLikeAFunction",
     "UCLASS() class UBad : public UObject {\n  GENERATED_BODY()\n  UFUNCTION() void F();\n  UPROPERTY() int32 "
     "F;\n};\n",
     ":6: error: property 'F' has the name of a function of 'UBad'"},
    {"ParameterNamedReturnValue",
     "UCLASS() class UBad : public UObject {\n  GENERATED_BODY()\n  UFUNCTION() int32 F(int32 ReturnValue);\n};\n",
     ":5: error: parameter name 'ReturnValue' is reserved for the result of 'F'"},
    {"StrayBracketInSkippedMember",
     "UCLASS() class UBad : public UObject {\n  GENERATED_BODY()\n  void F(int32 A];\n};\n",
     ":5: error: unbalanced ']'"},
    {"StrayBracketInDefaultArgument",
     "UCLASS() class UBad : public UObject {\n  GENERATED_BODY()\n  UFUNCTION() void F(int32 A = (1]);\n};\n",
     ":5: error: unbalanced ']' in a default argument"},
};

// Writes each body behind the same two includes, overwriting Bad.h each time, and looks for the
// full path, line and message.
TEST_F(VxReflectorTest, UnreadableInputIsReportedWithItsLine)
{
    for (const FErrorCase& Case : ErrorCases)
    {
        SCOPED_TRACE(Case.Name);
        const fs::path Header = WriteHeader(
            "Bad.h", std::string("#include \"UObject/Object.h\"\n#include \"Bad.generated.h\"\n") + Case.Body);
        const FRunResult Result = Run("Bad", {Header});
        // Exactly 1, the code of a reported error. A crash would give -1 and a failed start 127.
        EXPECT_EQ(Result.ExitCode, 1);
        // A search rather than an equality, so further output around the expected message is
        // accepted.
        EXPECT_NE(Result.Errors.find(Header.string() + Case.Expected), std::string::npos) << Result.Errors;
    }
}

TEST_F(VxReflectorTest, MissingGeneratedIncludeIsAnError)
{
    const fs::path Header =
        WriteHeader("Bad.h", "#include \"UObject/Object.h\"\nUENUM() enum class EBad : uint8 { A };\n");
    const FRunResult Result = Run("Bad", {Header});
    EXPECT_EQ(Result.ExitCode, 1);
    EXPECT_NE(Result.Errors.find(":2: error: missing #include \"Bad.generated.h\""), std::string::npos)
        << Result.Errors;
}

// The valid header goes first on the command line. A tool that wrote the outputs of each header as
// soon as it was read would leave files for Good.h behind.
TEST_F(VxReflectorTest, ErrorInAnyHeaderWritesNoFiles)
{
    const fs::path Good =
        WriteHeader("Good.h", "#include \"Good.generated.h\"\nUENUM() enum class EGood : uint8 { A };\n");
    // The unknown type is on the fourth line: include, UCLASS, GENERATED_BODY, then the UFUNCTION.
    const fs::path Bad = WriteHeader("Zed.h", "#include \"Zed.generated.h\"\nUCLASS() class UZed : public UObject {\n"
                                              "  GENERATED_BODY()\n  UFUNCTION() void F(FColor C);\n};\n");
    const FRunResult Result = Run("Mixed", {Good, Bad});
    EXPECT_EQ(Result.ExitCode, 1);
    EXPECT_NE(Result.Errors.find(Bad.string() + ":4: error:"), std::string::npos) << Result.Errors;
    // Holds whether the folder is missing or empty, as ReadFolder gives an empty map for both.
    EXPECT_TRUE(ReadFolder(OutputDir).empty());
}

// User.h is passed before Types.h although it uses EKind and FOnKind from it, so the tool must
// know the types of all headers before it resolves any member. UOther is declared in none of them
// and must be treated as a foreign class.
TEST_F(VxReflectorTest, TypesOfSiblingHeadersAreKnown)
{
    const fs::path Types = WriteHeader("Types.h", "#include \"Types.generated.h\"\n"
                                                  "UENUM() enum class EKind : uint8 { A };\n"
                                                  "DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnKind);\n");
    const fs::path User = WriteHeader("User.h", "#include \"Types.h\"\n#include \"User.generated.h\"\n"
                                                "UCLASS() class UUser : public UObject {\n  GENERATED_BODY()\n"
                                                "  UFUNCTION() EKind Get(UOther* Foreign);\n"
                                                "  UPROPERTY() FOnKind OnKind;\n};\n");
    const FRunResult Result = Run("Kinds", {User, Types});
    ASSERT_EQ(Result.ExitCode, 0) << Result.Errors;
    const std::string Source = ReadText(OutputDir / "User.gen.cpp");
    // A type found in a header of the run is declared with the API macro of the module, here
    // KINDS_API.
    EXPECT_NE(Source.find("KINDS_API UEnum* Z_Construct_UEnum_Kinds_EKind();"), std::string::npos);
    // The leading newline is part of the check: nothing, and so no API macro, may stand before the
    // declaration of a foreign class.
    EXPECT_NE(Source.find("\nUClass* Z_Construct_UClass_UOther_NoRegister();"), std::string::npos);
    // The generated name drops the F prefix: FOnKind becomes OnKind__DelegateSignature.
    EXPECT_NE(Source.find("KINDS_API UFunction* Z_Construct_UDelegateFunction_Kinds_OnKind__DelegateSignature();"),
              std::string::npos);
}
// Surrounds a few reflected members with code that would mislead a simple bracket counter: braces
// in characters, strings, raw strings and macros, comparison signs in default arguments, and
// markup inside a comment.
TEST_F(VxReflectorTest, UnreflectedCodeAroundTheMarkupIsSkipped)
{
    // This raw string ends at the first closing parenthesis followed directly by a quote, so the
    // header text must not contain that pair. The raw string inside it uses the delimiter x for
    // this reason.
    const fs::path Header = WriteHeader("Tricky.h", R"(#pragma once
#include "UObject/Object.h"
#define BRACES(x) { x }
#include "Tricky.generated.h"
namespace Detail { inline int Brace() { return '{'; } }
UENUM()
enum ETrickyKind : uint8 { TK_A = 1 << 0, TK_B = (1 << 1) UMETA(Hidden), TK_C = TK_A | TK_B };
UCLASS(meta = (DisplayName = "Tricky {thing}", Keys = (A, B)))
class UTricky : public UObject
{
    GENERATED_BODY()
    friend class UOther;
    TMap<int32, TArray<TArray<int32>>> Nested;
    TFunction<void()> OnThing = [this]() { if (Nested.Num() > 0) { Nested.Empty(); } };
    const char* Text = "}{ \" ";
    const char* Raw = R"x(} ) {)x";
public:
    UTricky() : Value{3}, Other(4) { BRACES(Value = 2;) }
    bool operator==(const UTricky& O) const { return Value == O.Value; }
    template<typename T> T* Get() { return nullptr; }
    struct FInner { public: int A; private: int B; };
    UFUNCTION(BlueprintCallable)
    int32 Compute(int32 A = (1 > 2 ? 3 : 4), const TMap<FString, int32>& M = TMap<FString, int32>(), FString S = TEXT("x,y")) const;
    // UFUNCTION() in a comment is not markup
    UPROPERTY(EditAnywhere, meta = (ClampMin = "0"))
    float Speed = 1.0f;
protected:
    UPROPERTY()
    TArray<TEnumAsByte<ETrickyKind>> Kinds;
    int32 Value;
    int32 Other;
};
)");
    const FRunResult Result = Run("Tricky", {Header});
    ASSERT_EQ(Result.ExitCode, 0) << Result.Errors;
    const std::string Source = ReadText(OutputDir / "Tricky.gen.cpp");
    // Compute must be the only entry. The constructor, the operator, the template and the
    // UFUNCTION in a comment must not get one.
    EXPECT_NE(
        Source.find(
            "    static const FNameNativePtrPair Funcs[] = {\n        { \"Compute\", &UTricky::execCompute },\n    };"),
        std::string::npos);
    // Only the by-value string is moved into the call: the number is copied, the map is passed by const reference.
    EXPECT_NE(Source.find("P_THIS->Compute(Z_Param_A, Z_Param_M, MoveTemp(Z_Param_S));"), std::string::npos);
    // Only the two members under UPROPERTY are listed, in declaration order. Nested has a type
    // that would be refused for a property, but as it isn't marked it causes no error.
    EXPECT_NE(Source.find("PropPointers[] = {\n    &NewProp_Speed,\n    &NewProp_Kinds,\n};"), std::string::npos);
    // The enum is unscoped, so the name appears without a qualifier, and its value is left to the
    // compiler through the cast instead of being computed from TK_A | TK_B. The closing brace
    // shows that TK_C is the last entry.
    EXPECT_NE(Source.find("{ \"TK_C\", (int64)TK_C },\n};"), std::string::npos);
}

// Repeats Text Count times: "f(" with 3 gives "f(f(f(", and a count of 0 gives an empty string.
std::string Repeated(const std::string& Text, const size_t Count)
{
    std::string Result;
    Result.reserve(Text.size() * Count);
    for (size_t I = 0; I < Count; ++I)
    {
        Result += Text;
    }
    return Result;
}

// Checks that nesting far above the limit of 64 ends in one message for a property, a parameter
// and a delegate argument alike, and that the same depth in unreflected code is accepted.
TEST_F(VxReflectorTest, DeeplyNestedTemplateArgumentsAreRefusedWithoutOverflowingTheStack)
{
    // 30000 levels around int32: 210000 characters of openings, 5 for the name and 30000 closings.
    const std::string Deep = Repeated("TArray<", 30000) + "int32" + Repeated(">", 30000);
    const std::string Head =
        "#include \"Deep.generated.h\"\nUCLASS() class UDeep : public UObject {\n  GENERATED_BODY()\n";
    const std::pair<std::string, int> Cases[] = {
        {Head + "  UPROPERTY() " + Deep + " Grid;\n};\n", 4},
        {Head + "  UFUNCTION() void F(const " + Deep + "& Grid);\n};\n", 4},
        {"#include \"Deep.generated.h\"\nDECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnDeep, " + Deep + ", Grid);\n",
         2},
    };
    for (const auto& [Text, Line] : Cases)
    {
        const fs::path Header = WriteHeader("Deep.h", Text);
        const FRunResult Result = Run("Deep", {Header});
        // A stack overflow would end the tool by a signal and show here as -1.
        EXPECT_EQ(Result.ExitCode, 1);
        // Compares all of stderr, so one message must appear and nothing after it, even though
        // thousands of levels exceed the limit.
        EXPECT_EQ(Result.Errors,
                  Header.string() + ":" + std::to_string(Line) +
                      ": error: template arguments of 'TArray' are nested too deeply (more than 64 levels)\n");
    }

    // Unreflected code is skipped without recursion, however deep it nests.
    const fs::path Skipped =
        WriteHeader("Deep.h", Head + "  UFUNCTION() void F(int32 A = " + Repeated("f(", 30000) + "0" +
                                  Repeated(")", 30000) + ");\n  " + Deep + " Unreflected;\n};\n");
    // Holds both deep forms in places that aren't reflected: 30000 nested calls in a default
    // argument and the deep template as the type of an unmarked member.
    const FRunResult Result = Run("Deep", {Skipped});
    // The cut keeps a failure readable, as a message could quote a very long type.
    EXPECT_EQ(Result.ExitCode, 0) << Result.Errors.substr(0, 300);
}

// Checks that a path which can't be read as a regular file ends with exactly one message, exit
// code 1 and no output.
TEST_F(VxReflectorTest, HeaderThatIsNoReadableFileFailsWithItsPath)
{
    const fs::path Folder = Root / "Folder.h";
    fs::create_directory(Folder);
    const fs::path Pipe = Root / "Pipe.h";
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here. The tool has to look at the file type first, or Run would wait forever.
    ASSERT_EQ(mkfifo(Pipe.c_str(), 0600), 0);
    // The third path is never created, so its message carries no further reason.
    const std::pair<fs::path, std::string> Cases[] = {
        {Folder, ": error: cannot read the header: it is a folder"},
        {Pipe, ": error: cannot read the header: not a regular file"},
        {Root / "Missing.h", ": error: cannot read the header"},
    };
    for (const auto& [Path, Expected] : Cases)
    {
        SCOPED_TRACE(Path.string());
        const FRunResult Result = Run("Unread", {Path});
        EXPECT_EQ(Result.ExitCode, 1);
        // An exact match, so the shorter text for the missing file can't be satisfied by one of
        // the longer messages.
        EXPECT_EQ(Result.Errors, Path.string() + Expected + "\n");
        EXPECT_TRUE(ReadFolder(OutputDir).empty());
    }
}
} // namespace
