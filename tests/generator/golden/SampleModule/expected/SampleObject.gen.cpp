// generated
#include "UObject/GeneratedCppIncludes.h"
#include "SampleObject.h"
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// cross-module references
COREUOBJECT_API UClass* Z_Construct_UClass_UObject();
// The NoRegister form yields the class object without asking for its full construction. The
// parameter descriptions below use it to name an object's class, so describing a parameter does
// not force that class to be built.
COREUOBJECT_API UClass* Z_Construct_UClass_UObject_NoRegister();
// Declared ahead of its definition because each function's FuncParams names it as the owner before
// the class section is reached.
SAMPLE_API UClass* Z_Construct_UClass_USampleObject();
SAMPLE_API UClass* Z_Construct_UClass_USampleObject_NoRegister();
// ESampleMode travels as a plain byte with an enum attached (MakeByteParams in GetMode), while
// ESamplePins uses an enum property with a separate underlying number (MakeEnumParams in
// ChoosePin). The two are not interchangeable in the descriptions.
SAMPLE_API UEnum* Z_Construct_UEnum_Sample_ESampleMode();
SAMPLE_API UEnum* Z_Construct_UEnum_Sample_ESamplePins();
// Declared without an API macro. Only the class accessor for AForeignActor is needed here, to type
// the Owner parameter of Combine.
UClass* Z_Construct_UClass_AForeignActor_NoRegister();
// The package that owns the class. It is listed as a dependency so that it exists before the class
// is constructed.
UPackage* Z_Construct_UPackage__Script_Sample();

// Thunk through which the script VM calls Activate. Being a member of USampleObject, it can reach
// the method even though the flags further down mark it as protected.
DEFINE_FUNCTION(USampleObject::execActivate)
{
    // P_FINISH steps over the end-of-parameters marker in the bytecode. It is needed even with no
    // arguments, or the VM would resume at the wrong position.
    P_FINISH;
    P_NATIVE_BEGIN;
    // P_THIS is the context object cast to USampleObject. Activate lacks FUNC_Final in its flags,
    // unlike Store, which is how overridable functions are marked.
    P_THIS->Activate();
    P_NATIVE_END;
}
// Reads one argument and returns nothing, so Z_Param__Result is left untouched.
DEFINE_FUNCTION(USampleObject::execStore)
{
    // Declares the local Z_Param_Value and fills it from the script stack. The property class
    // picks the C++ type, here int32.
    P_GET_PROPERTY(FIntProperty, Z_Param_Value);
    P_FINISH;
    P_NATIVE_BEGIN;
    // The call sits between P_NATIVE_BEGIN and P_NATIVE_END so that the engine's script profiling
    // can count its time as native.
    P_THIS->Store(Z_Param_Value);
    P_NATIVE_END;
}
// Combine is static, so the thunk names the class instead of using P_THIS. Context is therefore an
// ordinary argument and has no link to the object on which the VM runs the call.
DEFINE_FUNCTION(USampleObject::execCombine)
{
    // The P_GET lines consume the bytecode one argument at a time, so their order must equal the
    // parameter order in SampleObject_eventCombine_Parms. Swapping two of them would read one
    // argument as the type of another.
    P_GET_OBJECT(UObject, Z_Param_Context);
    P_GET_OBJECT(AForeignActor, Z_Param_Owner);
    // The REF form binds a reference to the caller's storage, so an object pointer assigned inside
    // Combine is seen by the script after the call. A plain P_GET_OBJECT would only change a local
    // copy.
    P_GET_OBJECT_REF(UObject, Z_Param_Out_OutCreated);
    P_GET_PROPERTY(FIntProperty, Z_Param_Base);
    // FDoubleProperty must agree with the double used for Scale in the parameter struct and in
    // MakeParams<double>. All three places have to change together if the type changes.
    P_GET_PROPERTY(FDoubleProperty, Z_Param_Scale);
    P_GET_PROPERTY(FByteProperty, Z_Param_Bits);
    P_GET_PROPERTY(FNameProperty, Z_Param_Tag);
    P_FINISH;
    // The result goes through Z_Param__Result, an untyped pointer to the return slot. The int32
    // cast below has to match the ReturnValue field of the parameter struct, since the compiler
    // cannot check it.
    P_NATIVE_BEGIN;
    *(int32*)Z_Param__Result = USampleObject::Combine(Z_Param_Context, Z_Param_Owner, Z_Param_Out_OutCreated, Z_Param_Base, Z_Param_Scale, Z_Param_Bits, Z_Param_Tag);
    P_NATIVE_END;
}
// Shows how maps cross the script boundary: Seed comes in by value, OutNames by reference, and the
// returned map is assigned to the result slot.
DEFINE_FUNCTION(USampleObject::execCount)
{
    // The key and value types are separate macro arguments because a comma inside TMap<FString,
    // int32> would split a single one.
    P_GET_TMAP(FString, int32, Z_Param_Seed);
    // Entries that Count adds to this map land in the caller's variable, because the macro yields
    // a reference and not a local map.
    P_GET_TMAP_REF(FName, FString, Z_Param_Out_OutNames);
    P_FINISH;
    // Assigning through the cast uses TMap's own assignment, so the return slot must already hold
    // a constructed map of exactly this type.
    P_NATIVE_BEGIN;
    *(TMap<FString, int32>*)Z_Param__Result = P_THIS->Count(Z_Param_Seed, Z_Param_Out_OutNames);
    P_NATIVE_END;
}
// Mixes a string, an input array and an output array. The element type given to each array macro
// has to match the Inner description of the same parameter.
DEFINE_FUNCTION(USampleObject::execSplit)
{
    P_GET_PROPERTY(FStrProperty, Z_Param_Text);
    P_GET_TARRAY(int32, Z_Param_Positions);
    // The elements are object pointers, so the array holds references to USampleObject instances
    // and not the objects themselves.
    P_GET_TARRAY_REF(USampleObject*, Z_Param_Out_OutParts);
    P_FINISH;
    // The result is an array of strings, while OutParts is an array of objects. Both are filled by
    // the one call but reach the script by different routes: the result slot and the caller's
    // reference.
    P_NATIVE_BEGIN;
    *(TArray<FString>*)Z_Param__Result = P_THIS->Split(Z_Param_Text, Z_Param_Positions, Z_Param_Out_OutParts);
    P_NATIVE_END;
}
// Thunk for an enum whose parameters are described by MakeEnumParams. P_GET_ENUM already yields an
// ESamplePins, so no cast is needed at the call, unlike in execGetMode.
DEFINE_FUNCTION(USampleObject::execChoosePin)
{
    P_GET_ENUM(ESamplePins, Z_Param_Current);
    // OutNext refers to the caller's variable, so one call can deliver two pins: the returned one
    // and this one.
    P_GET_ENUM_REF(ESamplePins, Z_Param_Out_OutNext);
    P_FINISH;
    P_NATIVE_BEGIN;
    *(ESamplePins*)Z_Param__Result = P_THIS->ChoosePin(Z_Param_Current, Z_Param_Out_OutNext);
    P_NATIVE_END;
}
// Thunk for an enum held in TEnumAsByte. The VM handles such values as bytes, so the conversions
// to and from ESampleMode are spelled out in the call.
DEFINE_FUNCTION(USampleObject::execGetMode)
{
    // Read as a raw byte and converted with ESampleMode(...) at the call. The cast does no range
    // check, so a byte that names no enumerator is passed on as it is.
    P_GET_PROPERTY(FByteProperty, Z_Param_Fallback);
    // A byte reference that the call reinterprets as TEnumAsByte<ESampleMode>&. This relies on
    // TEnumAsByte being a one-byte wrapper, so that a write by GetMode lands in the caller's byte.
    P_GET_PROPERTY_REF(FByteProperty, Z_Param_Out_OutPrevious);
    P_FINISH;
    P_NATIVE_BEGIN;
    *(TEnumAsByte<ESampleMode>*)Z_Param__Result = P_THIS->GetMode(ESampleMode(Z_Param_Fallback), (TEnumAsByte<ESampleMode>&)(Z_Param_Out_OutPrevious));
    P_NATIVE_END;
}
// With no inputs, the work is P_FINISH and then the assignment of the returned string to the
// result slot.
DEFINE_FUNCTION(USampleObject::execGetLabel)
{
    P_FINISH;
    // FString assignment releases whatever the slot held before, so the slot has to be a
    // constructed string and not raw memory.
    P_NATIVE_BEGIN;
    *(FString*)Z_Param__Result = P_THIS->GetLabel();
    P_NATIVE_END;
}
// Writes a whole bool to the result slot, which fits the plain bool, not a bitfield, in the
// parameter struct.
DEFINE_FUNCTION(USampleObject::execIsReady)
{
    P_FINISH;
    P_NATIVE_BEGIN;
    *(bool*)Z_Param__Result = P_THIS->IsReady();
    P_NATIVE_END;
}
// Differs from the other string-taking thunk, execSplit, in that the argument is moved and not
// passed as a named local.
DEFINE_FUNCTION(USampleObject::execGetChild)
{
    P_GET_PROPERTY(FStrProperty, Z_Param_ElementName);
    P_FINISH;
    // MoveTemp turns the local into an rvalue, so GetChild may take over its buffer. The local
    // must not be read after the call. The result slot holds a USampleObject*, hence the cast to a
    // pointer to a pointer.
    P_NATIVE_BEGIN;
    *(USampleObject**)Z_Param__Result = P_THIS->GetChild(MoveTemp(Z_Param_ElementName));
    P_NATIVE_END;
}
// Reset is flagged private further down. The call compiles because the thunk belongs to the same
// class.
DEFINE_FUNCTION(USampleObject::execReset)
{
    P_FINISH;
    P_NATIVE_BEGIN;
    P_THIS->Reset();
    P_NATIVE_END;
}
// Gives the class its table of native entry points by name. When a UFunction flagged FUNC_Native
// is bound, the engine looks its name up in this table, so the names here must equal those in the
// FuncParams below.
void USampleObject::StaticRegisterNativesUSampleObject()
{
    UClass* Class = USampleObject::StaticClass();
    // Holds 11 pairs, the same 11 names as FuncInfo near the end. A new script-callable function
    // needs an entry in both: this one supplies the code to run, the other the description.
    static const FNameNativePtrPair Funcs[] = {
        { "Activate", &USampleObject::execActivate },
        { "ChoosePin", &USampleObject::execChoosePin },
        { "Combine", &USampleObject::execCombine },
        { "Count", &USampleObject::execCount },
        { "GetChild", &USampleObject::execGetChild },
        { "GetLabel", &USampleObject::execGetLabel },
        { "GetMode", &USampleObject::execGetMode },
        { "IsReady", &USampleObject::execIsReady },
        { "Reset", &USampleObject::execReset },
        { "Split", &USampleObject::execSplit },
        { "Store", &USampleObject::execStore },
    };
    // UE_ARRAY_COUNT takes the length from the array, so adding a row needs no change here.
    FNativeFunctionRegistrar::RegisterFunctions(Class, Funcs, UE_ARRAY_COUNT(Funcs));
}

// Groups the constant data that describes one function to the engine. Activate has neither
// parameters nor a result, so there is no parameter struct and no property list, only FuncParams.
struct Z_Construct_UFunction_USampleObject_Activate_Statics
{
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// The owner is given as a function pointer and not as a class, so nothing is constructed during
// static initialisation. The cast changes the return type from UClass* to UObject*. Parameter size
// 0 and a null list of length 0 go together.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_USampleObject_Activate_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UClass_USampleObject, "Activate", 0,
    nullptr, 0,
    FUNC_Native | FUNC_Protected | FUNC_BlueprintCallable };
// Builds the UFunction on first use and returns the same object afterwards. FuncInfo stores the
// address of this function, so the class decides when it is called.
UFunction* Z_Construct_UFunction_USampleObject_Activate()
{
    // The static pointer is the cache. ConstructUFunction receives its address and fills it in,
    // which is why it is passed with & and not assigned from a return value.
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_USampleObject_Activate_Statics::FuncParams);
    return ReturnFunction;
}

// Describes ChoosePin. Each enum parameter needs two entries, the enum itself and its underlying
// number, so three values take six descriptions.
struct Z_Construct_UFunction_USampleObject_ChoosePin_Statics
{
    // Memory layout of one call's arguments with the result last. The offsets below are computed
    // from this struct, so field order and types must follow the declared function.
    struct SampleObject_eventChoosePin_Parms
    {
        ESamplePins Current;
        ESamplePins OutNext;
        ESamplePins ReturnValue;
    };
    // The members are declared before they are defined because PropPointers and the enum entries
    // take the addresses of others.
    static const UECodeGen_Private::FPropertyParams NewProp_Current_Underlying;
    static const UECodeGen_Private::FPropertyParams NewProp_Current;
    static const UECodeGen_Private::FPropertyParams NewProp_OutNext_Underlying;
    static const UECodeGen_Private::FPropertyParams NewProp_OutNext;
    static const UECodeGen_Private::FPropertyParams NewProp_ReturnValue_Underlying;
    static const UECodeGen_Private::FPropertyParams NewProp_ReturnValue;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// Offset 0 because the number occupies the same storage as the enum that owns it. It lacks
// CPF_Parm since it is part of a parameter and not one in its own right.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_ChoosePin_Statics::NewProp_Current_Underlying =
    UECodeGen_Private::MakeParams<uint8>("UnderlyingType", CPF_ZeroConstructor, 0);
// Links the struct field, the enum's constructor and the uint8 entry above. STRUCT_OFFSET keeps
// the position right if fields before it change.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_ChoosePin_Statics::NewProp_Current =
    UECodeGen_Private::MakeEnumParams("Current", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(SampleObject_eventChoosePin_Parms, Current), Z_Construct_UEnum_Sample_ESamplePins, &NewProp_Current_Underlying);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_ChoosePin_Statics::NewProp_OutNext_Underlying =
    UECodeGen_Private::MakeParams<uint8>("UnderlyingType", CPF_ZeroConstructor, 0);
// CPF_OutParm marks the value as written back to the caller. It pairs with P_GET_ENUM_REF in
// execChoosePin and with FUNC_HasOutParms in the function flags.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_ChoosePin_Statics::NewProp_OutNext =
    UECodeGen_Private::MakeEnumParams("OutNext", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor, STRUCT_OFFSET(SampleObject_eventChoosePin_Parms, OutNext), Z_Construct_UEnum_Sample_ESamplePins, &NewProp_OutNext_Underlying);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_ChoosePin_Statics::NewProp_ReturnValue_Underlying =
    UECodeGen_Private::MakeParams<uint8>("UnderlyingType", CPF_ZeroConstructor, 0);
// A return value carries CPF_OutParm as well as CPF_ReturnParm. The second flag is what sets it
// apart from an ordinary output such as OutNext.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_ChoosePin_Statics::NewProp_ReturnValue =
    UECodeGen_Private::MakeEnumParams("ReturnValue", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor | CPF_ReturnParm, STRUCT_OFFSET(SampleObject_eventChoosePin_Parms, ReturnValue), Z_Construct_UEnum_Sample_ESamplePins, &NewProp_ReturnValue_Underlying);
// Lists only the three parameters. The underlying entries are left out because each is reached
// through its enum's description, and listing them here would present them as extra parameters.
const UECodeGen_Private::FPropertyParams* const Z_Construct_UFunction_USampleObject_ChoosePin_Statics::PropPointers[] = {
    &NewProp_Current,
    &NewProp_OutNext,
    &NewProp_ReturnValue,
};
// The parameter size is sizeof the struct, so it covers the result too. FUNC_HasOutParms is there
// because of OutNext; GetLabel also returns a value but has no output parameter and goes without
// the flag.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_USampleObject_ChoosePin_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UClass_USampleObject, "ChoosePin", sizeof(SampleObject_eventChoosePin_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasOutParms | FUNC_BlueprintCallable | FUNC_Const };
// Same build-once pattern as for Activate, with its own static pointer, so each function has a
// separate cached UFunction.
UFunction* Z_Construct_UFunction_USampleObject_ChoosePin()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_USampleObject_ChoosePin_Statics::FuncParams);
    return ReturnFunction;
}

// Describes Combine, the widest signature here: seven arguments and a result, so eight
// descriptions and eight list entries.
struct Z_Construct_UFunction_USampleObject_Combine_Statics
{
    // Padding makes hand-written offsets risky. With 8-byte pointers, Context is at 0, Owner at 8,
    // OutCreated at 16 and Base at 24; Scale then needs 8-byte alignment and starts at 32, not 28,
    // which puts Bits at 40.
    struct SampleObject_eventCombine_Parms
    {
        const UObject* Context;
        // Only a pointer is stored, so the layout does not depend on the size of AForeignActor.
        AForeignActor* Owner;
        UObject* OutCreated;
        int32 Base;
        double Scale;
        uint8 Bits;
        FName Tag;
        int32 ReturnValue;
    };
    static const UECodeGen_Private::FPropertyParams NewProp_Context;
    static const UECodeGen_Private::FPropertyParams NewProp_Owner;
    static const UECodeGen_Private::FPropertyParams NewProp_OutCreated;
    static const UECodeGen_Private::FPropertyParams NewProp_Base;
    static const UECodeGen_Private::FPropertyParams NewProp_Scale;
    static const UECodeGen_Private::FPropertyParams NewProp_Bits;
    static const UECodeGen_Private::FPropertyParams NewProp_Tag;
    static const UECodeGen_Private::FPropertyParams NewProp_ReturnValue;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// CPF_ConstParm records the const of the pointed-to object. The class comes from the NoRegister
// accessor, passed as a function pointer to be called later.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Combine_Statics::NewProp_Context =
    UECodeGen_Private::MakeObjectParams("Context", CPF_ConstParm | CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(SampleObject_eventCombine_Parms, Context), Z_Construct_UClass_UObject_NoRegister);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Combine_Statics::NewProp_Owner =
    UECodeGen_Private::MakeObjectParams("Owner", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(SampleObject_eventCombine_Parms, Owner), Z_Construct_UClass_AForeignActor_NoRegister);
// An object output: CPF_OutParm here matches P_GET_OBJECT_REF in execCombine. Dropping one without
// the other would make the description and the thunk disagree.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Combine_Statics::NewProp_OutCreated =
    UECodeGen_Private::MakeObjectParams("OutCreated", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor, STRUCT_OFFSET(SampleObject_eventCombine_Parms, OutCreated), Z_Construct_UClass_UObject_NoRegister);
// Also flagged CPF_ConstParm although the struct field is a plain int32. The const is kept as
// metadata only, so the field itself stays writable when the argument block is filled.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Combine_Statics::NewProp_Base =
    UECodeGen_Private::MakeParams<int32>("Base", CPF_ConstParm | CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(SampleObject_eventCombine_Parms, Base));
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Combine_Statics::NewProp_Scale =
    UECodeGen_Private::MakeParams<double>("Scale", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(SampleObject_eventCombine_Parms, Scale));
// A byte without an enum, so it uses the plain MakeParams<uint8>, whereas the bytes in GetMode go
// through MakeByteParams with an enum attached.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Combine_Statics::NewProp_Bits =
    UECodeGen_Private::MakeParams<uint8>("Bits", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(SampleObject_eventCombine_Parms, Bits));
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Combine_Statics::NewProp_Tag =
    UECodeGen_Private::MakeParams<FName>("Tag", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(SampleObject_eventCombine_Parms, Tag));
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Combine_Statics::NewProp_ReturnValue =
    UECodeGen_Private::MakeParams<int32>("ReturnValue", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor | CPF_ReturnParm, STRUCT_OFFSET(SampleObject_eventCombine_Parms, ReturnValue));
// Follows the field order of the struct, with the return value last. The UFunction's parameter
// order is taken from this list.
const UECodeGen_Private::FPropertyParams* const Z_Construct_UFunction_USampleObject_Combine_Statics::PropPointers[] = {
    &NewProp_Context,
    &NewProp_Owner,
    &NewProp_OutCreated,
    &NewProp_Base,
    &NewProp_Scale,
    &NewProp_Bits,
    &NewProp_Tag,
    &NewProp_ReturnValue,
};
// FUNC_Static matches the call without P_THIS in execCombine.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_USampleObject_Combine_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UClass_USampleObject, "Combine", sizeof(SampleObject_eventCombine_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_HasOutParms | FUNC_BlueprintCallable };
// Returns the cached description of Combine. Being static in C++ changes only the flags; the
// UFunction still belongs to the class like the others.
UFunction* Z_Construct_UFunction_USampleObject_Combine()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_USampleObject_Combine_Statics::FuncParams);
    return ReturnFunction;
}

// Describes Count. A map parameter takes three entries, key, value and the map, so three maps give
// nine.
struct Z_Construct_UFunction_USampleObject_Count_Statics
{
    // The fields are real TMap objects with constructors and destructors, so a block of this shape
    // has to be initialised before use and destroyed afterwards, not just copied as bytes.
    struct SampleObject_eventCount_Parms
    {
        TMap<FString, int32> Seed;
        TMap<FName, FString> OutNames;
        TMap<FString, int32> ReturnValue;
    };
    static const UECodeGen_Private::FPropertyParams NewProp_Seed_Key;
    static const UECodeGen_Private::FPropertyParams NewProp_Seed_Value;
    static const UECodeGen_Private::FPropertyParams NewProp_Seed;
    static const UECodeGen_Private::FPropertyParams NewProp_OutNames_Key;
    static const UECodeGen_Private::FPropertyParams NewProp_OutNames_Value;
    static const UECodeGen_Private::FPropertyParams NewProp_OutNames;
    static const UECodeGen_Private::FPropertyParams NewProp_ReturnValue_Key;
    static const UECodeGen_Private::FPropertyParams NewProp_ReturnValue_Value;
    static const UECodeGen_Private::FPropertyParams NewProp_ReturnValue;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// Key entries take the parameter's name plus _Key, while the value entry reuses the bare name.
// Both have offset 0, since an element's place is worked out inside the map and not in the
// argument block.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Count_Statics::NewProp_Seed_Key =
    UECodeGen_Private::MakeParams<FString>("Seed_Key", CPF_ZeroConstructor, 0);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Count_Statics::NewProp_Seed_Value =
    UECodeGen_Private::MakeParams<int32>("Seed", CPF_ZeroConstructor, 0);
// The template argument must name the same map type as the struct field and the same key and value
// types as the two entries passed by address. The key comes first.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Count_Statics::NewProp_Seed =
    UECodeGen_Private::MakeMapParams<TMap<FString, int32>>("Seed", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(SampleObject_eventCount_Parms, Seed), &NewProp_Seed_Key, &NewProp_Seed_Value);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Count_Statics::NewProp_OutNames_Key =
    UECodeGen_Private::MakeParams<FName>("OutNames_Key", CPF_ZeroConstructor, 0);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Count_Statics::NewProp_OutNames_Value =
    UECodeGen_Private::MakeParams<FString>("OutNames", CPF_ZeroConstructor, 0);
// The key and value types differ from those of Seed: names map to strings here, as in
// P_GET_TMAP_REF(FName, FString, ...) in execCount.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Count_Statics::NewProp_OutNames =
    UECodeGen_Private::MakeMapParams<TMap<FName, FString>>("OutNames", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor, STRUCT_OFFSET(SampleObject_eventCount_Parms, OutNames), &NewProp_OutNames_Key, &NewProp_OutNames_Value);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Count_Statics::NewProp_ReturnValue_Key =
    UECodeGen_Private::MakeParams<FString>("ReturnValue_Key", CPF_ZeroConstructor, 0);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Count_Statics::NewProp_ReturnValue_Value =
    UECodeGen_Private::MakeParams<int32>("ReturnValue", CPF_ZeroConstructor, 0);
// Only the outer map carries the parameter, output and return flags; its key and value entries
// have CPF_ZeroConstructor alone.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Count_Statics::NewProp_ReturnValue =
    UECodeGen_Private::MakeMapParams<TMap<FString, int32>>("ReturnValue", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor | CPF_ReturnParm, STRUCT_OFFSET(SampleObject_eventCount_Parms, ReturnValue), &NewProp_ReturnValue_Key, &NewProp_ReturnValue_Value);
// Three entries for nine descriptions, as the key and value entries hang off their maps.
const UECodeGen_Private::FPropertyParams* const Z_Construct_UFunction_USampleObject_Count_Statics::PropPointers[] = {
    &NewProp_Seed,
    &NewProp_OutNames,
    &NewProp_ReturnValue,
};
// Not flagged FUNC_Const, unlike ChoosePin, so Count is presented to scripts as able to change the
// object.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_USampleObject_Count_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UClass_USampleObject, "Count", sizeof(SampleObject_eventCount_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasOutParms | FUNC_BlueprintCallable };
// Passes the address of its own static to ConstructUFunction, which stores the new function there
// for later calls.
UFunction* Z_Construct_UFunction_USampleObject_Count()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_USampleObject_Count_Statics::FuncParams);
    return ReturnFunction;
}

// Describes GetChild, which takes a string and gives back an object of the same class that owns
// the function.
struct Z_Construct_UFunction_USampleObject_GetChild_Statics
{
    // With 8-byte pointers an FString takes 16 bytes (a pointer and two int32 counters), so
    // ReturnValue starts at 16 and the block is 24 bytes long.
    struct SampleObject_eventGetChild_Parms
    {
        FString ElementName;
        USampleObject* ReturnValue;
    };
    static const UECodeGen_Private::FPropertyParams NewProp_ElementName;
    static const UECodeGen_Private::FPropertyParams NewProp_ReturnValue;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// Described as an ordinary input by value. The move in execGetChild affects only the thunk's local
// and needs no flag here.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_GetChild_Statics::NewProp_ElementName =
    UECodeGen_Private::MakeParams<FString>("ElementName", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(SampleObject_eventGetChild_Parms, ElementName));
// Uses the NoRegister accessor of the very class being built. Asking for the full constructor at
// this point would lead back into a construction already under way.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_GetChild_Statics::NewProp_ReturnValue =
    UECodeGen_Private::MakeObjectParams("ReturnValue", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor | CPF_ReturnParm, STRUCT_OFFSET(SampleObject_eventGetChild_Parms, ReturnValue), Z_Construct_UClass_USampleObject_NoRegister);
const UECodeGen_Private::FPropertyParams* const Z_Construct_UFunction_USampleObject_GetChild_Statics::PropPointers[] = {
    &NewProp_ElementName,
    &NewProp_ReturnValue,
};
// Has no FUNC_Final, so like Activate it is marked as overridable. The returned pointer does not
// call for FUNC_HasOutParms.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_USampleObject_GetChild_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UClass_USampleObject, "GetChild", sizeof(SampleObject_eventGetChild_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Native | FUNC_Public | FUNC_BlueprintCallable };
UFunction* Z_Construct_UFunction_USampleObject_GetChild()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_USampleObject_GetChild_Statics::FuncParams);
    return ReturnFunction;
}

// Describes GetLabel, whose argument block consists of the result alone.
struct Z_Construct_UFunction_USampleObject_GetLabel_Statics
{
    struct SampleObject_eventGetLabel_Parms
    {
        FString ReturnValue;
    };
    static const UECodeGen_Private::FPropertyParams NewProp_ReturnValue;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// Sole field of the struct, so its offset is 0. Unlike the zero offsets of inner entries, this one
// is a true position in the argument block.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_GetLabel_Statics::NewProp_ReturnValue =
    UECodeGen_Private::MakeParams<FString>("ReturnValue", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor | CPF_ReturnParm, STRUCT_OFFSET(SampleObject_eventGetLabel_Parms, ReturnValue));
const UECodeGen_Private::FPropertyParams* const Z_Construct_UFunction_USampleObject_GetLabel_Statics::PropPointers[] = {
    &NewProp_ReturnValue,
};
// FUNC_BlueprintPure makes this a Blueprint node without execution pins, which may be evaluated
// more than once, so GetLabel should stay free of side effects.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_USampleObject_GetLabel_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UClass_USampleObject, "GetLabel", sizeof(SampleObject_eventGetLabel_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const };
UFunction* Z_Construct_UFunction_USampleObject_GetLabel()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_USampleObject_GetLabel_Statics::FuncParams);
    return ReturnFunction;
}

// Describes GetMode. One entry per value is enough here, because a byte property holds the enum
// link itself and needs no underlying entry.
struct Z_Construct_UFunction_USampleObject_GetMode_Statics
{
    // TEnumAsByte stores a single byte, so the fields lie at 0, 1 and 2 and the block is 3 bytes
    // long.
    struct SampleObject_eventGetMode_Parms
    {
        TEnumAsByte<ESampleMode> Fallback;
        TEnumAsByte<ESampleMode> OutPrevious;
        TEnumAsByte<ESampleMode> ReturnValue;
    };
    static const UECodeGen_Private::FPropertyParams NewProp_Fallback;
    static const UECodeGen_Private::FPropertyParams NewProp_OutPrevious;
    static const UECodeGen_Private::FPropertyParams NewProp_ReturnValue;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// The last argument attaches the enum to the byte, so that editors and scripts can show enumerator
// names in place of numbers.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_GetMode_Statics::NewProp_Fallback =
    UECodeGen_Private::MakeByteParams("Fallback", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(SampleObject_eventGetMode_Parms, Fallback), Z_Construct_UEnum_Sample_ESampleMode);
// Paired with P_GET_PROPERTY_REF in execGetMode, which is what lets the previous mode flow back to
// the caller.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_GetMode_Statics::NewProp_OutPrevious =
    UECodeGen_Private::MakeByteParams("OutPrevious", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor, STRUCT_OFFSET(SampleObject_eventGetMode_Parms, OutPrevious), Z_Construct_UEnum_Sample_ESampleMode);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_GetMode_Statics::NewProp_ReturnValue =
    UECodeGen_Private::MakeByteParams("ReturnValue", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor | CPF_ReturnParm, STRUCT_OFFSET(SampleObject_eventGetMode_Parms, ReturnValue), Z_Construct_UEnum_Sample_ESampleMode);
const UECodeGen_Private::FPropertyParams* const Z_Construct_UFunction_USampleObject_GetMode_Statics::PropPointers[] = {
    &NewProp_Fallback,
    &NewProp_OutPrevious,
    &NewProp_ReturnValue,
};
// Carries FUNC_HasOutParms for OutPrevious, but neither FUNC_Const nor FUNC_BlueprintPure, so it
// appears in Blueprints as a normal executable node.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_USampleObject_GetMode_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UClass_USampleObject, "GetMode", sizeof(SampleObject_eventGetMode_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasOutParms | FUNC_BlueprintCallable };
UFunction* Z_Construct_UFunction_USampleObject_GetMode()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_USampleObject_GetMode_Statics::FuncParams);
    return ReturnFunction;
}

// Describes IsReady. It has a member the other functions lack: a setter that shows the engine
// where the bool is stored.
struct Z_Construct_UFunction_USampleObject_IsReady_Statics
{
    struct SampleObject_eventIsReady_Parms
    {
        bool ReturnValue;
    };
    static void NewProp_ReturnValue_SetBit(void* Obj);
    static const UECodeGen_Private::FPropertyParams NewProp_ReturnValue;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// Called by the engine on a zeroed block while the property is built. By looking for what changed,
// it learns the byte and bit mask of the bool, which also works for bitfields, where taking an
// offset is impossible.
void Z_Construct_UFunction_USampleObject_IsReady_Statics::NewProp_ReturnValue_SetBit(void* Obj)
{
    ((SampleObject_eventIsReady_Parms*)Obj)->ReturnValue = 1;
}
// Takes the size of the bool, the size of the whole block and the setter in place of an offset.
// The block size tells the engine how much scratch memory the setter may touch; here both sizes
// are 1 where bool takes one byte.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_IsReady_Statics::NewProp_ReturnValue =
    UECodeGen_Private::MakeBoolParams("ReturnValue", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor | CPF_ReturnParm, sizeof(bool), sizeof(SampleObject_eventIsReady_Parms), &NewProp_ReturnValue_SetBit);
const UECodeGen_Private::FPropertyParams* const Z_Construct_UFunction_USampleObject_IsReady_Statics::PropPointers[] = {
    &NewProp_ReturnValue,
};
// Flagged const and pure like GetLabel, so reading it from a Blueprint needs no execution step.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_USampleObject_IsReady_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UClass_USampleObject, "IsReady", sizeof(SampleObject_eventIsReady_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const };
UFunction* Z_Construct_UFunction_USampleObject_IsReady()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_USampleObject_IsReady_Statics::FuncParams);
    return ReturnFunction;
}

// Like Activate, has no arguments or result, so FuncParams is all there is to describe.
struct Z_Construct_UFunction_USampleObject_Reset_Statics
{
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// FUNC_Private records the C++ access level, yet FUNC_BlueprintCallable still exposes the function
// to scripts.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_USampleObject_Reset_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UClass_USampleObject, "Reset", 0,
    nullptr, 0,
    FUNC_Final | FUNC_Native | FUNC_Private | FUNC_BlueprintCallable };
UFunction* Z_Construct_UFunction_USampleObject_Reset()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_USampleObject_Reset_Statics::FuncParams);
    return ReturnFunction;
}

// Describes Split. An array takes two entries, one for the element and one for the array, so the
// string plus three arrays make seven.
struct Z_Construct_UFunction_USampleObject_Split_Statics
{
    // With 8-byte pointers, FString and TArray each take 16 bytes, so the fields start at 0, 16,
    // 32 and 48 and the block is 64 bytes long.
    struct SampleObject_eventSplit_Parms
    {
        FString Text;
        TArray<int32> Positions;
        TArray<USampleObject*> OutParts;
        TArray<FString> ReturnValue;
    };
    static const UECodeGen_Private::FPropertyParams NewProp_Text;
    static const UECodeGen_Private::FPropertyParams NewProp_Positions_Inner;
    static const UECodeGen_Private::FPropertyParams NewProp_Positions;
    static const UECodeGen_Private::FPropertyParams NewProp_OutParts_Inner;
    static const UECodeGen_Private::FPropertyParams NewProp_OutParts;
    static const UECodeGen_Private::FPropertyParams NewProp_ReturnValue_Inner;
    static const UECodeGen_Private::FPropertyParams NewProp_ReturnValue;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Split_Statics::NewProp_Text =
    UECodeGen_Private::MakeParams<FString>("Text", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(SampleObject_eventSplit_Parms, Text));
// The element entry bears the array's own name and has offset 0, since elements live in the
// array's heap buffer and not in the argument block.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Split_Statics::NewProp_Positions_Inner =
    UECodeGen_Private::MakeParams<int32>("Positions", CPF_ZeroConstructor, 0);
// The template argument fixes the container type, and the pointer to the inner entry fixes the
// element type. Both must say int32, as must P_GET_TARRAY in execSplit.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Split_Statics::NewProp_Positions =
    UECodeGen_Private::MakeArrayParams<TArray<int32>>("Positions", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(SampleObject_eventSplit_Parms, Positions), &NewProp_Positions_Inner);
// Elements are object pointers, so this entry needs a class accessor, which an int32 or FString
// element does not.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Split_Statics::NewProp_OutParts_Inner =
    UECodeGen_Private::MakeObjectParams("OutParts", CPF_ZeroConstructor, 0, Z_Construct_UClass_USampleObject_NoRegister);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Split_Statics::NewProp_OutParts =
    UECodeGen_Private::MakeArrayParams<TArray<USampleObject*>>("OutParts", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor, STRUCT_OFFSET(SampleObject_eventSplit_Parms, OutParts), &NewProp_OutParts_Inner);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Split_Statics::NewProp_ReturnValue_Inner =
    UECodeGen_Private::MakeParams<FString>("ReturnValue", CPF_ZeroConstructor, 0);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Split_Statics::NewProp_ReturnValue =
    UECodeGen_Private::MakeArrayParams<TArray<FString>>("ReturnValue", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor | CPF_ReturnParm, STRUCT_OFFSET(SampleObject_eventSplit_Parms, ReturnValue), &NewProp_ReturnValue_Inner);
// Four entries, one per field of the struct; the three inner entries are reached through their
// arrays.
const UECodeGen_Private::FPropertyParams* const Z_Construct_UFunction_USampleObject_Split_Statics::PropPointers[] = {
    &NewProp_Text,
    &NewProp_Positions,
    &NewProp_OutParts,
    &NewProp_ReturnValue,
};
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_USampleObject_Split_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UClass_USampleObject, "Split", sizeof(SampleObject_eventSplit_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasOutParms | FUNC_BlueprintCallable };
UFunction* Z_Construct_UFunction_USampleObject_Split()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_USampleObject_Split_Statics::FuncParams);
    return ReturnFunction;
}

// Describes Store, the simplest case with an argument: one int32, no output and no result.
struct Z_Construct_UFunction_USampleObject_Store_Statics
{
    struct SampleObject_eventStore_Parms
    {
        int32 Value;
    };
    static const UECodeGen_Private::FPropertyParams NewProp_Value;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// Without CPF_OutParm, matching the by-value P_GET_PROPERTY in execStore, so changes to the
// argument do not reach the caller.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_USampleObject_Store_Statics::NewProp_Value =
    UECodeGen_Private::MakeParams<int32>("Value", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(SampleObject_eventStore_Parms, Value));
const UECodeGen_Private::FPropertyParams* const Z_Construct_UFunction_USampleObject_Store_Statics::PropPointers[] = {
    &NewProp_Value,
};
// The block is the size of one int32, 4 bytes, with no room for a result, so execStore must not
// write to one.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_USampleObject_Store_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UClass_USampleObject, "Store", sizeof(SampleObject_eventStore_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable };
UFunction* Z_Construct_UFunction_USampleObject_Store()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_USampleObject_Store_Statics::FuncParams);
    return ReturnFunction;
}

// Defines the registration record Z_Registration_Info_UClass_USampleObject used below, along with
// the code behind StaticClass. NO_AUTO_REGISTRATION leaves the registering to the static object at
// the end.
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(USampleObject);
UClass* Z_Construct_UClass_USampleObject_NoRegister() { return USampleObject::StaticClass(); }
// Gathers what class construction needs: the objects that must exist first, the function list and
// the parameters that tie them together.
struct Z_Construct_UClass_USampleObject_Statics
{
    static UObject* (*const DependentSingletons[])();
    static const FClassFunctionLinkInfo FuncInfo[];
    static const UECodeGen_Private::FClassParams ClassParams;
};
// Constructors of the parent class and the package, to be run before this class is built. They
// return UClass* and UPackage*, so both are cast to one common function pointer type to fit a
// single array.
UObject* (*const Z_Construct_UClass_USampleObject_Statics::DependentSingletons[])() = {
    (UObject* (*)())Z_Construct_UClass_UObject,
    (UObject* (*)())Z_Construct_UPackage__Script_Sample,
};
// Pairs each function's constructor with its name. The constructors are stored and not called
// here, so the UFunctions come into being only when the class is constructed.
const FClassFunctionLinkInfo Z_Construct_UClass_USampleObject_Statics::FuncInfo[] = {
    { &Z_Construct_UFunction_USampleObject_Activate, "Activate" },
    { &Z_Construct_UFunction_USampleObject_ChoosePin, "ChoosePin" },
    { &Z_Construct_UFunction_USampleObject_Combine, "Combine" },
    { &Z_Construct_UFunction_USampleObject_Count, "Count" },
    { &Z_Construct_UFunction_USampleObject_GetChild, "GetChild" },
    { &Z_Construct_UFunction_USampleObject_GetLabel, "GetLabel" },
    { &Z_Construct_UFunction_USampleObject_GetMode, "GetMode" },
    { &Z_Construct_UFunction_USampleObject_IsReady, "IsReady" },
    { &Z_Construct_UFunction_USampleObject_Reset, "Reset" },
    { &Z_Construct_UFunction_USampleObject_Split, "Split" },
    { &Z_Construct_UFunction_USampleObject_Store, "Store" },
};
// CLASS_Native marks a class defined in C++. The null pointer with count 0 is an empty list, and
// the two must stay in step if entries are ever added.
const UECodeGen_Private::FClassParams Z_Construct_UClass_USampleObject_Statics::ClassParams = {
    &USampleObject::StaticClass,
    DependentSingletons, UE_ARRAY_COUNT(DependentSingletons),
    FuncInfo, UE_ARRAY_COUNT(FuncInfo),
    nullptr, 0,
    CLASS_Native | CLASS_MatchedSerializers };
// Builds the complete class once, in contrast to the NoRegister accessor, which returns
// StaticClass() as it stands. The constructed class is cached in the registration record and not
// in a local static.
UClass* Z_Construct_UClass_USampleObject()
{
    // OuterSingleton is part of the same record whose address ClassInfo passes on, so the
    // registration system and direct callers share one class object. A local cache would hide the
    // result from the former.
    if (!Z_Registration_Info_UClass_USampleObject.OuterSingleton)
        UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_USampleObject.OuterSingleton, Z_Construct_UClass_USampleObject_Statics::ClassParams);
    return Z_Registration_Info_UClass_USampleObject.OuterSingleton;
}
// Specialisation that lets templated code obtain the class from its type. The API macro exports it
// so other modules can link to it.
template<> SAMPLE_API UClass* StaticClass<USampleObject>() { return USampleObject::StaticClass(); }

// Holds the class table for one header. It is an array, so a header with several classes would add
// rows.
struct Z_CompiledInDeferFile_FID_Sample_SampleObject_h_Statics
{
    static const FClassRegisterCompiledInInfo ClassInfo[];
};
// Each row gives the registration system both accessors, the name and the record in which the
// results are kept.
const FClassRegisterCompiledInInfo Z_CompiledInDeferFile_FID_Sample_SampleObject_h_Statics::ClassInfo[] = {
    { Z_Construct_UClass_USampleObject, USampleObject::StaticClass, TEXT("USampleObject"), &Z_Registration_Info_UClass_USampleObject },
};
// Has static storage, so its constructor runs when the module is loaded and queues the table under
// /Script/Sample. Construction of the class comes later, through the stored function pointers.
// Nothing else refers to this object; its constructor is its whole purpose.
static FRegisterCompiledInInfo Z_CompiledInDeferFile_FID_Sample_SampleObject_h_4158671429(TEXT("/Script/Sample"),
    Z_CompiledInDeferFile_FID_Sample_SampleObject_h_Statics::ClassInfo, UE_ARRAY_COUNT(Z_CompiledInDeferFile_FID_Sample_SampleObject_h_Statics::ClassInfo),
    nullptr, 0);
