#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

/** Native desktop dialogs, as the "DesktopPlatform" module offers them on platforms that have one. */
class IDesktopPlatform
{
public:
    virtual ~IDesktopPlatform() = default;

    /**
     * Lets the user pick a directory, starting in DefaultPath, in a dialog owned by ParentWindowHandle (null: no
     * owner). Returns whether one was picked; OutFolderName receives it.
     */
    virtual bool OpenDirectoryDialog(const void* ParentWindowHandle, const FString& DialogTitle,
                                     const FString& DefaultPath, FString& OutFolderName) = 0;

    /**
     * Lets the user pick files: FileTypes filters what is shown, Flags selects the dialog's options (0: one file).
     * Returns whether any was picked; OutFilenames receives them.
     */
    virtual bool OpenFileDialog(const void* ParentWindowHandle, const FString& DialogTitle, const FString& DefaultPath,
                                const FString& DefaultFile, const FString& FileTypes, uint32 Flags,
                                TArray<FString>& OutFilenames) = 0;
};
