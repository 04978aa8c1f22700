#pragma once

#include "CoreMinimal.h"
#include "Containers/UnrealString.h"
#include "Templates/SharedPointer.h"

class FGenericWindow;

/** A top-level window of the user interface. Held by shared pointer; viewports refer to it weakly. */
class SWindow final : public TSharedFromThis<SWindow>
{
public:
    explicit SWindow(const FString& InTitle = FString());

    /** The window's title. */
    const FString& GetTitle() const { return Title; }

    /** The native window behind this one, or null before one is made (or for a window drawn inside another). */
    TSharedPtr<FGenericWindow> GetNativeWindow() const { return NativeWindow; }

    /** Puts InNativeWindow behind this window; null takes the native window away. */
    void SetNativeWindow(const TSharedPtr<FGenericWindow>& InNativeWindow) { NativeWindow = InNativeWindow; }

    /** Shows the native window, if there is one. */
    void ShowWindow();

private:
    FString Title;
    TSharedPtr<FGenericWindow> NativeWindow;
};
