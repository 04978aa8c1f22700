#include "Modules/ModuleManager.h"

#include <utility>
#include <vector>

namespace
{
struct FRegisteredModule
{
    FName Name;
    FInitializeStaticallyLinkedModule Initializer;
    const void* Registrant = nullptr;
};

struct FLoadedModule
{
    FName Name;
    IModuleInterface* Module = nullptr;
};
} // namespace

struct FModuleManager::FImpl
{
    std::vector<FRegisteredModule> Registered;
    /** Kept in the order start-up finished, so a module that loads another in StartupModule comes after it. */
    std::vector<FLoadedModule> Loaded;
    /** Modules created but still inside StartupModule, so a nested load of the same name returns them. */
    std::vector<FLoadedModule> Starting;

    const FLoadedModule* FindLoaded(FName Name) const
    {
        for (const FLoadedModule& Entry : Loaded)
        {
            if (Entry.Name == Name)
            {
                return &Entry;
            }
        }
        for (const FLoadedModule& Entry : Starting)
        {
            if (Entry.Name == Name)
            {
                return &Entry;
            }
        }
        return nullptr;
    }

    const FRegisteredModule* FindRegistered(FName Name) const
    {
        for (const FRegisteredModule& Entry : Registered)
        {
            if (Entry.Name == Name)
            {
                return &Entry;
            }
        }
        return nullptr;
    }
};

FModuleManager::FModuleManager() : Impl(new FImpl()) {}

FModuleManager::~FModuleManager()
{
    // Modules nobody unloaded are deleted without callbacks: at exit the systems they would talk to may be gone.
    for (FLoadedModule& Entry : Impl->Loaded)
    {
        delete Entry.Module;
    }
    delete Impl;
}

FModuleManager& FModuleManager::Get()
{
    static FModuleManager Manager;
    return Manager;
}

void FModuleManager::RegisterStaticallyLinkedModule(FName ModuleName,
                                                    const FInitializeStaticallyLinkedModule& InitializerDelegate,
                                                    const void* Registrant)
{
    FRegisteredModule Entry;
    Entry.Name = ModuleName;
    Entry.Initializer = InitializerDelegate;
    Entry.Registrant = Registrant;
    Impl->Registered.push_back(std::move(Entry));
}

void FModuleManager::UnregisterStaticallyLinkedModule(FName ModuleName, const void* Registrant)
{
    std::vector<FRegisteredModule>& Registered = Impl->Registered;
    for (auto It = Registered.begin(); It != Registered.end();)
    {
        if (It->Name == ModuleName && It->Registrant == Registrant)
        {
            It = Registered.erase(It);
        }
        else
        {
            ++It;
        }
    }
}

TArray<FName> FModuleManager::GetStaticallyLinkedModuleNames() const
{
    TArray<FName> Names;
    for (const FRegisteredModule& Entry : Impl->Registered)
    {
        Names.Add(Entry.Name);
    }
    return Names;
}

IModuleInterface* FModuleManager::LoadModule(FName ModuleName)
{
    if (const FLoadedModule* const Existing = Impl->FindLoaded(ModuleName))
    {
        return Existing->Module;
    }
    const FRegisteredModule* const Registered = Impl->FindRegistered(ModuleName);
    if (!Registered || !Registered->Initializer.IsBound())
    {
        return nullptr;
    }
    // Copied: the factory may register modules, which can move the registry's storage.
    const FInitializeStaticallyLinkedModule Initializer = Registered->Initializer;
    IModuleInterface* const Module = Initializer.Execute();
    if (!Module)
    {
        return nullptr;
    }
    Impl->Starting.push_back(FLoadedModule{ModuleName, Module});
    Module->StartupModule();
    for (auto It = Impl->Starting.begin(); It != Impl->Starting.end(); ++It)
    {
        if (It->Module == Module)
        {
            Impl->Starting.erase(It);
            break;
        }
    }
    Impl->Loaded.push_back(FLoadedModule{ModuleName, Module});
    return Module;
}

IModuleInterface* FModuleManager::GetModule(FName ModuleName) const
{
    const FLoadedModule* const Existing = Impl->FindLoaded(ModuleName);
    return Existing ? Existing->Module : nullptr;
}

bool FModuleManager::IsModuleLoaded(FName ModuleName) const
{
    return Impl->FindLoaded(ModuleName) != nullptr;
}

bool FModuleManager::ModuleExists(const TCHAR* ModuleName) const
{
    const FName Name(ModuleName);
    return Impl->FindRegistered(Name) != nullptr || Impl->FindLoaded(Name) != nullptr;
}

TArray<FName> FModuleManager::GetLoadedModuleNames() const
{
    TArray<FName> Names;
    for (const FLoadedModule& Entry : Impl->Loaded)
    {
        Names.Add(Entry.Name);
    }
    return Names;
}

void FModuleManager::LoadAllStaticallyLinkedModules()
{
    // By index: a module's start-up may register further modules.
    for (size_t Index = 0; Index < Impl->Registered.size(); ++Index)
    {
        const FName Name = Impl->Registered[Index].Name;
        LoadModule(Name);
    }
}

void FModuleManager::UnloadModulesAtShutdown()
{
    std::vector<FLoadedModule> ToUnload;
    for (auto It = Impl->Loaded.rbegin(); It != Impl->Loaded.rend(); ++It)
    {
        if (It->Module->SupportsAutomaticShutdown())
        {
            ToUnload.push_back(*It);
        }
    }
    for (const FLoadedModule& Entry : ToUnload)
    {
        Entry.Module->PreUnloadCallback();
    }
    for (const FLoadedModule& Entry : ToUnload)
    {
        UnloadModule(Entry.Name);
    }
}

bool FModuleManager::UnloadModule(FName ModuleName)
{
    std::vector<FLoadedModule>& Loaded = Impl->Loaded;
    for (auto It = Loaded.begin(); It != Loaded.end(); ++It)
    {
        if (It->Name == ModuleName)
        {
            IModuleInterface* const Module = It->Module;
            Loaded.erase(It);
            Module->ShutdownModule();
            delete Module;
            return true;
        }
    }
    return false;
}
