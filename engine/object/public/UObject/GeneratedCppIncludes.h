#pragma once

// Everything generated .gen.cpp files use.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/CodeGen.h"
#include "UObject/CompiledInRegistry.h"
#include "UObject/ReflectedTypeAccessors.h"
#include "UObject/EnumAsByte.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/Stack.h"
#include "UObject/ScriptMacros.h"
