#include "Modules/ModuleInterface.h"

IModuleInterface::~IModuleInterface() = default;
