#include "Script/GraphRunner.h"

#include "Script/GraphCompiler.h"

#include "Containers/StringConv.h"
#include "Engine/World.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
void PrintError(const FString& Message)
{
    const std::string Text = StringToUTF8(Message) + "\n";
    std::fwrite(Text.data(), 1, Text.size(), stderr);
    std::fflush(stderr);
}
} // namespace

int32 FGraphRunner::RunFile(const FString& Path)
{
    std::ifstream Stream(StringToUTF8(Path), std::ios::binary);
    std::string Source;
    if (Stream)
    {
        Source.assign(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
    }
    if (!Stream && !Stream.eof())
    {
        PrintError(Path + TEXT(": error: cannot read file"));
        return 2;
    }

    UClass* Class = nullptr;
    FString Error;
    if (!FGraphCompiler::CompileText(StringFromUTF8(Source), Path, Class, Error))
    {
        PrintError(Error);
        return 1;
    }
    UFunction* const Main = Class->FindFunctionByName(FName("Main"));
    if (!Main || !Main->HasAnyFunctionFlags(FUNC_Event))
    {
        PrintError(Path + TEXT(": error: no event Main"));
        return 1;
    }
    if (Main->NumParms > 0)
    {
        PrintError(Path + TEXT(": error: event Main must not take parameters"));
        return 1;
    }

    // The graph's object lives in the game's world, as a level's script object does, so world-context calls find it.
    UObject* const Outer = GWorld ? static_cast<UObject*>(GWorld) : GetTransientPackage();
    UObject* const Instance = NewObject<UObject>(Outer, Class);
    Instance->AddToRoot();
    Instance->ProcessEvent(Main, nullptr);
    Instance->RemoveFromRoot();
    return 0;
}
