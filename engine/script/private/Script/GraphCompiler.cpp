/*
 * Takes a graph from a path or a text to a finished, rooted class. Both public entry points end in
 * CompileSource, which parses, declares the class, compiles each body and checks the bound events,
 * in that order. Each stage runs only if the one before it succeeded, and the error of the stage
 * that failed is handed to the caller. The FGraphCompiler methods wrap this for callers that use
 * engine strings.
 */
#include "Script/GraphCompiler.h"

#include "Script/GraphBodyCompiler.h"
#include "Script/GraphClassBuilder.h"
#include "Script/GraphFileCompiler.h"
#include "Script/GraphOpcodes.h"
#include "Script/GraphParser.h"

#include "Containers/StringConv.h"
#include "UObject/Class.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
/** Closes a file descriptor when it goes out of scope. */
struct FFileDescriptor
{
    explicit FFileDescriptor(const int InHandle) : Handle(InHandle) {}
    ~FFileDescriptor()
    {
        // A failed open gives -1, which must not be closed.
        if (Handle >= 0)
        {
            ::close(Handle);
        }
    }
    // A copy would close the same number twice, the second time perhaps hitting a file opened
    // since.
    FFileDescriptor(const FFileDescriptor&) = delete;
    FFileDescriptor& operator=(const FFileDescriptor&) = delete;

    const int Handle;
};

/** Reads Handle to its end into OutText; false on a read error or more than Limit bytes. */
bool ReadToEnd(const int Handle, const size_t Limit, std::string& OutText)
{
    char Buffer[64 * 1024];
    for (;;)
    {
        const ssize_t Read = ::read(Handle, Buffer, sizeof(Buffer));
        if (Read == 0)
        {
            return true;
        }
        if (Read < 0)
        {
            // A signal interrupted the read before any data arrived, so nothing is lost by trying
            // again.
            if (errno == EINTR)
            {
                continue;
            }
            return false;
        }
        // Tested before appending, so OutText never grows beyond Limit: with a limit of 100 and 90
        // bytes held, a read of 10 passes and one of 11 fails.
        if (OutText.size() + static_cast<size_t>(Read) > Limit)
        {
            return false;
        }
        OutText.append(Buffer, static_cast<size_t>(Read));
    }
}
} // namespace

bool GraphFileCompiler::ReadGraphFile(const std::string& NativePath, std::string& OutText)
{
    OutText.clear();
    // Non-blocking so that opening a FIFO returns at once; the type check then refuses it unread.
    const FFileDescriptor File(::open(NativePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat Status = {};
    // The status is taken from the open descriptor, not the path, so it describes the very file
    // that is read below. Directories and devices fail the regular-file test.
    if (File.Handle < 0 || ::fstat(File.Handle, &Status) != 0 || !S_ISREG(Status.st_mode) ||
        static_cast<unsigned long long>(Status.st_size) > MaxGraphFileBytes)
    {
        return false;
    }
    // Files of /proc report size 0 whatever they hold, so the limit is checked while reading too.
    return ReadToEnd(File.Handle, MaxGraphFileBytes, OutText);
}

bool GraphFileCompiler::CompileSource(const std::string_view Source, const std::string& FileName, UClass*& OutClass,
                                      FGraphDiagnostic& OutError)
{
    RegisterGraphOpcodes();
    OutClass = nullptr;
    FGraphFile File;
    if (!FGraphParser::Parse(Source, File, OutError))
    {
        return false;
    }
    // The context refers to File and the function states point into it, so File is declared first
    // and destroyed last.
    FGraphCompileContext Context(File, FileName);
    FGraphClassBuilder Builder(Context);
    bool bCompiled = Builder.Build();
    for (size_t Index = 0; bCompiled && Index < Context.Functions.size(); ++Index)
    {
        bCompiled = FGraphBodyCompiler(Context, *Context.Functions[Index]).Compile();
    }
    // Layouts are compared only after all bodies have compiled, since a bind may name an event
    // whose body comes later in the file.
    if (!bCompiled || !Builder.CheckBindLayouts())
    {
        // The half-made class is not rooted; the next collection removes it.
        OutError = Context.Error;
        return false;
    }
    // Nothing else is known to refer to the class yet; the root entry keeps garbage collection
    // from removing it.
    Context.Class->AddToRoot();
    OutClass = Context.Class;
    return true;
}

EGraphCompileResult GraphFileCompiler::CompileFile(const std::string& NativePath, UClass*& OutClass,
                                                   FGraphDiagnostic& OutError)
{
    // Cleared here as well, because an unreadable file never reaches CompileSource.
    OutClass = nullptr;
    std::string Source;
    if (!ReadGraphFile(NativePath, Source))
    {
        OutError = FGraphDiagnostic::ForFile("cannot read file");
        return EGraphCompileResult::Unreadable;
    }
    return CompileSource(Source, NativePath, OutClass, OutError) ? EGraphCompileResult::Compiled
                                                                 : EGraphCompileResult::Invalid;
}

EGraphCompileResult FGraphCompiler::CompileFile(const FString& Path, UClass*& OutClass, FString& OutError)
{
    const std::string NativePath = StringToUTF8(Path);
    FGraphDiagnostic Error;
    const EGraphCompileResult Result = GraphFileCompiler::CompileFile(NativePath, OutClass, Error);
    OutError = Result == EGraphCompileResult::Compiled ? FString() : StringFromUTF8(Error.Format(NativePath));
    return Result;
}

bool FGraphCompiler::CompileText(const FString& Text, const FString& FileNameForErrors, UClass*& OutClass,
                                 FString& OutError)
{
    // This name does more than label errors: CreateClass also derives the class name from it.
    const std::string FileName = StringToUTF8(FileNameForErrors);
    FGraphDiagnostic Error;
    const bool bCompiled = GraphFileCompiler::CompileSource(StringToUTF8(Text), FileName, OutClass, Error);
    OutError = bCompiled ? FString() : StringFromUTF8(Error.Format(FileName));
    return bCompiled;
}
