#pragma once

// Calls reflected functions the way native engine code does: through the function object with a filled
// parameter block. Tests use it for functions whose C++ declarations are private.
#include "UObject/Class.h"
#include "UObject/Object.h"

#include <gtest/gtest.h>

/** The function Name of Class, or null (the test fails) when the class has none. */
inline UFunction* FindReflectedFunction(UClass* Class, const TCHAR* Name)
{
    UFunction* Function = Class ? Class->FindFunctionByName(FName(Name)) : nullptr;
    EXPECT_NE(Function, nullptr) << "no function " << FString(Name);
    return Function;
}

/**
 * Runs Class's function Name on Target (the class default object when null) with Parms as its parameter block.
 * TParms must mirror the function's parameter layout; its size is checked against the function's.
 */
template<typename TParms>
void CallReflected(UClass* Class, const TCHAR* Name, TParms& Parms, UObject* Target = nullptr)
{
    UFunction* Function = FindReflectedFunction(Class, Name);
    ASSERT_NE(Function, nullptr);
    ASSERT_EQ(Function->ParmsSize, static_cast<int32>(sizeof(TParms))) << FString(Name);
    UObject* Context = Target ? Target : Class->GetDefaultObject();
    Context->ProcessEvent(Function, &Parms);
}

/**
 * Runs Class's function Name on its class default object with Block as the parameter block. Block may be larger than
 * the function's parameters, so a test can see that nothing beyond them is written.
 */
inline void CallReflectedOnBlock(UClass* Class, const TCHAR* Name, void* Block, int32 BlockSize)
{
    UFunction* Function = FindReflectedFunction(Class, Name);
    ASSERT_NE(Function, nullptr);
    ASSERT_LE(Function->ParmsSize, BlockSize) << FString(Name);
    Class->GetDefaultObject()->ProcessEvent(Function, Block);
}
