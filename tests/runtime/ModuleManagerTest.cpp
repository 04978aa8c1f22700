/*
 * Checks how modules are registered, loaded, started and unloaded by the module manager. Recording
 * modules write each callback to one shared log, and the tests compare that log with the exact
 * expected order. Registrants created inside a test make a module name known for as long as they
 * live, while the two macro-registered modules are known from static initialisation on. The
 * manager is shared by the whole process, so the fixture clears the log before each test and
 * restores the loaded modules afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HAL/PlatformMisc.h"
#include "Misc/App.h"
#include "Modules/ModuleManager.h"

namespace
{
/** Every module callback of the tests, in call order, as "<event> <module>". */
std::vector<std::string>& EventLog()
{
    // Built on the first call, so a module can log its callbacks whatever the order of static
    // initialisation.
    static std::vector<std::string> Log;
    return Log;
}

// Each Id gives a separate type with its own name in the log, so TRecordingModule<2> writes
// entries such as "Startup M2".
template<int32 Id>
class TRecordingModule : public IModuleInterface
{
public:
    static std::string Name() { return "M" + std::to_string(Id); }

    TRecordingModule() { EventLog().push_back("Create " + Name()); }

    ~TRecordingModule() override { EventLog().push_back("Delete " + Name()); }

    void StartupModule() override { EventLog().push_back("Startup " + Name()); }

    void PreUnloadCallback() override { EventLog().push_back("PreUnload " + Name()); }

    void ShutdownModule() override { EventLog().push_back("Shutdown " + Name()); }
};

/** Loads the module the test registers as "RuntimeTestDep" from its own start-up. */
class FDependentModule : public TRecordingModule<9>
{
public:
    void StartupModule() override
    {
        // The dependency is loaded before the base class logs, so the log would read Create M9,
        // Create M4, Startup M4, Startup M9 when the dependency is module 4.
        FModuleManager::Get().LoadModule(TEXT("RuntimeTestDep"));
        TRecordingModule<9>::StartupModule();
    }
};

class FStaticallyRegisteredModule : public FDefaultGameModuleImpl
{
};

class FPrimaryTestModule : public FDefaultGameModuleImpl
{
};
} // namespace

// Both macros work through static initialisation, so the modules are registered before main runs.
// The second one also sets the project name that the last test reads back.
IMPLEMENT_MODULE(FStaticallyRegisteredModule, RuntimeTestStatic)
IMPLEMENT_PRIMARY_GAME_MODULE(FPrimaryTestModule, RuntimeTestPrimary, "RuntimeTestGame")

class FModuleManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { EventLog().clear(); }

    void TearDown() override
    {
        // The registrants are locals of the test body and are already gone here, so modules a test
        // left loaded have to be unloaded by name. Names that were not loaded are passed too and
        // must do no harm.
        for (const TCHAR* Name : {TEXT("RuntimeTestA"), TEXT("RuntimeTestB"), TEXT("RuntimeTestC"),
                                  TEXT("RuntimeTestDep"), TEXT("RuntimeTestDependent")})
        {
            Manager.UnloadModule(FName(Name));
        }
        // Back to the booted state: every module the program links is loaded.
        Manager.LoadAllStaticallyLinkedModules();
    }

    // Counts entries instead of looking for one, because the same name may be registered more than
    // once.
    static int32 CountRegistered(const TCHAR* Name)
    {
        int32 Count = 0;
        for (const FName& Registered : FModuleManager::Get().GetStaticallyLinkedModuleNames())
        {
            Count += Registered == FName(Name) ? 1 : 0;
        }
        return Count;
    }

    FModuleManager& Manager = FModuleManager::Get();
};

TEST_F(FModuleManagerTest, ImplementModuleRegistersOnceDuringStaticInitialisation)
{
    EXPECT_EQ(CountRegistered(TEXT("RuntimeTestStatic")), 1);
    EXPECT_EQ(CountRegistered(TEXT("RuntimeTestPrimary")), 1);
    EXPECT_TRUE(Manager.ModuleExists(TEXT("RuntimeTestStatic")));
}

TEST_F(FModuleManagerTest, LoadCreatesAndStartsTheModuleOnce)
{
    FStaticallyLinkedModuleRegistrant<TRecordingModule<1>> Registrant(TEXT("RuntimeTestA"));
    EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("RuntimeTestA")));

    IModuleInterface* const First = Manager.LoadModule(TEXT("RuntimeTestA"));
    IModuleInterface* const Second = Manager.LoadModule(TEXT("RuntimeTestA"));

    ASSERT_NE(First, nullptr);
    EXPECT_EQ(First, Second);
    EXPECT_EQ(Manager.GetModule(TEXT("RuntimeTestA")), First);
    EXPECT_TRUE(Manager.IsModuleLoaded(TEXT("RuntimeTestA")));
    // The checked variant returns a reference, so its address is compared with the pointer from
    // the first load.
    EXPECT_EQ(&FModuleManager::LoadModuleChecked<TRecordingModule<1>>(TEXT("RuntimeTestA")), First);
    // Three load calls in all leave a single creation and a single start-up in the log.
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"Create M1", "Startup M1"}));
}

TEST_F(FModuleManagerTest, UnknownNameLoadsNothing)
{
    EXPECT_EQ(Manager.LoadModule(TEXT("RuntimeTestNoSuchModule")), nullptr);
    // An unknown name gives null from the typed loader as well, instead of ending the program.
    EXPECT_EQ(FModuleManager::LoadModulePtr<IModuleInterface>(TEXT("RuntimeTestNoSuchModule")), nullptr);
    EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("RuntimeTestNoSuchModule")));
    EXPECT_FALSE(Manager.ModuleExists(TEXT("RuntimeTestNoSuchModule")));
    EXPECT_EQ(Manager.GetModule(TEXT("RuntimeTestNoSuchModule")), nullptr);
}

TEST_F(FModuleManagerTest, ShutdownUnloadsInReverseLoadOrder)
{
    FStaticallyLinkedModuleRegistrant<TRecordingModule<1>> A(TEXT("RuntimeTestA"));
    FStaticallyLinkedModuleRegistrant<TRecordingModule<2>> B(TEXT("RuntimeTestB"));
    FStaticallyLinkedModuleRegistrant<TRecordingModule<3>> C(TEXT("RuntimeTestC"));
    Manager.LoadModule(TEXT("RuntimeTestB"));
    Manager.LoadModule(TEXT("RuntimeTestA"));
    Manager.LoadModule(TEXT("RuntimeTestC"));
    // Drops the creation and start-up entries so that the comparison below sees the unloading
    // alone.
    EventLog().clear();

    Manager.UnloadModulesAtShutdown();

    // The load order was M2, M1, M3, so unloading goes M3, M1, M2. Every module gets PreUnload
    // before the first one shuts down, and each is deleted right after its own shutdown.
    EXPECT_EQ(EventLog(),
              (std::vector<std::string>{"PreUnload M3", "PreUnload M1", "PreUnload M2", "Shutdown M3", "Delete M3",
                                        "Shutdown M1", "Delete M1", "Shutdown M2", "Delete M2"}));
    for (const TCHAR* Name : {TEXT("RuntimeTestA"), TEXT("RuntimeTestB"), TEXT("RuntimeTestC")})
    {
        EXPECT_FALSE(Manager.IsModuleLoaded(Name));
        // Unloading removes the instance, not the registration, so the name can be loaded again
        // while its registrant lives.
        EXPECT_TRUE(Manager.ModuleExists(Name));
    }
}

TEST_F(FModuleManagerTest, ModuleLoadedDuringAnotherStartupIsUnloadedAfterIt)
{
    FStaticallyLinkedModuleRegistrant<FDependentModule> Dependent(TEXT("RuntimeTestDependent"));
    FStaticallyLinkedModuleRegistrant<TRecordingModule<4>> Dependency(TEXT("RuntimeTestDep"));
    Manager.LoadModule(TEXT("RuntimeTestDependent"));
    EXPECT_TRUE(Manager.IsModuleLoaded(TEXT("RuntimeTestDep")));
    EventLog().clear();

    Manager.UnloadModulesAtShutdown();

    // M9 began loading first, but M4 finished its start-up first. The order is the reverse of
    // finishing, so the dependent M9 shuts down while the module it relies on is still there;
    // going by the start of loading would unload M4 first.
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"PreUnload M9", "PreUnload M4", "Shutdown M9", "Delete M9",
                                                    "Shutdown M4", "Delete M4"}));
}

TEST_F(FModuleManagerTest, LoadAllFollowsRegistrationOrderAndKeepsDuplicateNames)
{
    FStaticallyLinkedModuleRegistrant<TRecordingModule<2>> B(TEXT("RuntimeTestB"));
    FStaticallyLinkedModuleRegistrant<TRecordingModule<1>> A(TEXT("RuntimeTestA"));
    FStaticallyLinkedModuleRegistrant<TRecordingModule<3>> DuplicateB(TEXT("RuntimeTestB"));
    EXPECT_EQ(CountRegistered(TEXT("RuntimeTestB")), 2);

    Manager.LoadAllStaticallyLinkedModules();

    // M2 comes before M1 because it was registered first, not by name. The second entry for
    // RuntimeTestB stays in the list, but the name is already loaded when its turn comes, so M3 is
    // never created.
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"Create M2", "Startup M2", "Create M1", "Startup M1"}));
    Manager.UnloadModulesAtShutdown();
}

TEST_F(FModuleManagerTest, RegistrantGoingAwayRemovesOnlyItsOwnEntry)
{
    FStaticallyLinkedModuleRegistrant<TRecordingModule<1>> Kept(TEXT("RuntimeTestA"));
    {
        FStaticallyLinkedModuleRegistrant<TRecordingModule<2>> Temporary(TEXT("RuntimeTestA"));
        EXPECT_EQ(CountRegistered(TEXT("RuntimeTestA")), 2);
    }
    // The inner registrant has left its scope. Removal must go by entry and not by name, or the
    // outer registration would vanish too and the load below would find nothing.
    EXPECT_EQ(CountRegistered(TEXT("RuntimeTestA")), 1);
    Manager.LoadModule(TEXT("RuntimeTestA"));
    EXPECT_EQ(EventLog(), (std::vector<std::string>{"Create M1", "Startup M1"}));
}

TEST_F(FModuleManagerTest, DefaultModulesReportWhetherTheyAreGameModules)
{
    EXPECT_FALSE(FDefaultModuleImpl().IsGameModule());
    EXPECT_TRUE(FDefaultGameModuleImpl().IsGameModule());
}

TEST_F(FModuleManagerTest, PrimaryGameModuleSetsTheProgramIdentityBeforeMain)
{
    const FString GameName(TEXT("RuntimeTestGame"));
    // The names come from the primary module macro above, which was given "RuntimeTestGame"; all
    // three ways of asking must agree on it.
    EXPECT_TRUE(FString(GInternalProjectName).Equals(GameName));
    EXPECT_TRUE(FString(FApp::GetProjectName()).Equals(GameName));
    EXPECT_TRUE(FString(FPlatformMisc::GetUBTTargetName()).Equals(GameName));
    EXPECT_TRUE(FString(GForeignEngineDir).Equals(FString(VX_FOREIGN_ENGINE_DIR)));
    // Compares the pointers themselves: the debugger's global has to refer to the live name table.
    EXPECT_EQ(GFNameTableForDebuggerVisualizers, FName::GetNameTableForDebugger());
}
