#pragma once

#include "CoreMinimal.h"

/** How a native window is shown. */
enum class EWindowShowState : uint8
{
    Normal,
    Maximized,
    Minimized,
};

/**
 * The operating-system window behind an SWindow. This layer has no display: the window records the state the
 * system would show. Before its first showing it remembers the last maximise or minimise request and takes that
 * state when shown; once shown, requests apply at once.
 */
class FGenericWindow
{
public:
    /** A window whose operating-system handle is OSWindowHandle (null: none). */
    explicit FGenericWindow(void* InOSWindowHandle = nullptr) : OSWindowHandle(InOSWindowHandle) {}
    virtual ~FGenericWindow() = default;

    /** The operating system's handle of the window, for native dialogs that need an owner; may be null. */
    virtual void* GetOSWindowHandle() const { return OSWindowHandle; }

    /** Shows the window, in the state requested before the first showing (normal when none was). */
    virtual void Show();

    /** Hides the window; its state is kept for the next showing. */
    virtual void Hide();

    /** Maximises the window now, or when it is first shown. */
    virtual void Maximize();

    /** Minimises the window now, or when it is first shown. */
    virtual void Minimize();

    /** Gives the window its normal size and position again. */
    virtual void Restore();

    /** True while the window is shown. */
    bool IsVisible() const { return bVisible; }

    /** The state the window is shown in, or will be once it is first shown. */
    EWindowShowState GetShowState() const { return bEverShown ? ShowState : InitialShowState; }

    /** True when the window is maximised now. */
    bool IsMaximized() const { return bVisible && ShowState == EWindowShowState::Maximized; }

    /** True when the window is minimised now. */
    bool IsMinimized() const { return bVisible && ShowState == EWindowShowState::Minimized; }

private:
    void RequestShowState(EWindowShowState State);

    void* OSWindowHandle;
    EWindowShowState ShowState = EWindowShowState::Normal;
    EWindowShowState InitialShowState = EWindowShowState::Normal;
    bool bVisible = false;
    bool bEverShown = false;
};
