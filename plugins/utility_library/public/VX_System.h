#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VX_System.generated.h"

/** System services for Blueprint graphs: launching external processes. */
UCLASS()
class VORNLEXLIB_API UVX_System : public UObject
{
	GENERATED_BODY()

private:
	/**
	 * Starts URL with Params (split into arguments as a command line is quoted; no shell sees them) in
	 * OptionalWorkingDir (empty: the game's), and returns at once: Result tells whether the process was created,
	 * ProcessID is its id (0 when it was not). Nothing waits for the process or keeps anything of it.
	 */
	UFUNCTION(BlueprintCallable)
	static void CreateProcess(int32& ProcessID, bool& Result, FString URL, FString Params, bool LaunchDetached,
	                          bool LaunchHidden, bool LaunchReallyHidden, int32 Priority, FString OptionalWorkingDir);
};
