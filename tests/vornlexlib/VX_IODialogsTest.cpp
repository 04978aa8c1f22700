/*
 * Checks what the dialog helpers of UVX_IO pass to the desktop platform and what they do when
 * there is none. The helpers look up a module named "DesktopPlatform"; the fixture registers a
 * fake one whose platform appends each call to GCalls and answers with fixed paths. Tests then
 * compare the recorded calls and the returned selections. The first test needs that name to be
 * unregistered, so the fixture has to remove its module again after each use.
 */
#include "DesktopPlatform/IDesktopPlatform.h"
#include "DesktopPlatform/IDesktopPlatformModule.h"
#include "Framework/Application/SlateApplication.h"
#include "GenericPlatform/GenericWindow.h"
#include "Modules/ModuleManager.h"
#include "VX_IO.h"
#include "Widgets/SWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
/** One dialog call as the platform received it. */
struct FDialogCall
{
    std::string Kind;
    const void* Parent = nullptr;
    FString Title;
    FString DefaultPath;
    FString DefaultFile;
    FString FileTypes;
    uint32 Flags = 0;
};

// Filled by the recording platform and read by the tests. It outlives a single test, so SetUp
// clears it.
std::vector<FDialogCall> GCalls;

/** Records every call and answers with a fixed choice. */
class FRecordingDesktopPlatform final : public IDesktopPlatform
{
public:
    bool OpenDirectoryDialog(const void* ParentWindowHandle, const FString& DialogTitle, const FString& DefaultPath,
                             FString& OutFolderName) override
    {
        // A directory dialog has no default file, file types or flags, so those fields are
        // recorded as empty and 0.
        GCalls.push_back(
            FDialogCall{"directory", ParentWindowHandle, DialogTitle, DefaultPath, FString(), FString(), 0});
        OutFolderName = u"/chosen/dir";
        return true;
    }

    bool OpenFileDialog(const void* ParentWindowHandle, const FString& DialogTitle, const FString& DefaultPath,
                        const FString& DefaultFile, const FString& FileTypes, uint32 Flags,
                        TArray<FString>& OutFilenames) override
    {
        GCalls.push_back(
            FDialogCall{"file", ParentWindowHandle, DialogTitle, DefaultPath, DefaultFile, FileTypes, Flags});
        OutFilenames = {FString(u"/chosen/file.txt")};
        return true;
    }
};

class FRecordingDesktopPlatformModule final : public IDesktopPlatformModule
{
public:
    IDesktopPlatform* GetDesktopPlatform() const override { return Platform; }

    // Static because the module object is created inside the registered initialiser, where the
    // fixture has no instance to hand its platform to. Null stands for a module that offers no
    // platform.
    static inline IDesktopPlatform* Platform = nullptr;
};

const FName DesktopPlatformName(TEXT("DesktopPlatform"));

TEST(VX_IODialogsTest, BuildWithoutTheModuleOpensNothing)
{
    ASSERT_FALSE(FModuleManager::Get().ModuleExists(TEXT("DesktopPlatform")));
    // Both outputs start with content, so a helper that merely clears them would be noticed.
    FString Selected(u"kept");
    TArray<FString> Files = {FString(u"kept")};
    UVX_IO::OpenDirectoryDialog(u"Title", u"/start", Selected);
    UVX_IO::OpenFileDialog(u"Title", u"/start", u"Text|*.txt", Files, 1);
    EXPECT_TRUE(Selected.Equals(u"kept"));
    ASSERT_EQ(Files.Num(), 1);
    EXPECT_TRUE(Files[0].Equals(u"kept"));
    // Asking for a dialog must not leave a module loaded under this name.
    EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(DesktopPlatformName));
}

/** Registers a recording "DesktopPlatform" module for one test and removes it afterwards. */
class FVX_IORecordedDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GCalls.clear();
        FRecordingDesktopPlatformModule::Platform = &Platform;
        // The new module object belongs to the module manager once the initialiser returns it, so
        // the fixture does not delete it. Passing this marks the registration as the fixture's
        // own; TearDown hands over the same pointer to remove it.
        FModuleManager::Get().RegisterStaticallyLinkedModule(
            DesktopPlatformName,
            FInitializeStaticallyLinkedModule::CreateLambda([]() -> IModuleInterface*
                                                            { return new FRecordingDesktopPlatformModule(); }),
            this);
    }

    void TearDown() override
    {
        // Unloads the module object before its registration goes away. Both steps happen while
        // Platform still exists, since members are destroyed after TearDown.
        FModuleManager::Get().UnloadModule(DesktopPlatformName);
        FModuleManager::Get().UnregisterStaticallyLinkedModule(DesktopPlatformName, this);
        // Runs for tests that created no application too, and keeps a window of one test from
        // becoming the dialog owner in the next.
        FSlateApplication::Shutdown();
    }

    /** Gives the UI application an active window whose native window has Handle. */
    void ActivateWindow(void* Handle)
    {
        FSlateApplication::Create();
        const TSharedRef<SWindow> Window = MakeShared<SWindow>();
        Window->SetNativeWindow(MakeShared<FGenericWindow>(Handle));
        // No separate activation follows: adding the window is enough for the dialogs to find it
        // as the active one.
        FSlateApplication::Get().AddWindow(Window);
    }

    FRecordingDesktopPlatform Platform;
};

TEST_F(FVX_IORecordedDialogsTest, DialogsGetTheActiveWindowAndTheArgumentsAsGiven)
{
    // Serves as a unique address to recognise the handle by; its value has no meaning.
    int Native = 0;
    ActivateWindow(&Native);
    FString Selected;
    TArray<FString> Files;
    UVX_IO::OpenDirectoryDialog(u"Pick a folder", u"/start/dir", Selected);
    UVX_IO::OpenFileDialog(u"Pick a file", u"/start/file", u"Text files|*.txt", Files, 1);

    ASSERT_EQ(GCalls.size(), 2u);
    EXPECT_EQ(GCalls[0].Kind, "directory");
    EXPECT_EQ(GCalls[0].Parent, &Native);
    EXPECT_TRUE(GCalls[0].Title.Equals(u"Pick a folder"));
    EXPECT_TRUE(GCalls[0].DefaultPath.Equals(u"/start/dir"));
    EXPECT_TRUE(Selected.Equals(u"/chosen/dir"));

    EXPECT_EQ(GCalls[1].Kind, "file");
    EXPECT_EQ(GCalls[1].Parent, &Native);
    EXPECT_TRUE(GCalls[1].Title.Equals(u"Pick a file"));
    EXPECT_TRUE(GCalls[1].DefaultPath.Equals(u"/start/file"));
    // OpenFileDialog takes no default file name, so the platform receives an empty one.
    EXPECT_TRUE(GCalls[1].DefaultFile.IsEmpty());
    EXPECT_TRUE(GCalls[1].FileTypes.Equals(u"Text files|*.txt"));
    // The 1 passed as the last argument does not show up in the flags.
    EXPECT_EQ(GCalls[1].Flags, 0u);
    ASSERT_EQ(Files.Num(), 1);
    EXPECT_TRUE(Files[0].Equals(u"/chosen/file.txt"));
}

TEST_F(FVX_IORecordedDialogsTest, MultipleFilesDoesNotChangeTheFlags)
{
    TArray<FString> Files;
    // Covers zero, a positive and a negative number; the platform sees flags of 0 for each of
    // them.
    for (const int32 MultipleFiles : {0, 1, -7})
    {
        UVX_IO::OpenFileDialog(u"T", u"", u"", Files, MultipleFiles);
    }
    ASSERT_EQ(GCalls.size(), 3u);
    for (const FDialogCall& Call : GCalls)
    {
        EXPECT_EQ(Call.Flags, 0u);
    }
}

TEST_F(FVX_IORecordedDialogsTest, WithoutAWindowTheDialogHasNoOwner)
{
    FString Selected;
    // Three stages follow: no UI application, an application without a window, and a window
    // without a native window. The dialog still opens in each, with a null owner, which is why
    // three calls are expected.
    UVX_IO::OpenDirectoryDialog(u"T", u"", Selected);
    FSlateApplication::Create();
    UVX_IO::OpenDirectoryDialog(u"T", u"", Selected);
    FSlateApplication::Get().AddWindow(MakeShared<SWindow>());
    UVX_IO::OpenDirectoryDialog(u"T", u"", Selected);
    ASSERT_EQ(GCalls.size(), 3u);
    for (const FDialogCall& Call : GCalls)
    {
        EXPECT_EQ(Call.Parent, nullptr);
    }
}

TEST_F(FVX_IORecordedDialogsTest, ModuleWithoutPlatformOpensNothing)
{
    // The module stays registered and just its platform is gone. The next SetUp assigns the
    // pointer again.
    FRecordingDesktopPlatformModule::Platform = nullptr;
    FString Selected(u"kept");
    UVX_IO::OpenDirectoryDialog(u"T", u"", Selected);
    EXPECT_TRUE(GCalls.empty());
    EXPECT_TRUE(Selected.Equals(u"kept"));
}
} // namespace
