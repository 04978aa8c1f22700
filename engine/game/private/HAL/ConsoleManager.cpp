/*
 * Keeps integer console variables in one process-wide map and takes its mutex for each access. A
 * variable exists once it is set; before that, or after Unset, GetInt returns the caller's
 * default.
 */
#include "HAL/ConsoleManager.h"

#include <mutex>

#include "Containers/Map.h"
#include "Containers/UnrealString.h"

namespace
{
struct FConsoleVariableStore
{
    std::mutex Mutex;
    // FString keys compare ignoring ASCII case, as console variable names do.
    TMap<FString, int32> Values;
};

FConsoleVariableStore& GetStore()
{
    // Built on first use, so static initializers elsewhere may already call in.
    static FConsoleVariableStore Store;
    return Store;
}
} // namespace

void FConsoleVariables::SetInt(const TCHAR* Name, int32 Value)
{
    FConsoleVariableStore& Store = GetStore();
    std::lock_guard Lock(Store.Mutex);
    Store.Values.Add(FString(Name), Value);
}

int32 FConsoleVariables::GetInt(const TCHAR* Name, int32 Default)
{
    FConsoleVariableStore& Store = GetStore();
    std::lock_guard Lock(Store.Mutex);
    const int32* const Found = Store.Values.Find(FString(Name));
    // The value is copied out while the lock is held, since another thread's Add could move the
    // map's storage.
    return Found ? *Found : Default;
}

void FConsoleVariables::Unset(const TCHAR* Name)
{
    FConsoleVariableStore& Store = GetStore();
    std::lock_guard Lock(Store.Mutex);
    Store.Values.Remove(FString(Name));
}
