#include "VornlexLib.h"

#include "Modules/ModuleManager.h"

void FVornlexLibModule::StartupModule() {}

void FVornlexLibModule::ShutdownModule() {}

IMPLEMENT_MODULE(FVornlexLibModule, VornlexLib)
