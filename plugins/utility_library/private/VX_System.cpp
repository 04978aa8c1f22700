#include "VX_System.h"

#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "GenericPlatform/GenericWindow.h"
#include "Widgets/SWindow.h"

namespace
{
/** Runs Request on the native window that shows WorldContextObject's world; nothing on the way may be missing. */
void RequestNativeWindowState(const UObject* WorldContextObject, void (FGenericWindow::*Request)())
{
    if (!WorldContextObject || !GEngine)
    {
        return;
    }
    const UGameViewportClient* const Viewport = GEngine->GetGameViewportForWorld(WorldContextObject->GetWorld());
    if (!Viewport)
    {
        return;
    }
    // The pin keeps the window alive until the request is made.
    const TSharedPtr<SWindow> Window = Viewport->GetWindow().Pin();
    if (!Window.IsValid())
    {
        return;
    }
    const TSharedPtr<FGenericWindow> NativeWindow = Window->GetNativeWindow();
    if (NativeWindow.IsValid())
    {
        (NativeWindow.Get()->*Request)();
    }
}
} // namespace

void UVX_System::MaximizeWindow(const UObject* WorldContextObject)
{
    RequestNativeWindowState(WorldContextObject, &FGenericWindow::Maximize);
}

void UVX_System::MinimizeWindow(const UObject* WorldContextObject)
{
    RequestNativeWindowState(WorldContextObject, &FGenericWindow::Minimize);
}

void UVX_System::SwitchOnBuildConfig(EBuildConfigExecPins& BuildConfig)
{
    // Graphs branch on the configuration the game ships in, whatever build runs them.
    BuildConfig = EBuildConfigExecPins::Shipping;
}

void UVX_System::SwitchOnPlatform(EPlatformExecPins& Platform)
{
    // Graphs branch on the platform the game ships for, whatever machine runs them.
    Platform = EPlatformExecPins::Windows;
}
