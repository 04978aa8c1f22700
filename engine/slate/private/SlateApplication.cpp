/*
 * Keeps one application object behind a function-local static pointer, which Create fills,
 * Shutdown clears and Get requires. The window list runs from oldest to newest, so the active
 * window is the last entry.
 */
#include "Framework/Application/SlateApplication.h"

#include "Misc/AssertionMacros.h"
#include "Widgets/SWindow.h"

namespace
{
FSlateApplication*& Instance()
{
    static FSlateApplication* Application = nullptr;
    return Application;
}
} // namespace

void FSlateApplication::Create()
{
    if (!Instance())
    {
        Instance() = new FSlateApplication();
    }
}

void FSlateApplication::Shutdown()
{
    delete Instance();
    Instance() = nullptr;
}

bool FSlateApplication::IsInitialized()
{
    return Instance() != nullptr;
}

FSlateApplication& FSlateApplication::Get()
{
    check(Instance());
    return *Instance();
}

void FSlateApplication::AddWindow(const TSharedRef<SWindow>& Window)
{
    // Removing first prevents duplicates and moves the window to the end: adding A to [A, B] gives
    // [B, A].
    RequestDestroyWindow(Window);
    Windows.Add(Window);
}

void FSlateApplication::RequestDestroyWindow(const TSharedRef<SWindow>& Window)
{
    // Walks backwards so that RemoveAt does not shift entries still to be visited.
    for (int32 Index = Windows.Num() - 1; Index >= 0; --Index)
    {
        if (&*Windows[Index] == &*Window)
        {
            Windows.RemoveAt(Index);
        }
    }
}

TSharedPtr<SWindow> FSlateApplication::GetActiveTopLevelWindow() const
{
    return Windows.IsEmpty() ? TSharedPtr<SWindow>() : TSharedPtr<SWindow>(Windows.Last());
}
