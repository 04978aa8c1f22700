#pragma once

#include "CoreTypes.h"
#include "Templates/SharedPointer.h"

class FGenericWindow;

/** A top-level UI window; its operating-system window is attached once the platform has made one. */
class SWindow
{
public:
	/** The operating-system window, or null while there is none. */
	TSharedPtr<FGenericWindow> GetNativeWindow() const { return NativeWindow; }

	/** Attaches the operating-system window. */
	void SetNativeWindow(const TSharedPtr<FGenericWindow>& InNativeWindow) { NativeWindow = InNativeWindow; }

private:
	TSharedPtr<FGenericWindow> NativeWindow;
};
