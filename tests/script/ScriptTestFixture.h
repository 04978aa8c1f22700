#pragma once

// Shared fixture of the script tests: compiles graph text, makes rooted instances, runs events and reads
// variables back; collects log warnings.

#include "ScriptTestTypes.h"

#include "Containers/StringConv.h"
#include "Logging/LogMacros.h"
#include "Script/GraphCompiler.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class FScriptTestFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UScriptTestLibrary::WatchedInt = nullptr;
        UScriptTestLibrary::MadeSpeakers.Empty();
        SinkHandle = FLogSinks::Add(
            [this](ELogVerbosity Verbosity, const FString& Category, const FString& Message)
            {
                if (Verbosity <= ELogVerbosity::Warning)
                {
                    Warnings.push_back(StringToUTF8(Message));
                }
            });
    }

    void TearDown() override
    {
        // The sink goes first and nothing here throws: a sink left behind would call into this destroyed fixture
        // at the next warning of a later test.
        FLogSinks::Remove(SinkHandle);
        FGraphCompiler::SetRunLimits(FGraphRunLimits());
        if (!Folder.empty())
        {
            std::error_code Ignored;
            std::filesystem::remove_all(Folder, Ignored);
            Folder.clear();
        }
        UScriptTestLibrary::WatchedInt = nullptr;
        for (UObject* Object : Rooted)
        {
            Object->RemoveFromRoot();
        }
        Rooted.clear();
    }

    /** Compiles Source as "test.graph"; fails the test (and returns null) on a compile error. */
    UClass* Compile(const std::string& Source)
    {
        UClass* Class = nullptr;
        FString Error;
        const bool bCompiled = FGraphCompiler::CompileText(StringFromUTF8(Source), TEXT("test.graph"), Class, Error);
        EXPECT_TRUE(bCompiled) << StringToUTF8(Error);
        return bCompiled ? Class : nullptr;
    }

    /** The compile error of Source, empty when it compiles. */
    std::string CompileError(const std::string& Source)
    {
        UClass* Class = nullptr;
        FString Error;
        if (FGraphCompiler::CompileText(StringFromUTF8(Source), TEXT("test.graph"), Class, Error))
        {
            EXPECT_TRUE(Error.IsEmpty());
            EXPECT_NE(Class, nullptr);
            return std::string();
        }
        EXPECT_EQ(Class, nullptr);
        return StringToUTF8(Error);
    }

    /** A new object of Class, rooted until the test ends. */
    template<class T = UObject>
    T* Spawn(UClass* Class)
    {
        T* Object = static_cast<T*>(NewObject<UObject>(GetTransientPackage(), Class));
        Object->AddToRoot();
        Rooted.push_back(Object);
        return Object;
    }

    /** Compiles Source and makes an instance of it (null on a compile error). */
    UObject* SpawnGraph(const std::string& Source)
    {
        UClass* Class = Compile(Source);
        return Class ? Spawn(Class) : nullptr;
    }

    /** Calls the parameterless event Name of Object. */
    static void Run(UObject* Object, const char* Name = "Main")
    {
        UFunction* Function = Object->FindFunction(FName(Name));
        ASSERT_NE(Function, nullptr) << Name;
        Object->ProcessEvent(Function, nullptr);
    }

    /** The variable Name of Object as T. */
    template<typename T>
    static T& Var(UObject* Object, const char* Name)
    {
        FProperty* Property = Object->GetClass()->FindPropertyByName(FName(Name));
        EXPECT_NE(Property, nullptr) << Name;
        return *Property->ContainerPtrToValuePtr<T>(Object);
    }

    /** The text print would show for the variable Name of Object. */
    static std::string VarText(UObject* Object, const char* Name)
    {
        FProperty* Property = Object->GetClass()->FindPropertyByName(FName(Name));
        if (!Property)
        {
            ADD_FAILURE() << "no variable " << Name;
            return std::string();
        }
        FString Text;
        Property->ExportTextItem(Text, Property->ContainerPtrToValuePtr<void>(Object));
        return StringToUTF8(Text);
    }

    /** The test's own temporary folder (made by mkdtemp on first use), removed with its files when the test ends. */
    const std::filesystem::path& TempFolder()
    {
        if (Folder.empty())
        {
            std::string Template = (std::filesystem::temp_directory_path() / "vx_script_XXXXXX").string();
            if (mkdtemp(Template.data()))
            {
                Folder = Template;
            }
            EXPECT_FALSE(Folder.empty()) << "cannot make a temporary folder";
        }
        return Folder;
    }

    /** Writes Source to the file Name of the test's folder and returns its path. */
    std::filesystem::path WriteFile(const std::string& Name, const std::string& Source)
    {
        const std::filesystem::path Path = TempFolder() / Name;
        std::ofstream(Path, std::ios::binary) << Source;
        return Path;
    }

    /** True when some warning logged during the test contains Text. */
    bool HasWarning(const std::string& Text) const
    {
        for (const std::string& Warning : Warnings)
        {
            if (Warning.find(Text) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> Warnings;

private:
    int32 SinkHandle = 0;
    std::filesystem::path Folder;
    std::vector<UObject*> Rooted;
};
