// generated
#include "UObject/GeneratedCppIncludes.h"
#include "VX_Math.h"
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// cross-module references
COREUOBJECT_API UClass* Z_Construct_UClass_UObject();
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FVector();
COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_FVector2D();
UPackage* Z_Construct_UPackage__Script_VornlexLib();
VORNLEXLIB_API UClass* Z_Construct_UClass_UVX_Math();
VORNLEXLIB_API UClass* Z_Construct_UClass_UVX_Math_NoRegister();

// Script-side entry to FindText. Each P_GET macro takes the next argument from the script stream,
// so their order must match the C++ parameter list; swapping Text and Pattern here would still
// compile, both being strings, and hand them over reversed.
DEFINE_FUNCTION(UVX_Math::execFindText)
{
    P_GET_PROPERTY(FStrProperty, Z_Param_Text);
    P_GET_PROPERTY(FStrProperty, Z_Param_Pattern);
    // Normalised with !! when passed on, so any nonzero value reaches FindText as true.
    P_GET_UBOOL(Z_Param_bIgnoreCase);
    // The _REF forms bind to the caller's variables where there are any, so what FindText writes
    // to its three outputs is seen by the script.
    P_GET_PROPERTY_REF(FIntProperty, Z_Param_Out_OutIndex);
    P_GET_PROPERTY_REF(FStrProperty, Z_Param_Out_OutMatch);
    P_GET_UBOOL_REF(Z_Param_Out_bOutFound);
    // Steps past the marker that ends the argument list. It must come after the last read and
    // before the native call, or the script would resume at the wrong place.
    P_FINISH;
    // Opens a scope that P_NATIVE_END closes, so the two must stay paired. Pattern is moved
    // because FindText takes it by value and the local is not used again; Text goes by const
    // reference and needs no move. The result is written through an untyped pointer, so the cast
    // must match the return type.
    P_NATIVE_BEGIN;
    *(bool*)Z_Param__Result = UVX_Math::FindText(Z_Param_Text, MoveTemp(Z_Param_Pattern), !!Z_Param_bIgnoreCase, Z_Param_Out_OutIndex, Z_Param_Out_OutMatch, Z_Param_Out_bOutFound);
    P_NATIVE_END;
}
DEFINE_FUNCTION(UVX_Math::execGetUniformRandomPointInCircle)
{
    P_GET_STRUCT(FVector2D, Z_Param_Center);
    // The 1.0f default in the header plays no part here: the thunk passes on whatever value it
    // reads.
    P_GET_PROPERTY(FFloatProperty, Z_Param_Radius);
    P_FINISH;
    P_NATIVE_BEGIN;
    *(FVector2D*)Z_Param__Result = UVX_Math::GetUniformRandomPointInCircle(Z_Param_Center, Z_Param_Radius);
    P_NATIVE_END;
}
// GetPointOnCircle is private in UVX_Math; the call compiles because the thunk is itself a member
// of the class.
DEFINE_FUNCTION(UVX_Math::execGetPointOnCircle)
{
    P_GET_STRUCT(FVector2D, Z_Param_center);
    P_GET_PROPERTY(FFloatProperty, Z_Param_radius);
    P_GET_PROPERTY(FFloatProperty, Z_Param_angleDegrees);
    P_FINISH;
    P_NATIVE_BEGIN;
    *(FVector2D*)Z_Param__Result = UVX_Math::GetPointOnCircle(Z_Param_center, Z_Param_radius, Z_Param_angleDegrees);
    P_NATIVE_END;
}
DEFINE_FUNCTION(UVX_Math::execGetDirection3D)
{
    P_GET_STRUCT(FVector, Z_Param_Start);
    P_GET_STRUCT(FVector, Z_Param_End);
    P_GET_STRUCT_REF(FVector, Z_Param_Out_UnitDirection);
    P_GET_PROPERTY_REF(FFloatProperty, Z_Param_Out_Length);
    P_FINISH;
    P_NATIVE_BEGIN;
    // The function returns void, so Z_Param__Result is left alone; both results travel through the
    // reference parameters.
    UVX_Math::GetDirection3D(Z_Param_Start, Z_Param_End, Z_Param_Out_UnitDirection, Z_Param_Out_Length);
    P_NATIVE_END;
}
// Binds each thunk to its function name. The names must equal those in the FuncParams tables,
// because natives are looked up by name. Square is absent since it has no UFUNCTION marking.
void UVX_Math::StaticRegisterNativesUVX_Math()
{
    UClass* Class = UVX_Math::StaticClass();
    static const FNameNativePtrPair Funcs[] = {
        { "FindText", &UVX_Math::execFindText },
        { "GetDirection3D", &UVX_Math::execGetDirection3D },
        { "GetPointOnCircle", &UVX_Math::execGetPointOnCircle },
        { "GetUniformRandomPointInCircle", &UVX_Math::execGetUniformRandomPointInCircle },
    };
    FNativeFunctionRegistrar::RegisterFunctions(Class, Funcs, UE_ARRAY_COUNT(Funcs));
}

struct Z_Construct_UFunction_UVX_Math_FindText_Statics
{
    // Memory image of one call: inputs, outputs, then the return value. With 16-byte strings
    // aligned to 8, the offsets are Text 0, Pattern 16, bIgnoreCase 32, OutIndex 36, OutMatch 40,
    // bOutFound 56 and ReturnValue 57, giving 64 bytes after padding.
    struct VX_Math_eventFindText_Parms
    {
        FString Text;
        FString Pattern;
        bool bIgnoreCase;
        int32 OutIndex;
        FString OutMatch;
        bool bOutFound;
        bool ReturnValue;
    };
    // Each bool needs its own setter, as it must mark its own member. bOutFound and ReturnValue
    // sit side by side, and a setter that wrote the neighbour would describe the wrong byte.
    static void NewProp_bIgnoreCase_SetBit(void* Obj);
    static void NewProp_bOutFound_SetBit(void* Obj);
    static void NewProp_ReturnValue_SetBit(void* Obj);
    static const UECodeGen_Private::FPropertyParams NewProp_Text;
    static const UECodeGen_Private::FPropertyParams NewProp_Pattern;
    static const UECodeGen_Private::FPropertyParams NewProp_bIgnoreCase;
    static const UECodeGen_Private::FPropertyParams NewProp_OutIndex;
    static const UECodeGen_Private::FPropertyParams NewProp_OutMatch;
    static const UECodeGen_Private::FPropertyParams NewProp_bOutFound;
    static const UECodeGen_Private::FPropertyParams NewProp_ReturnValue;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
void Z_Construct_UFunction_UVX_Math_FindText_Statics::NewProp_bIgnoreCase_SetBit(void* Obj)
{
    ((VX_Math_eventFindText_Parms*)Obj)->bIgnoreCase = 1;
}
void Z_Construct_UFunction_UVX_Math_FindText_Statics::NewProp_bOutFound_SetBit(void* Obj)
{
    ((VX_Math_eventFindText_Parms*)Obj)->bOutFound = 1;
}
void Z_Construct_UFunction_UVX_Math_FindText_Statics::NewProp_ReturnValue_SetBit(void* Obj)
{
    ((VX_Math_eventFindText_Parms*)Obj)->ReturnValue = 1;
}
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UVX_Math_FindText_Statics::NewProp_Text =
    UECodeGen_Private::MakeParams<FString>("Text", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(VX_Math_eventFindText_Parms, Text));
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UVX_Math_FindText_Statics::NewProp_Pattern =
    UECodeGen_Private::MakeParams<FString>("Pattern", CPF_ConstParm | CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(VX_Math_eventFindText_Parms, Pattern));
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UVX_Math_FindText_Statics::NewProp_bIgnoreCase =
    UECodeGen_Private::MakeBoolParams("bIgnoreCase", CPF_Parm | CPF_ZeroConstructor, sizeof(bool), sizeof(VX_Math_eventFindText_Parms), &NewProp_bIgnoreCase_SetBit);
// CPF_OutParm marks a value that goes back to the caller. OutIndex, OutMatch and bOutFound carry
// it, matching the three _REF reads in execFindText.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UVX_Math_FindText_Statics::NewProp_OutIndex =
    UECodeGen_Private::MakeParams<int32>("OutIndex", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor, STRUCT_OFFSET(VX_Math_eventFindText_Parms, OutIndex));
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UVX_Math_FindText_Statics::NewProp_OutMatch =
    UECodeGen_Private::MakeParams<FString>("OutMatch", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor, STRUCT_OFFSET(VX_Math_eventFindText_Parms, OutMatch));
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UVX_Math_FindText_Statics::NewProp_bOutFound =
    UECodeGen_Private::MakeBoolParams("bOutFound", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor, sizeof(bool), sizeof(VX_Math_eventFindText_Parms), &NewProp_bOutFound_SetBit);
// CPF_ReturnParm sets the return value apart from the ordinary outputs. It is no argument in the
// script stream, so execFindText has no P_GET line for it and writes it through Z_Param__Result.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UVX_Math_FindText_Statics::NewProp_ReturnValue =
    UECodeGen_Private::MakeBoolParams("ReturnValue", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor | CPF_ReturnParm, sizeof(bool), sizeof(VX_Math_eventFindText_Parms), &NewProp_ReturnValue_SetBit);
// Parameters in declaration order, with the return value last. Leaving an entry out would still
// compile, but its member would have no reflected property.
const UECodeGen_Private::FPropertyParams* const Z_Construct_UFunction_UVX_Math_FindText_Statics::PropPointers[] = {
    &NewProp_Text,
    &NewProp_Pattern,
    &NewProp_bIgnoreCase,
    &NewProp_OutIndex,
    &NewProp_OutMatch,
    &NewProp_bOutFound,
    &NewProp_ReturnValue,
};
// The outer is the class, not the package as for delegate signatures. FUNC_HasOutParms is set
// because of the reference outputs; GetPointOnCircle, which has only a return value, goes without
// it.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_UVX_Math_FindText_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UClass_UVX_Math, "FindText", sizeof(VX_Math_eventFindText_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_HasOutParms | FUNC_BlueprintCallable };
UFunction* Z_Construct_UFunction_UVX_Math_FindText()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_UVX_Math_FindText_Statics::FuncParams);
    return ReturnFunction;
}

struct Z_Construct_UFunction_UVX_Math_GetDirection3D_Statics
{
    // Start and End are inputs, the other two are written by the call. With vectors of three
    // doubles the offsets are 0, 24, 48 and 72, and the size rounds up from 76 to 80.
    struct VX_Math_eventGetDirection3D_Parms
    {
        FVector Start;
        FVector End;
        FVector UnitDirection;
        float Length;
    };
    static const UECodeGen_Private::FPropertyParams NewProp_Start;
    static const UECodeGen_Private::FPropertyParams NewProp_End;
    static const UECodeGen_Private::FPropertyParams NewProp_UnitDirection;
    static const UECodeGen_Private::FPropertyParams NewProp_Length;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// A struct parameter also names the construct function of its struct type. Only the address is
// stored, so FVector's description is not built by this line.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UVX_Math_GetDirection3D_Statics::NewProp_Start =
    UECodeGen_Private::MakeStructParams("Start", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(VX_Math_eventGetDirection3D_Parms, Start), Z_Construct_UScriptStruct_FVector);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UVX_Math_GetDirection3D_Statics::NewProp_End =
    UECodeGen_Private::MakeStructParams("End", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(VX_Math_eventGetDirection3D_Parms, End), Z_Construct_UScriptStruct_FVector);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UVX_Math_GetDirection3D_Statics::NewProp_UnitDirection =
    UECodeGen_Private::MakeStructParams("UnitDirection", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor, STRUCT_OFFSET(VX_Math_eventGetDirection3D_Parms, UnitDirection), Z_Construct_UScriptStruct_FVector);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UVX_Math_GetDirection3D_Statics::NewProp_Length =
    UECodeGen_Private::MakeParams<float>("Length", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor, STRUCT_OFFSET(VX_Math_eventGetDirection3D_Parms, Length));
const UECodeGen_Private::FPropertyParams* const Z_Construct_UFunction_UVX_Math_GetDirection3D_Statics::PropPointers[] = {
    &NewProp_Start,
    &NewProp_End,
    &NewProp_UnitDirection,
    &NewProp_Length,
};
// BlueprintPure in the header yields both FUNC_BlueprintCallable and FUNC_BlueprintPure, and the
// private section yields FUNC_Private.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_UVX_Math_GetDirection3D_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UClass_UVX_Math, "GetDirection3D", sizeof(VX_Math_eventGetDirection3D_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Private | FUNC_HasOutParms | FUNC_BlueprintCallable | FUNC_BlueprintPure };
UFunction* Z_Construct_UFunction_UVX_Math_GetDirection3D()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_UVX_Math_GetDirection3D_Statics::FuncParams);
    return ReturnFunction;
}

struct Z_Construct_UFunction_UVX_Math_GetPointOnCircle_Statics
{
    // The lower-case names are those of the header's parameters. With vectors of two doubles,
    // center lies at 0, radius at 16, angleDegrees at 20 and ReturnValue at 24, 40 bytes in all.
    struct VX_Math_eventGetPointOnCircle_Parms
    {
        FVector2D center;
        float radius;
        float angleDegrees;
        FVector2D ReturnValue;
    };
    static const UECodeGen_Private::FPropertyParams NewProp_center;
    static const UECodeGen_Private::FPropertyParams NewProp_radius;
    static const UECodeGen_Private::FPropertyParams NewProp_angleDegrees;
    static const UECodeGen_Private::FPropertyParams NewProp_ReturnValue;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UVX_Math_GetPointOnCircle_Statics::NewProp_center =
    UECodeGen_Private::MakeStructParams("center", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(VX_Math_eventGetPointOnCircle_Parms, center), Z_Construct_UScriptStruct_FVector2D);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UVX_Math_GetPointOnCircle_Statics::NewProp_radius =
    UECodeGen_Private::MakeParams<float>("radius", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(VX_Math_eventGetPointOnCircle_Parms, radius));
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UVX_Math_GetPointOnCircle_Statics::NewProp_angleDegrees =
    UECodeGen_Private::MakeParams<float>("angleDegrees", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(VX_Math_eventGetPointOnCircle_Parms, angleDegrees));
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UVX_Math_GetPointOnCircle_Statics::NewProp_ReturnValue =
    UECodeGen_Private::MakeStructParams("ReturnValue", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor | CPF_ReturnParm, STRUCT_OFFSET(VX_Math_eventGetPointOnCircle_Parms, ReturnValue), Z_Construct_UScriptStruct_FVector2D);
const UECodeGen_Private::FPropertyParams* const Z_Construct_UFunction_UVX_Math_GetPointOnCircle_Statics::PropPointers[] = {
    &NewProp_center,
    &NewProp_radius,
    &NewProp_angleDegrees,
    &NewProp_ReturnValue,
};
// FUNC_BlueprintPure is absent, unlike for GetDirection3D, because the header marks this function
// BlueprintCallable.
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_UVX_Math_GetPointOnCircle_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UClass_UVX_Math, "GetPointOnCircle", sizeof(VX_Math_eventGetPointOnCircle_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Private | FUNC_BlueprintCallable };
UFunction* Z_Construct_UFunction_UVX_Math_GetPointOnCircle()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_UVX_Math_GetPointOnCircle_Statics::FuncParams);
    return ReturnFunction;
}

struct Z_Construct_UFunction_UVX_Math_GetUniformRandomPointInCircle_Statics
{
    // One float stands between two vectors: with vectors of two doubles Radius ends at 20 and
    // ReturnValue starts at 24, so four bytes are padding. The total of 40 equals that of
    // GetPointOnCircle, whose second float fills this gap.
    struct VX_Math_eventGetUniformRandomPointInCircle_Parms
    {
        FVector2D Center;
        float Radius;
        FVector2D ReturnValue;
    };
    static const UECodeGen_Private::FPropertyParams NewProp_Center;
    static const UECodeGen_Private::FPropertyParams NewProp_Radius;
    static const UECodeGen_Private::FPropertyParams NewProp_ReturnValue;
    static const UECodeGen_Private::FPropertyParams* const PropPointers[];
    static const UECodeGen_Private::FFunctionParams FuncParams;
};
// Center is a const reference in the header but an input all the same, so it has no CPF_OutParm,
// and the parameter struct holds it by value.
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UVX_Math_GetUniformRandomPointInCircle_Statics::NewProp_Center =
    UECodeGen_Private::MakeStructParams("Center", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(VX_Math_eventGetUniformRandomPointInCircle_Parms, Center), Z_Construct_UScriptStruct_FVector2D);
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UVX_Math_GetUniformRandomPointInCircle_Statics::NewProp_Radius =
    UECodeGen_Private::MakeParams<float>("Radius", CPF_Parm | CPF_ZeroConstructor, STRUCT_OFFSET(VX_Math_eventGetUniformRandomPointInCircle_Parms, Radius));
const UECodeGen_Private::FPropertyParams Z_Construct_UFunction_UVX_Math_GetUniformRandomPointInCircle_Statics::NewProp_ReturnValue =
    UECodeGen_Private::MakeStructParams("ReturnValue", CPF_Parm | CPF_OutParm | CPF_ZeroConstructor | CPF_ReturnParm, STRUCT_OFFSET(VX_Math_eventGetUniformRandomPointInCircle_Parms, ReturnValue), Z_Construct_UScriptStruct_FVector2D);
const UECodeGen_Private::FPropertyParams* const Z_Construct_UFunction_UVX_Math_GetUniformRandomPointInCircle_Statics::PropPointers[] = {
    &NewProp_Center,
    &NewProp_Radius,
    &NewProp_ReturnValue,
};
const UECodeGen_Private::FFunctionParams Z_Construct_UFunction_UVX_Math_GetUniformRandomPointInCircle_Statics::FuncParams = {
    (UObject*(*)())Z_Construct_UClass_UVX_Math, "GetUniformRandomPointInCircle", sizeof(VX_Math_eventGetUniformRandomPointInCircle_Parms),
    PropPointers, UE_ARRAY_COUNT(PropPointers),
    FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Private | FUNC_BlueprintCallable };
UFunction* Z_Construct_UFunction_UVX_Math_GetUniformRandomPointInCircle()
{
    static UFunction* ReturnFunction = nullptr;
    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, Z_Construct_UFunction_UVX_Math_GetUniformRandomPointInCircle_Statics::FuncParams);
    return ReturnFunction;
}

// Defines Z_Registration_Info_UClass_UVX_Math and the code behind StaticClass(). It has to precede
// Z_Construct_UClass_UVX_Math(), which uses that object. Registration is left to the static object
// at the end.
IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(UVX_Math);
// Gives the class object without asking for its full construction, for code that only needs a
// UClass pointer.
UClass* Z_Construct_UClass_UVX_Math_NoRegister() { return UVX_Math::StaticClass(); }
struct Z_Construct_UClass_UVX_Math_Statics
{
    static UObject* (*const DependentSingletons[])();
    static const FClassFunctionLinkInfo FuncInfo[];
    static const UECodeGen_Private::FClassParams ClassParams;
};
// Prerequisites of the class: its parent UObject and its package. ConstructUClass calls these, so
// both exist before the class is completed.
UObject* (*const Z_Construct_UClass_UVX_Math_Statics::DependentSingletons[])() = {
    (UObject* (*)())Z_Construct_UClass_UObject,
    (UObject* (*)())Z_Construct_UPackage__Script_VornlexLib,
};
// The function constructors are listed, not called, so the UFunction objects come into being
// through ConstructUClass. The names repeat those in StaticRegisterNativesUVX_Math(); a reflected
// method added to one table belongs in the other too.
const FClassFunctionLinkInfo Z_Construct_UClass_UVX_Math_Statics::FuncInfo[] = {
    { &Z_Construct_UFunction_UVX_Math_FindText, "FindText" },
    { &Z_Construct_UFunction_UVX_Math_GetDirection3D, "GetDirection3D" },
    { &Z_Construct_UFunction_UVX_Math_GetPointOnCircle, "GetPointOnCircle" },
    { &Z_Construct_UFunction_UVX_Math_GetUniformRandomPointInCircle, "GetUniformRandomPointInCircle" },
};
// UVX_Math declares no data members, and the list after FuncInfo is empty. CLASS_RequiredAPI goes
// with the VORNLEXLIB_API export on the class.
const UECodeGen_Private::FClassParams Z_Construct_UClass_UVX_Math_Statics::ClassParams = {
    &UVX_Math::StaticClass,
    DependentSingletons, UE_ARRAY_COUNT(DependentSingletons),
    FuncInfo, UE_ARRAY_COUNT(FuncInfo),
    nullptr, 0,
    CLASS_Native | CLASS_MatchedSerializers | CLASS_RequiredAPI };
// Full construction, done once and cached in OuterSingleton. The function descriptions name this
// function as their outer, so calls that come back here while the class is being built get the
// stored pointer as soon as it is set.
UClass* Z_Construct_UClass_UVX_Math()
{
    if (!Z_Registration_Info_UClass_UVX_Math.OuterSingleton)
        UECodeGen_Private::ConstructUClass(Z_Registration_Info_UClass_UVX_Math.OuterSingleton, Z_Construct_UClass_UVX_Math_Statics::ClassParams);
    return Z_Registration_Info_UClass_UVX_Math.OuterSingleton;
}
template<> VORNLEXLIB_API UClass* StaticClass<UVX_Math>() { return UVX_Math::StaticClass(); }

struct Z_CompiledInDeferFile_FID_VornlexLib_VX_Math_h_Statics
{
    static const FClassRegisterCompiledInInfo ClassInfo[];
};
// Offers both routes to the class, the full constructor and the lighter StaticClass, together with
// its registration object.
const FClassRegisterCompiledInInfo Z_CompiledInDeferFile_FID_VornlexLib_VX_Math_h_Statics::ClassInfo[] = {
    { Z_Construct_UClass_UVX_Math, UVX_Math::StaticClass, TEXT("UVX_Math"), &Z_Registration_Info_UClass_UVX_Math },
};
// The counterpart of the enum registration in AsyncTypes.gen.cpp: classes fill the first pair, and
// the second is empty because VX_Math.h has no enums. It must stay below ClassInfo, whose size
// UE_ARRAY_COUNT needs.
static FRegisterCompiledInInfo Z_CompiledInDeferFile_FID_VornlexLib_VX_Math_h_2335381629(TEXT("/Script/VornlexLib"),
    Z_CompiledInDeferFile_FID_VornlexLib_VX_Math_h_Statics::ClassInfo, UE_ARRAY_COUNT(Z_CompiledInDeferFile_FID_VornlexLib_VX_Math_h_Statics::ClassInfo),
    nullptr, 0);
