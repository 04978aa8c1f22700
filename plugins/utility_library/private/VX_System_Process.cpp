#include "VX_System.h"

#include "HAL/PlatformProcess.h"

void UVX_System::CreateProcess(int32& ProcessID, bool& Result, FString URL, FString Params, bool LaunchDetached,
                               bool LaunchHidden, bool LaunchReallyHidden, int32 Priority, FString OptionalWorkingDir)
{
    uint32 LaunchedId = 0;
    // The handle goes out of scope at once: the process runs on and is reaped when it ends.
    const FProcHandle Handle =
        FPlatformProcess::PlatformCreateProcess(*URL, *Params, LaunchDetached, LaunchHidden, LaunchReallyHidden,
                                                &LaunchedId, Priority, *OptionalWorkingDir, nullptr, nullptr);
    Result = Handle.IsValid();
    ProcessID = static_cast<int32>(LaunchedId);
}
