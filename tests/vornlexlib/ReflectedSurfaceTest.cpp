// The reflected surface of the game's modules, as one table: every Blueprint function with its flags and its
// parameters (name, C++ type, flags) in order, and every class's natives table.
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "VX_JsonObject.h"
#include "VX_JsonValue.h"
#include "VX_Math.h"
#include "VornlexLibEx.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace
{
struct FParamRow
{
	const char* Name;
	const char* CppType;
	EPropertyFlags Flags;
};

struct FFunctionRow
{
	UClass* (*Class)();
	const char* Function;
	EFunctionFlags Flags;
	std::vector<FParamRow> Params;
};

constexpr EPropertyFlags In = CPF_Parm | CPF_ZeroConstructor;
constexpr EPropertyFlags Out = CPF_Parm | CPF_OutParm | CPF_ZeroConstructor;
constexpr EPropertyFlags Return = CPF_Parm | CPF_OutParm | CPF_ReturnParm | CPF_ZeroConstructor;

constexpr EFunctionFlags StaticNative = FUNC_Final | FUNC_Native | FUNC_Static;
constexpr EFunctionFlags Callable = FUNC_BlueprintCallable;
constexpr EFunctionFlags Pure = FUNC_BlueprintCallable | FUNC_BlueprintPure;

const std::vector<FFunctionRow>& FunctionRows()
{
	static const std::vector<FFunctionRow> Rows = {
		{&UVX_Math::StaticClass, "GetDirection3D", StaticNative | FUNC_Private | Pure | FUNC_HasOutParms,
		 {{"Start", "FVector", In}, {"End", "FVector", In}, {"UnitDirection", "FVector", Out}, {"Length", "float", Out}}},
		{&UVX_Math::StaticClass, "GetPointOnCircle", StaticNative | FUNC_Private | Callable,
		 {{"center", "FVector2D", In}, {"radius", "float", In}, {"angleDegrees", "float", In}, {"ReturnValue", "FVector2D", Return}}},
		{&UVX_Math::StaticClass, "GetUniformRandomPointInCircle", StaticNative | FUNC_Private | Callable,
		 {{"center", "FVector2D", In}, {"radius", "float", In}, {"ReturnValue", "FVector2D", Return}}},
		{&UVornlexLibEx::StaticClass, "UpdateAnimInstance", StaticNative | FUNC_Public | Callable,
		 {{"AnimationBlueprint", "UAnimInstance*", In}, {"DeltaTime", "float", In}, {"NeedsValidRootMotion", "bool", In}}},
		{&UVX_JsonObject::StaticClass, "GetValue", FUNC_Final | FUNC_Native | FUNC_Public | Callable | FUNC_HasOutParms,
		 {{"Key", "FString", In}, {"Value", "UVX_JsonValue*", Out}, {"ReturnValue", "bool", Return}}},
		{&UVX_JsonObject::StaticClass, "HasValue", FUNC_Final | FUNC_Native | FUNC_Public | Callable,
		 {{"Key", "FString", In}, {"ReturnValue", "bool", Return}}},
		{&UVX_JsonObject::StaticClass, "ParseJson", StaticNative | FUNC_Private | Callable | FUNC_HasOutParms,
		 {{"JsonString", "FString", In}, {"JsonObject", "UVX_JsonObject*", Out}}},
		{&UVX_JsonValue::StaticClass, "ToArray", FUNC_Final | FUNC_Native | FUNC_Public | Callable | FUNC_HasOutParms,
		 {{"Values", "TArray<UVX_JsonValue*>", Out}, {"ReturnValue", "bool", Return}}},
		{&UVX_JsonValue::StaticClass, "ToObject", FUNC_Final | FUNC_Native | FUNC_Public | Callable | FUNC_HasOutParms,
		 {{"Value", "UVX_JsonObject*", Out}, {"ReturnValue", "bool", Return}}},
		{&UVX_JsonValue::StaticClass, "ToString", FUNC_Final | FUNC_Native | FUNC_Public | Callable | FUNC_HasOutParms,
		 {{"Value", "FString", Out}, {"ReturnValue", "bool", Return}}},
	};
	return Rows;
}

struct FNativesRow
{
	UClass* (*Class)();
	std::vector<const char*> Names;
};

const std::vector<FNativesRow>& NativesRows()
{
	static const std::vector<FNativesRow> Rows = {
		{&UVX_Math::StaticClass, {"GetDirection3D", "GetPointOnCircle", "GetUniformRandomPointInCircle"}},
		{&UVornlexLibEx::StaticClass, {"UpdateAnimInstance"}},
		{&UVX_JsonObject::StaticClass, {"GetValue", "HasValue", "ParseJson"}},
		{&UVX_JsonValue::StaticClass, {"ToArray", "ToObject", "ToString"}},
	};
	return Rows;
}

TArray<FProperty*> ParametersOf(const UFunction* Function)
{
	TArray<FProperty*> Params;
	for (FProperty* Property = Function->ChildProperties; Property; Property = static_cast<FProperty*>(Property->Next))
	{
		Params.Add(Property);
	}
	return Params;
}
} // namespace

TEST(ReflectedSurfaceTest, FunctionsHaveTheirFlagsAndParametersInOrder)
{
	for (const FFunctionRow& Row : FunctionRows())
	{
		UClass* Class = Row.Class();
		SCOPED_TRACE(Row.Function);
		UFunction* Function = Class->FindFunctionByName(FName(Row.Function), false);
		ASSERT_NE(Function, nullptr);
		EXPECT_EQ(Function->GetOuter(), Class);
		EXPECT_EQ(Function->FunctionFlags, Row.Flags);
		EXPECT_NE(Function->GetNativeFunc(), nullptr);

		const TArray<FProperty*> Params = ParametersOf(Function);
		ASSERT_EQ(Params.Num(), static_cast<int32>(Row.Params.size()));
		EXPECT_EQ(Function->NumParms, Params.Num());
		for (int32 Index = 0; Index < Params.Num(); ++Index)
		{
			const FParamRow& Expected = Row.Params[Index];
			SCOPED_TRACE(Expected.Name);
			EXPECT_EQ(Params[Index]->GetName(), FString(Expected.Name));
			EXPECT_EQ(Params[Index]->GetCPPType(), FString(Expected.CppType));
			EXPECT_EQ(Params[Index]->PropertyFlags, Expected.Flags);
		}
		const bool bHasReturn = !Row.Params.empty() && (Row.Params.back().Flags & CPF_ReturnParm);
		EXPECT_EQ(Function->GetReturnProperty() != nullptr, bHasReturn);
	}
}

TEST(ReflectedSurfaceTest, NativesTablesListEveryFunctionAlphabetically)
{
	for (const FNativesRow& Row : NativesRows())
	{
		UClass* Class = Row.Class();
		SCOPED_TRACE(StringToUTF8(Class->GetName()));
		TArray<FString> Actual;
		for (const FNativeFunctionLookup& Entry : Class->NativeFunctionLookupTable)
		{
			Actual.Add(Entry.Name.ToString());
		}
		TArray<FString> Expected;
		for (const char* Name : Row.Names)
		{
			Expected.Add(FString(Name));
		}
		EXPECT_EQ(Actual, Expected);
		for (int32 Index = 0; Index < Actual.Num(); ++Index)
		{
			EXPECT_TRUE(Actual[Index].Equals(Expected[Index], ESearchCase::CaseSensitive));
		}
	}
}

TEST(ReflectedSurfaceTest, FunctionLibrariesDeclareNoProperties)
{
	for (UClass* Class : {UVX_Math::StaticClass(), UVornlexLibEx::StaticClass()})
	{
		EXPECT_EQ(Class->ChildProperties, nullptr) << StringToUTF8(Class->GetName());
	}
}
