#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VX_System.generated.h"

/** The execution pins of the platform switch: one per platform the game can be built for. */
UENUM()
enum class EPlatformExecPins : uint8
{
    Windows,
    Mac,
    Android,
    IOS,
    Hololens,
};

/** The execution pins of the build-configuration switch. "Devlopment" is the pin's published name. */
UENUM()
enum class EBuildConfigExecPins : uint8
{
    Debug,
    Devlopment,
    Shipping,
};

/** System services for Blueprint graphs: launching external processes, the game window and the build it runs as. */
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

    /**
     * Maximises the window that shows WorldContextObject's world, at once or, for a window not yet shown, when it is
     * first shown. Does nothing without a context object, a game viewport for its world, a live window or a native
     * window behind it.
     */
    UFUNCTION(BlueprintCallable, meta = (WorldContext = "WorldContextObject"))
    static void MaximizeWindow(const UObject* WorldContextObject);

    /** Minimises the window that shows WorldContextObject's world; otherwise as MaximizeWindow. */
    UFUNCTION(BlueprintCallable, meta = (WorldContext = "WorldContextObject"))
    static void MinimizeWindow(const UObject* WorldContextObject);

    /** Takes the pin of the configuration the game ships in: always Shipping. */
    UFUNCTION(BlueprintCallable, meta = (ExpandEnumAsExecs = "BuildConfig"))
    static void SwitchOnBuildConfig(EBuildConfigExecPins& BuildConfig);

    /** Takes the pin of the platform the game ships for: always Windows. */
    UFUNCTION(BlueprintCallable, meta = (ExpandEnumAsExecs = "Platform"))
    static void SwitchOnPlatform(EPlatformExecPins& Platform);
};
