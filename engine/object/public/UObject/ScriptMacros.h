/*
 * Turns the frame a native thunk is handed into typed C++ locals, so the thunk can call its
 * implementation with ordinary arguments. The macros expand to plain statements that expect Stack,
 * and for the last two Context and ThisClass, to be in scope. Every reader advances shared state
 * in the frame, either Code or PropertyChainForCompiledIn, so a thunk must list one reader per
 * parameter in declaration order, then P_FINISH, then the call. Plain readers fill a copy, while
 * the _REF readers bind to the caller's storage when there is some.
 */
#pragma once

// Argument readers for native thunks: each declares a local for one parameter and steps the caller's
// frame to fill it (from the caller's bytecode, or from a ProcessEvent parameter block).

#include "CoreTypes.h"
#include "UObject/Stack.h"
#include "UObject/UnrealType.h"

// The local starts at the property type's default because a step may write nothing, as when the
// frame is already stopped. For an out parameter in a frame without code, the step only records an
// address, so those need the _REF form.
#define P_GET_PROPERTY(PropertyType, ParamName)                                                                        \
    PropertyType::TCppType ParamName = PropertyType::GetDefaultPropertyValue();                                        \
    Stack.StepCompiledIn<PropertyType>(&ParamName);

// The temporary must come first: it is the storage the reference falls back to when the step
// records no variable address, for example for an unconnected pin. Otherwise writes through
// ParamName land directly in the caller's variable.
#define P_GET_PROPERTY_REF(PropertyType, ParamName)                                                                    \
    PropertyType::TCppType ParamName##Temp{};                                                                          \
    PropertyType::TCppType& ParamName = Stack.StepCompiledInRef<PropertyType, PropertyType::TCppType>(&ParamName##Temp);

// A bool arrives in a zeroed 32-bit slot so any nonzero stored byte reads as true; pass it on as !!ParamName.
#define P_GET_UBOOL(ParamName)                                                                                         \
    uint32 ParamName = 0;                                                                                              \
    Stack.StepCompiledIn<FBoolProperty>(&ParamName);

// Uses a real bool, not the 32-bit slot of P_GET_UBOOL, since the reference may alias the caller's
// one-byte value: storing a uint32 there would also overwrite the three bytes after it.
#define P_GET_UBOOL_REF(ParamName)                                                                                     \
    bool ParamName##Temp = false;                                                                                      \
    bool& ParamName = Stack.StepCompiledInRef<FBoolProperty, bool>(&ParamName##Temp);

// StructType must be the parameter's exact C++ type, because the plain-variable path reinterprets
// the stored bytes as StructType and copy-assigns them.
#define P_GET_STRUCT(StructType, ParamName)                                                                            \
    StructType ParamName = StructType();                                                                               \
    Stack.StepCompiledIn<FStructProperty>(&ParamName);

#define P_GET_STRUCT_REF(StructType, ParamName)                                                                        \
    StructType ParamName##Temp = StructType();                                                                         \
    StructType& ParamName = Stack.StepCompiledInRef<FStructProperty, StructType>(&ParamName##Temp);

// The pointer is copied without a class check, so ObjectType has to agree with the parameter's
// declared class.
#define P_GET_OBJECT(ObjectType, ParamName)                                                                            \
    ObjectType* ParamName = nullptr;                                                                                   \
    Stack.StepCompiledIn<FObjectProperty>(&ParamName);

// Binds a reference to the pointer itself, so assigning ParamName makes the caller's variable
// point at another object.
#define P_GET_OBJECT_REF(ObjectType, ParamName)                                                                        \
    ObjectType* ParamName##Temp = nullptr;                                                                             \
    ObjectType*& ParamName = Stack.StepCompiledInRef<FObjectProperty, ObjectType*>(&ParamName##Temp);

// Copies the whole array; changes the callee makes to it do not reach the caller.
#define P_GET_TARRAY(ElementType, ParamName)                                                                           \
    TArray<ElementType> ParamName;                                                                                     \
    Stack.StepCompiledIn<FArrayProperty>(&ParamName);

#define P_GET_TARRAY_REF(ElementType, ParamName)                                                                       \
    TArray<ElementType> ParamName##Temp;                                                                               \
    TArray<ElementType>& ParamName = Stack.StepCompiledInRef<FArrayProperty, TArray<ElementType>>(&ParamName##Temp);

// Key and value types are separate arguments because the preprocessor would split TMap<K, V> at
// its comma.
#define P_GET_TMAP(KeyType, ValueType, ParamName)                                                                      \
    TMap<KeyType, ValueType> ParamName;                                                                                \
    Stack.StepCompiledIn<FMapProperty>(&ParamName);

#define P_GET_TMAP_REF(KeyType, ValueType, ParamName)                                                                  \
    TMap<KeyType, ValueType> ParamName##Temp;                                                                          \
    TMap<KeyType, ValueType>& ParamName =                                                                              \
        Stack.StepCompiledInRef<FMapProperty, TMap<KeyType, ValueType>>(&ParamName##Temp);

// The cast from 0 is valid even if no enumerator is 0. The copy reads sizeof(EnumType) bytes, so
// the enum's underlying type must match the stored width.
#define P_GET_ENUM(EnumType, ParamName)                                                                                \
    EnumType ParamName = EnumType(0);                                                                                  \
    Stack.StepCompiledIn<FEnumProperty>(&ParamName);

#define P_GET_ENUM_REF(EnumType, ParamName)                                                                            \
    EnumType ParamName##Temp = EnumType(0);                                                                            \
    EnumType& ParamName = Stack.StepCompiledInRef<FEnumProperty, EnumType>(&ParamName##Temp);

// Steps over the end-of-parameters marker (only bytecode has one). A script that a bad token stopped while the
// arguments were read leaves the thunk here: no implementation is called with arguments cut short.
#define P_FINISH                                                                                                       \
    if (UNLIKELY(!Stack.FinishParameters()))                                                                           \
    {                                                                                                                  \
        return;                                                                                                        \
    }

#define P_NATIVE_BEGIN
#define P_NATIVE_END

#ifndef P_THIS_OBJECT
#define P_THIS_OBJECT (Context)
#endif
#ifndef P_THIS
// An unchecked cast: the thunk must run on a Context that really is a ThisClass.
#define P_THIS ((ThisClass*)(Context))
#endif
