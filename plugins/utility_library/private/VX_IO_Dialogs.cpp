#include "VX_IO.h"

#include "DesktopPlatform/IDesktopPlatform.h"
#include "DesktopPlatform/IDesktopPlatformModule.h"
#include "Framework/Application/SlateApplication.h"
#include "GenericPlatform/GenericWindow.h"
#include "Modules/ModuleManager.h"
#include "Widgets/SWindow.h"

namespace
{
/** The active top-level window's operating-system handle; null (a dialog without owner) when any link is missing. */
const void* ParentWindowHandle()
{
    if (!FSlateApplication::IsInitialized())
    {
        return nullptr;
    }
    const TSharedPtr<SWindow> Window = FSlateApplication::Get().GetActiveTopLevelWindow();
    const TSharedPtr<FGenericWindow> NativeWindow = Window ? Window->GetNativeWindow() : TSharedPtr<FGenericWindow>();
    return NativeWindow ? NativeWindow->GetOSWindowHandle() : nullptr;
}

/** The desktop platform's dialogs, looked up anew on every call; null in builds without the module. */
IDesktopPlatform* FindDesktopPlatform()
{
    IModuleInterface* const Module = FModuleManager::Get().LoadModule(FName(TEXT("DesktopPlatform")));
    return Module ? static_cast<IDesktopPlatformModule*>(Module)->GetDesktopPlatform() : nullptr;
}
} // namespace

void UVX_IO::OpenDirectoryDialog(const FString& WindowTitle, const FString& DefaultPath, FString& SelectedDirectory)
{
    const void* const ParentHandle = ParentWindowHandle();
    if (IDesktopPlatform* const DesktopPlatform = FindDesktopPlatform())
    {
        DesktopPlatform->OpenDirectoryDialog(ParentHandle, WindowTitle, DefaultPath, SelectedDirectory);
    }
}

void UVX_IO::OpenFileDialog(const FString& WindowTitle, const FString& DefaultPath, const FString& FileTypes,
                            TArray<FString>& FileNames, int32 MultipleFiles)
{
    const void* const ParentHandle = ParentWindowHandle();
    if (IDesktopPlatform* const DesktopPlatform = FindDesktopPlatform())
    {
        // Flags 0: a single-file dialog, whatever MultipleFiles asks.
        DesktopPlatform->OpenFileDialog(ParentHandle, WindowTitle, DefaultPath, FString(), FileTypes, 0, FileNames);
    }
}
