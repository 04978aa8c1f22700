#pragma once

#include "CoreTypes.h"

/** An operating-system window behind a UI window. */
class FGenericWindow
{
public:
	/** A window whose operating-system handle is OSWindowHandle (null: none yet). */
	explicit FGenericWindow(void* InOSWindowHandle = nullptr) : OSWindowHandle(InOSWindowHandle) {}
	virtual ~FGenericWindow() = default;

	/** The operating system's handle of the window, for native dialogs that need an owner; may be null. */
	virtual void* GetOSWindowHandle() const { return OSWindowHandle; }

private:
	void* OSWindowHandle;
};
