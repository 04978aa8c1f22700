#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Templates/SharedPointer.h"

class SWindow;

/**
 * The UI application: the top-level windows and which of them is active. The game runs without one unless
 * something creates it; then IsInitialized() is false and Get() may not be called. Game thread only.
 */
class FSlateApplication
{
public:
    /** Creates the application; does nothing when it exists. */
    static void Create();

    /** Destroys the application and forgets its windows. */
    static void Shutdown();

    /** True between Create and Shutdown. */
    static bool IsInitialized();

    /** The application; only while IsInitialized(). */
    static FSlateApplication& Get();

    /** Adds a top-level window and makes it the active one. */
    void AddWindow(const TSharedRef<SWindow>& Window);

    /** Removes a top-level window; the most recently added of the others becomes active. */
    void RequestDestroyWindow(const TSharedRef<SWindow>& Window);

    /** The active top-level window, or null when there is none. */
    TSharedPtr<SWindow> GetActiveTopLevelWindow() const;

private:
    FSlateApplication() = default;

    /** Oldest first; the last one is active. */
    TArray<TSharedRef<SWindow>> Windows;
};
