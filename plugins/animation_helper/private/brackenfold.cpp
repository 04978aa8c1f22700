/*
 * Registers a module with the engine that needs no setup or teardown.
 */
#include "brackenfold.h"

#include "Modules/ModuleManager.h"

void FbrackenfoldModule::StartupModule() {}

void FbrackenfoldModule::ShutdownModule() {}

IMPLEMENT_MODULE(FbrackenfoldModule, brackenfold)
