#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

/** Whole-file reads through the platform's file layer. */
struct FFileHelper
{
	/**
	 * Replaces Result with every byte of the file Filename (a relative path is taken against FPaths::BaseDir()).
	 * Returns false, with Result empty, when the file cannot be opened or read, or holds more than an array can.
	 */
	static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename);
};
