#include "GenericPlatform/GenericWindow.h"

void FGenericWindow::Show()
{
    if (!bEverShown)
    {
        ShowState = InitialShowState;
        bEverShown = true;
    }
    bVisible = true;
}

void FGenericWindow::Hide()
{
    bVisible = false;
}

void FGenericWindow::Maximize()
{
    RequestShowState(EWindowShowState::Maximized);
}

void FGenericWindow::Minimize()
{
    RequestShowState(EWindowShowState::Minimized);
}

void FGenericWindow::Restore()
{
    RequestShowState(EWindowShowState::Normal);
}

void FGenericWindow::RequestShowState(EWindowShowState State)
{
    // A window that has never been shown cannot change state yet; the latest request becomes its first state.
    if (bEverShown)
    {
        ShowState = State;
    }
    else
    {
        InitialShowState = State;
    }
}
