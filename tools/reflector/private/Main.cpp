// VxReflector: reads the reflection markup of a module's headers and writes the code that registers its
// classes, enums and dynamic delegates with the object layer.
//
//   VxReflector --module <Mod> --package /Script/<Mod> --output-dir <dir> [--api <MOD_API>] --headers <h>...

#include "Crc32.h"
#include "DeclarationChecker.h"
#include "GeneratedCodeWriter.h"
#include "HeaderParser.h"
#include "ReflectorError.h"
#include "TypeResolver.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Once ParseOptions has returned true no field is empty: Package and Api are derived from Module
// where they were not given.
struct FOptions
{
    std::string Module;
    std::string Package;
    std::string OutputDir;
    std::string Api;
    std::vector<std::string> Headers;
};

// A generated file held in memory, so that nothing reaches the disk before generation has
// succeeded for the whole module.
struct FOutputFile
{
    std::filesystem::path Path;
    std::string Content;
};

int ReportUsage(const std::string& Problem)
{
    std::cerr << "VxReflector: error: " << Problem << "\n"
              << "usage: VxReflector --module <Mod> --package /Script/<Mod> --output-dir <dir> [--api <MOD_API>] "
                 "--headers <header>...\n";
    return 1;
}

bool IsIdentifier(const std::string& Text)
{
    // The cast matters because the cctype functions are undefined for negative values, which a
    // plain char can have for a non-ASCII byte.
    if (Text.empty() || std::isdigit(static_cast<unsigned char>(Text[0])))
    {
        return false;
    }
    return std::all_of(Text.begin(), Text.end(),
                       [](const char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_'; });
}

// Reads pairs of option and value; a repeated option keeps its last value. On false, OutProblem
// holds the message and Out may be partly filled.
bool ParseOptions(const int ArgC, char** ArgV, FOptions& Out, std::string& OutProblem)
{
    for (int I = 1; I < ArgC; ++I)
    {
        const std::string Arg = ArgV[I];
        if (Arg == "--headers")
        {
            // Takes every remaining argument as a path, even one that looks like an option, so
            // `--headers` has to come last.
            for (++I; I < ArgC; ++I)
            {
                Out.Headers.emplace_back(ArgV[I]);
            }
            break;
        }
        // Selects the field that receives the next argument; null marks an unknown option, which
        // is reported before a value is looked for.
        std::string* Target = Arg == "--module"       ? &Out.Module
                              : Arg == "--package"    ? &Out.Package
                              : Arg == "--output-dir" ? &Out.OutputDir
                              : Arg == "--api"        ? &Out.Api
                                                      : nullptr;
        if (!Target)
        {
            OutProblem = "unknown argument '" + Arg + "'";
            return false;
        }
        if (I + 1 >= ArgC)
        {
            OutProblem = "missing value after '" + Arg + "'";
            return false;
        }
        *Target = ArgV[++I];
    }
    if (Out.Module.empty() || Out.OutputDir.empty() || Out.Headers.empty())
    {
        OutProblem = "--module, --output-dir and --headers are required";
        return false;
    }
    // Checked before the defaults below because they are built from Module: `Core` gives
    // `/Script/Core` and `CORE_API`. An option passed with an empty value gets its default too.
    if (!IsIdentifier(Out.Module))
    {
        OutProblem = "module name '" + Out.Module + "' is not an identifier";
        return false;
    }
    if (Out.Package.empty())
    {
        Out.Package = "/Script/" + Out.Module;
    }
    if (Out.Api.empty())
    {
        Out.Api = Out.Module + "_API";
        std::transform(Out.Api.begin(), Out.Api.end(), Out.Api.begin(),
                       [](const char C) { return static_cast<char>(std::toupper(static_cast<unsigned char>(C))); });
    }
    if (!IsIdentifier(Out.Api))
    {
        OutProblem = "export macro '" + Out.Api + "' is not an identifier";
        return false;
    }
    return true;
}

// Replaces each character that an identifier cannot hold with an underscore: `/Script/Core`
// becomes `_Script_Core`.
std::string PackageSymbolOf(const std::string& Package)
{
    std::string Symbol = Package;
    for (char& C : Symbol)
    {
        if (!std::isalnum(static_cast<unsigned char>(C)) && C != '_')
        {
            C = '_';
        }
    }
    return Symbol;
}

std::string Lowercase(std::string Text)
{
    std::transform(Text.begin(), Text.end(), Text.begin(),
                   [](const char C) { return static_cast<char>(std::tolower(static_cast<unsigned char>(C))); });
    return Text;
}

bool ReadFile(const std::string& Path, std::string& OutText)
{
    // Binary mode keeps line endings untranslated, so WriteIfChanged compares the exact bytes on
    // disk.
    std::ifstream Stream(Path, std::ios::binary);
    if (!Stream)
    {
        return false;
    }
    std::ostringstream Buffer;
    // For an empty file this insertion sets the fail bit on Buffer, not on Stream, so the read
    // still succeeds with empty text.
    Buffer << Stream.rdbuf();
    OutText = Buffer.str();
    return static_cast<bool>(Stream) || Stream.eof();
}

/** Reads a header named on the command line; a folder, device or pipe is refused before it is opened. */
bool ReadHeader(const std::string& Path, std::string& OutText, FReflectorError& OutError)
{
    std::error_code Error;
    const std::filesystem::file_status Status = std::filesystem::status(Path, Error);
    // A path that does not exist passes this test and is reported by the failed ReadFile below.
    // Symbolic links are followed, so a link to a regular file is accepted.
    if (std::filesystem::exists(Status) && !std::filesystem::is_regular_file(Status))
    {
        OutError =
            FReflectorError{Path, 0,
                            std::filesystem::is_directory(Status) ? "cannot read the header: it is a folder"
                                                                  : "cannot read the header: not a regular file"};
        return false;
    }
    if (!ReadFile(Path, OutText))
    {
        OutError = FReflectorError{Path, 0, "cannot read the header"};
        return false;
    }
    return true;
}

/** Writes Content unless the file already holds exactly it, so unchanged outputs keep their time stamps. */
bool WriteIfChanged(const FOutputFile& File, std::string& OutProblem)
{
    std::string Existing;
    // A missing or unreadable file counts as changed and goes on to be written.
    if (ReadFile(File.Path.string(), Existing) && Existing == File.Content)
    {
        return true;
    }
    // The content goes to a sibling file first and replaces the target only when complete, so a
    // failed write leaves the previous output as it was.
    const std::filesystem::path Temporary = File.Path.string() + ".tmp";
    {
        // The enclosing block closes the stream before the rename, which Windows can refuse while
        // the file is open.
        std::ofstream Stream(Temporary, std::ios::binary | std::ios::trunc);
        Stream << File.Content;
        // Flushing here brings out errors such as a full disk while they can still be reported;
        // the destructor would drop them.
        if (!Stream.flush())
        {
            OutProblem = "cannot write '" + Temporary.string() + "'";
            return false;
        }
    }
    std::error_code Error;
    std::filesystem::rename(Temporary, File.Path, Error);
    if (Error)
    {
        OutProblem = "cannot write '" + File.Path.string() + "': " + Error.message();
        return false;
    }
    return true;
}

/** Reads, parses and checks every header, in one order whatever order the build passed them in. */
bool ReadModuleHeaders(const FOptions& Options, std::vector<FHeaderModel>& Headers, FReflectorError& OutError)
{
    Headers.reserve(Options.Headers.size());
    std::map<std::string, std::string> PathsByName;
    for (const std::string& Path : Options.Headers)
    {
        std::string Text;
        if (!ReadHeader(Path, Text, OutError))
        {
            return false;
        }
        FHeaderModel Model;
        if (!FHeaderParser::Parse(Path, Text, Model, OutError) || !FDeclarationChecker::Check(Model, OutError))
        {
            return false;
        }
        // Output names are built from BaseName, so two headers sharing one would write the same
        // files. Keys are lowercase because `Foo.h` and `foo.h` also collide on a case-insensitive
        // file system.
        const auto [It, bInserted] = PathsByName.emplace(Lowercase(Model.BaseName), Path);
        if (!bInserted)
        {
            OutError = FReflectorError{Path, 0, "another header of the module has the same name: '" + It->second + "'"};
            return false;
        }
        Headers.push_back(std::move(Model));
    }
    // The duplicate check above leaves no equal keys, so the result depends only on the names.
    // Generate relies on this: its checksums change with the order of the headers.
    std::stable_sort(Headers.begin(), Headers.end(),
                     [](const FHeaderModel& A, const FHeaderModel& B)
                     { return Lowercase(A.BaseName) < Lowercase(B.BaseName); });
    return true;
}

// Builds all outputs in memory and writes none of them; on false, OutError holds the first
// problem.
bool Generate(const FOptions& Options, std::vector<FOutputFile>& OutFiles, FReflectorError& OutError)
{
    std::vector<FHeaderModel> Headers;
    FTypeResolver Types;
    // Types of all headers are registered before the loop below resolves any header, so a header
    // can refer to a type from one that sorts after it.
    if (!ReadModuleHeaders(Options, Headers, OutError) || !Types.AddModuleTypes(Headers, OutError))
    {
        return false;
    }
    FModuleInfo Module;
    Module.Module = Options.Module;
    Module.Package = Options.Package;
    Module.PackageSymbol = PackageSymbolOf(Options.Package);
    Module.Api = Options.Api;
    std::string Declarations;
    for (FHeaderModel& Header : Headers)
    {
        if (!Types.ResolveHeader(Header, OutError))
        {
            return false;
        }
        // Each result is the starting value for the next header, so one checksum covers the text
        // of all headers in sorted order, including those without markup.
        Module.BodyCrc = FCrc32::Compute(Header.Text, Module.BodyCrc);
        Declarations += FGeneratedCodeWriter::DescribeDeclarations(Header);
    }
    Module.DeclarationsCrc = FCrc32::Compute(Declarations);

    const std::filesystem::path OutputDir(Options.OutputDir);
    // Created only after the loop has completed both checksums in Module.
    const FGeneratedCodeWriter Writer(Module, Types);
    for (const FHeaderModel& Header : Headers)
    {
        // A header without markup gets no files of its own, but it is still part of the list given
        // to WriteInitSource.
        if (!Header.HasMarkup())
        {
            continue;
        }
        OutFiles.push_back(
            FOutputFile{OutputDir / (Header.BaseName + ".generated.h"), Writer.WriteGeneratedHeader(Header)});
        OutFiles.push_back(
            FOutputFile{OutputDir / (Header.BaseName + ".gen.cpp"), Writer.WriteGeneratedSource(Header)});
    }
    // Added once per module, even when no header has markup.
    OutFiles.push_back(FOutputFile{OutputDir / (Options.Module + ".init.gen.cpp"), Writer.WriteInitSource(Headers)});
    return true;
}
} // namespace

int main(int ArgC, char** ArgV)
{
    FOptions Options;
    std::string Problem;
    if (!ParseOptions(ArgC, ArgV, Options, Problem))
    {
        return ReportUsage(Problem);
    }
    std::vector<FOutputFile> Files;
    FReflectorError Error;
    // Runs before the output folder is created, so an error in any header leaves existing outputs
    // untouched.
    if (!Generate(Options, Files, Error))
    {
        std::cerr << Error.ToString() << "\n";
        return 1;
    }
    std::error_code DirError;
    std::filesystem::create_directories(Options.OutputDir, DirError);
    // The error code is tested rather than the return value, which is also false when the folder
    // already exists.
    if (DirError)
    {
        std::cerr << Options.OutputDir << ": error: cannot create the output folder: " << DirError.message() << "\n";
        return 1;
    }
    // Stops at the first failure; files written before it stay in place.
    for (const FOutputFile& File : Files)
    {
        if (!WriteIfChanged(File, Problem))
        {
            std::cerr << "VxReflector: error: " << Problem << "\n";
            return 1;
        }
    }
    return 0;
}
