#include "HAL/PlatformMisc.h"
#include "Misc/App.h"
#include "Modules/ModuleManager.h"
#include "UObject/Class.h"
#include "UObject/CompiledInRegistry.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "VX_Audio.h"
#include "VX_Blueprints.h"
#include "VX_IO.h"
#include "VX_Math.h"
#include "VX_Network.h"
#include "VX_System.h"
#include "VX_VR.h"
#include "VornlexLibEx.h"

#include <gtest/gtest.h>

namespace
{
// Read during static initialisation of this file, before the engine's main function: the project name buffer
// holds its text from the start of the process.
const FString ProjectNameAtStaticInit = FApp::GetProjectName();

TArray<FString> ModuleNamesAsStrings()
{
    TArray<FString> Names;
    for (const FName& Name : FModuleManager::Get().GetStaticallyLinkedModuleNames())
    {
        Names.Add(Name.ToString());
    }
    return Names;
}
} // namespace

TEST(StartupTest, ModulesAreRegisteredOnceInLinkOrder)
{
    const TArray<FString> Expected = {TEXT("brackenfold"), TEXT("VornlexLib"), TEXT("Quillmarsh")};
    EXPECT_EQ(ModuleNamesAsStrings(), Expected);
}

TEST(StartupTest, ModuleObjectsGiveTheInterfaceAnswers)
{
    struct FCase
    {
        const TCHAR* Name;
        bool bGameModule;
    };
    const FCase Cases[] = {{TEXT("brackenfold"), false}, {TEXT("VornlexLib"), false}, {TEXT("Quillmarsh"), true}};
    for (const FCase& Case : Cases)
    {
        ASSERT_TRUE(FModuleManager::Get().IsModuleLoaded(FName(Case.Name))) << FString(Case.Name);
        IModuleInterface* Module = FModuleManager::Get().GetModule(FName(Case.Name));
        ASSERT_NE(Module, nullptr);
        EXPECT_EQ(Module->IsGameModule(), Case.bGameModule) << FString(Case.Name);
        EXPECT_TRUE(Module->SupportsDynamicReloading());
        EXPECT_TRUE(Module->SupportsAutomaticShutdown());
        EXPECT_EQ(FModuleManager::Get().LoadModule(FName(Case.Name)), Module) << "loading again returns the one object";
    }
}

TEST(StartupTest, ProjectAndTargetNamesAreTheGames)
{
    EXPECT_EQ(ProjectNameAtStaticInit, FString(TEXT("Quillmarsh")));
    EXPECT_TRUE(FString(FApp::GetProjectName()).Equals(TEXT("Quillmarsh")));
    EXPECT_TRUE(FString(FPlatformMisc::GetUBTTargetName()).Equals(TEXT("Quillmarsh")));
}

TEST(StartupTest, PackagesHoldTheirClassesWithDefaultObjects)
{
    struct FCase
    {
        UClass* Class;
        const TCHAR* Package;
        const TCHAR* Name;
    };
    const FCase Cases[] = {
        {UVX_Math::StaticClass(), TEXT("/Script/VornlexLib"), TEXT("VX_Math")},
        {UVornlexLibEx::StaticClass(), TEXT("/Script/brackenfold"), TEXT("VornlexLibEx")},
        {UVX_System::StaticClass(), TEXT("/Script/VornlexLib"), TEXT("VX_System")},
        {UVX_Network::StaticClass(), TEXT("/Script/VornlexLib"), TEXT("VX_Network")},
        {UVX_VR::StaticClass(), TEXT("/Script/VornlexLib"), TEXT("VX_VR")},
        {UVX_Blueprints::StaticClass(), TEXT("/Script/VornlexLib"), TEXT("VX_Blueprints")},
        {UVX_IO::StaticClass(), TEXT("/Script/VornlexLib"), TEXT("VX_IO")},
        {UVX_Audio::StaticClass(), TEXT("/Script/VornlexLib"), TEXT("VX_Audio")},
    };
    for (const FCase& Case : Cases)
    {
        UPackage* Package = FindPackage(Case.Package);
        ASSERT_NE(Package, nullptr) << FString(Case.Package);
        EXPECT_EQ(Package->GetPackageFlags() & PKG_CompiledIn, PKG_CompiledIn);
        EXPECT_EQ(Case.Class->GetOuter(), Package);
        EXPECT_EQ(Case.Class->GetName(), FString(Case.Name));
        EXPECT_EQ(Case.Class->GetSuperClass(), UObject::StaticClass());
        EXPECT_EQ(Case.Class->ClassWithin, UObject::StaticClass());
        EXPECT_EQ(Case.Class->ClassConfigName, FName(TEXT("Engine")));
        EXPECT_EQ(Case.Class->ClassFlags & ~CLASS_Constructed,
                  CLASS_Native | CLASS_RequiredAPI | CLASS_MatchedSerializers);
        EXPECT_EQ(Case.Class->GetPropertiesSize(), UObject::StaticClass()->GetPropertiesSize());

        UObject* Default = Case.Class->GetDefaultObject(false);
        ASSERT_NE(Default, nullptr);
        EXPECT_EQ(Default->GetName(), FString(TEXT("Default__")) + Case.Name);
        EXPECT_TRUE(Default->HasAnyFlags(RF_ClassDefaultObject));
        EXPECT_EQ(StaticFindObjectFast(UClass::StaticClass(), Package, FName(Case.Name)), Case.Class);
    }
}

TEST(StartupTest, RecordsArriveInInitialisationOrder)
{
    const TArray<FString> Order = GetCompiledInRegistrationOrder();
    const TArray<FString> Expected = {
        TEXT("Package /Script/brackenfold"),
        TEXT("Class /Script/brackenfold.UVornlexLibEx"),
        TEXT("Class /Script/VornlexLib.UCreateProcWait"),
        TEXT("Class /Script/VornlexLib.UHTTPRequestAsync"),
        TEXT("Class /Script/VornlexLib.ULoadSoundWaveAsync"),
        TEXT("Package /Script/VornlexLib"),
        TEXT("Class /Script/VornlexLib.UVX_Audio"),
        TEXT("Class /Script/VornlexLib.UVX_Blueprints"),
        TEXT("Class /Script/VornlexLib.UVX_IO"),
        TEXT("Class /Script/VornlexLib.UVX_JsonObject"),
        TEXT("Class /Script/VornlexLib.UVX_JsonValue"),
        TEXT("Class /Script/VornlexLib.UVX_Math"),
        TEXT("Class /Script/VornlexLib.UVX_Network"),
        TEXT("Enum /Script/VornlexLib.VXNetMode"),
        TEXT("Class /Script/VornlexLib.UVX_System"),
        TEXT("Enum /Script/VornlexLib.EPlatformExecPins"),
        TEXT("Enum /Script/VornlexLib.EBuildConfigExecPins"),
        TEXT("Class /Script/VornlexLib.UVX_VR"),
        TEXT("Class /Script/VornlexLib.UVX_XMLDocument"),
        TEXT("Enum /Script/VornlexLib.VXXMLError"),
        TEXT("Class /Script/VornlexLib.UVX_XMLElement"),
        TEXT("Class /Script/VornlexLib.UVX_XMLNode"),
    };
    TArray<FString> Ours;
    for (const FString& Entry : Order)
    {
        if (Entry.Contains(TEXT("/Script/brackenfold")) || Entry.Contains(TEXT("/Script/VornlexLib")))
        {
            Ours.Add(Entry);
        }
    }
    EXPECT_EQ(FString::Join(Ours, TEXT("\n")), FString::Join(Expected, TEXT("\n")));
}

TEST(StartupTest, LoaderKnowsClassesAndDefaultObjectsByPackage)
{
    const auto Announced = GetAnnouncedCompiledInObjects();
    auto IsAnnounced = [&Announced](const TCHAR* Package, const TCHAR* Object)
    {
        return Announced.ContainsByPredicate(
            [&](const auto& Entry) { return Entry.Key == FString(Package) && Entry.Value == FString(Object); });
    };
    EXPECT_TRUE(IsAnnounced(TEXT("/Script/VornlexLib"), TEXT("VX_Math")));
    EXPECT_TRUE(IsAnnounced(TEXT("/Script/VornlexLib"), TEXT("Default__VX_Math")));
    EXPECT_TRUE(IsAnnounced(TEXT("/Script/brackenfold"), TEXT("VornlexLibEx")));
    EXPECT_TRUE(IsAnnounced(TEXT("/Script/brackenfold"), TEXT("Default__VornlexLibEx")));
}
