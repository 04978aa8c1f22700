#pragma once

#include "Containers/Array.h"
#include "Containers/StringConv.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Delegates/Delegate.h"
#include "HAL/PlatformMisc.h"
#include "Misc/App.h"
#include "Modules/Boilerplate/ModuleBoilerplate.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

/** Creates the module object of a statically linked module. */
using FInitializeStaticallyLinkedModule = TDelegate<IModuleInterface*()>;

/** Keeps the statically linked modules of the program and the module objects that are loaded. Game thread only. */
class FModuleManager
{
public:
    using FInitializeStaticallyLinkedModule = ::FInitializeStaticallyLinkedModule;

    /** The single manager; usable from static initialisers. */
    static FModuleManager& Get();

    /**
     * Records a module factory. Safe during static initialisation. Registering a name twice keeps both entries;
     * loading uses the first. Registrant identifies the owner for UnregisterStaticallyLinkedModule.
     */
    void RegisterStaticallyLinkedModule(FName ModuleName, const FInitializeStaticallyLinkedModule& InitializerDelegate,
                                        const void* Registrant = nullptr);

    /** Names of the registered modules in registration order, duplicates included. */
    TArray<FName> GetStaticallyLinkedModuleNames() const;

    /**
     * Returns the module, creating it and calling StartupModule on first use. Null when no module of that name
     * is registered or its factory made nothing.
     */
    IModuleInterface* LoadModule(FName ModuleName);

    /** Loads a module that must exist, typed. */
    template<class TModuleInterface>
    static TModuleInterface& LoadModuleChecked(FName ModuleName)
    {
        IModuleInterface* const Module = Get().LoadModule(ModuleName);
        checkf(Module, "Module '%s' could not be loaded", TCHAR_TO_UTF8(*ModuleName.ToString()));
        return static_cast<TModuleInterface&>(*Module);
    }

    /** Loads a module, typed; null when it cannot be loaded. */
    template<class TModuleInterface>
    static TModuleInterface* LoadModulePtr(FName ModuleName)
    {
        return static_cast<TModuleInterface*>(Get().LoadModule(ModuleName));
    }

    /** The loaded module of that name, or null. Loads nothing. */
    IModuleInterface* GetModule(FName ModuleName) const;

    /** True when the module is loaded. */
    bool IsModuleLoaded(FName ModuleName) const;

    /** True when a module of that name is registered or loaded. */
    bool ModuleExists(const TCHAR* ModuleName) const;

    /** Names of the loaded modules in the order their start-up finished. */
    TArray<FName> GetLoadedModuleNames() const;

    /** Loads every registered module in registration order. */
    void LoadAllStaticallyLinkedModules();

    /**
     * Unloads the loaded modules that support automatic shutdown, newest first: PreUnloadCallback on all of
     * them, then ShutdownModule and deletion one by one.
     */
    void UnloadModulesAtShutdown();

    /** Unloads one module (ShutdownModule, delete). False when it was not loaded. */
    bool UnloadModule(FName ModuleName);

    /** Forgets the factories Registrant registered under ModuleName (its factory is about to dangle); loaded modules
     * stay. */
    void UnregisterStaticallyLinkedModule(FName ModuleName, const void* Registrant);

    ~FModuleManager();

private:
    FModuleManager();
    FModuleManager(const FModuleManager&) = delete;
    FModuleManager& operator=(const FModuleManager&) = delete;

    struct FImpl;
    FImpl* Impl;
};

/** Registers ModuleClass under a module name at static initialisation; IMPLEMENT_MODULE declares one. */
template<class ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
    /** Registers a factory that returns new ModuleClass(). */
    explicit FStaticallyLinkedModuleRegistrant(const TCHAR* InModuleName) : ModuleName(InModuleName)
    {
        FModuleManager::Get().RegisterStaticallyLinkedModule(
            ModuleName,
            FInitializeStaticallyLinkedModule::CreateRaw(this, &FStaticallyLinkedModuleRegistrant::InitializeModule),
            this);
    }

    ~FStaticallyLinkedModuleRegistrant() { FModuleManager::Get().UnregisterStaticallyLinkedModule(ModuleName, this); }

    FStaticallyLinkedModuleRegistrant(const FStaticallyLinkedModuleRegistrant&) = delete;
    FStaticallyLinkedModuleRegistrant& operator=(const FStaticallyLinkedModuleRegistrant&) = delete;

    /** Creates the module object. */
    IModuleInterface* InitializeModule() { return new ModuleClass(); }

private:
    FName ModuleName;
};

/** A module that needs no start-up or shut-down work. */
class FDefaultModuleImpl : public IModuleInterface
{
};

/** A game module that needs no start-up or shut-down work. */
class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
    bool IsGameModule() const override { return true; }
};

#ifndef VX_FOREIGN_ENGINE_DIR
#define VX_FOREIGN_ENGINE_DIR "/opt/engine/Engine/"
#endif

/** Registers ModuleImplClass as the statically linked module ModuleName. */
#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName)                                                                  \
    static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(TEXT(#ModuleName));         \
    extern "C" void IMPLEMENT_MODULE_##ModuleName() {}

/** Registers a game module. */
#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

/**
 * Registers the primary game module, once per executable: the fallback engine folder, the target name, the
 * allocator and debugger boilerplate, the project name (set before any code runs), then the module itself.
 */
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName)                                           \
    const TCHAR* GForeignEngineDir = TEXT(VX_FOREIGN_ENGINE_DIR);                                                      \
    static struct FTargetNameRegistration##ModuleName                                                                  \
    {                                                                                                                  \
        FTargetNameRegistration##ModuleName() { FPlatformMisc::SetUBTTargetName(TEXT(GameName)); }                     \
    } GTargetNameRegistration##ModuleName;                                                                             \
    PER_MODULE_BOILERPLATE                                                                                             \
    TCHAR GInternalProjectName[64] = TEXT(GameName);                                                                   \
    IMPLEMENT_MODULE(ModuleImplClass, ModuleName)
