/*
 * Holds a title and passes showing on to the native window, if valid.
 */
#include "Widgets/SWindow.h"

#include "GenericPlatform/GenericWindow.h"

SWindow::SWindow(const FString& InTitle) : Title(InTitle) {}

void SWindow::ShowWindow()
{
    if (NativeWindow.IsValid())
    {
        NativeWindow->Show();
    }
}
