// The reflected surface of the game's modules, as one table: every Blueprint function with its flags and its
// parameters (name, C++ type, flags) in order, and every class's natives table.
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "CreateProcWait.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "LoadSoundWaveAsync.h"
#include "VX_Audio.h"
#include "VX_IO.h"
#include "VX_Math.h"
#include "VX_System.h"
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
		{&UVX_System::StaticClass, "CreateProcess", StaticNative | FUNC_Private | Callable | FUNC_HasOutParms,
		 {{"ProcessID", "int32", Out}, {"Result", "bool", Out}, {"URL", "FString", In}, {"Params", "FString", In},
		  {"LaunchDetached", "bool", In}, {"LaunchHidden", "bool", In}, {"LaunchReallyHidden", "bool", In},
		  {"Priority", "int32", In}, {"OptionalWorkingDir", "FString", In}}},
		{&UCreateProcWait::StaticClass, "CreateProcWait", StaticNative | FUNC_Private | Callable,
		 {{"WorldContextObject", "UObject*", In | CPF_ConstParm}, {"FilePath", "FString", In}, {"Params", "FString", In},
		  {"LaunchDetached", "bool", In}, {"LaunchHidden", "bool", In}, {"LaunchReallyHidden", "bool", In},
		  {"Priority", "int32", In}, {"OptionalWorkingDir", "FString", In}, {"ReturnValue", "UCreateProcWait*", Return}}},
		{&UVX_IO::StaticClass, "LoadSoundWaveFromWaveFile", StaticNative | FUNC_Public | Callable | FUNC_HasOutParms,
		 {{"FilePath", "FString", In}, {"Success", "bool", Out}, {"ReturnValue", "USoundWave*", Return}}},
		{&ULoadSoundWaveAsync::StaticClass, "LoadSoundWaveFromWaveFileAsync", StaticNative | FUNC_Private | Callable,
		 {{"WorldContextObject", "UObject*", In | CPF_ConstParm}, {"FilePath", "FString", In},
		  {"ReturnValue", "ULoadSoundWaveAsync*", Return}}},
		{&UVX_Audio::StaticClass, "GetAmplitudeSW", StaticNative | FUNC_Public | Callable | FUNC_HasOutParms,
		 {{"SoundWave", "USoundWave*", In}, {"Channel", "int32", In}, {"StartTime", "float", In}, {"TimeLength", "float", In},
		  {"AmplitudeBuckets", "int32", In}, {"OutAmplitudes", "TArray<float>", Out}}},
		{&UVX_Audio::StaticClass, "GetSoundWavesFromCue", StaticNative | FUNC_Public | Callable,
		 {{"cue", "USoundCue*", In}, {"ReturnValue", "TArray<USoundWave*>", Return}}},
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
		{&UVX_System::StaticClass, {"CreateProcess"}},
		{&UCreateProcWait::StaticClass, {"CreateProcWait"}},
		{&UVX_IO::StaticClass, {"LoadSoundWaveFromWaveFile"}},
		{&ULoadSoundWaveAsync::StaticClass, {"LoadSoundWaveFromWaveFileAsync"}},
		{&UVX_Audio::StaticClass, {"GetAmplitudeSW", "GetSoundWavesFromCue"}},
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
	for (UClass* Class : {UVX_Math::StaticClass(), UVornlexLibEx::StaticClass(), UVX_IO::StaticClass(), UVX_Audio::StaticClass()})
	{
		EXPECT_EQ(Class->ChildProperties, nullptr) << StringToUTF8(Class->GetName());
	}
}

namespace
{
struct FSignatureRow
{
	const TCHAR* Name;
	std::vector<FParamRow> Params;
};

const std::vector<FSignatureRow>& SignatureRows()
{
	static const std::vector<FSignatureRow> Rows = {
		{TEXT("CreateProcWaitFailedOutputPin__DelegateSignature"), {}},
		{TEXT("CreateProcWaitOutputPin__DelegateSignature"), {{"success", "bool", In}}},
	};
	return Rows;
}

struct FDelegatePropertyRow
{
	UClass* (*Class)();
	std::vector<std::pair<const char*, const TCHAR*>> Properties;
};

const std::vector<FDelegatePropertyRow>& DelegatePropertyRows()
{
	static const std::vector<FDelegatePropertyRow> Rows = {
		{&UCreateProcWait::StaticClass,
		 {{"ProcessCompleted", TEXT("CreateProcWaitOutputPin__DelegateSignature")},
		  {"ProcessLaunchFailed", TEXT("CreateProcWaitFailedOutputPin__DelegateSignature")}}},
	};
	return Rows;
}
} // namespace

TEST(ReflectedSurfaceTest, DelegateSignaturesArePublicMulticastFunctionsOfThePackage)
{
	UPackage* const Package = FindPackage(TEXT("/Script/VornlexLib"));
	ASSERT_NE(Package, nullptr);
	for (const FSignatureRow& Row : SignatureRows())
	{
		SCOPED_TRACE(StringToUTF8(FString(Row.Name)));
		UFunction* const Signature = FindObject<UFunction>(Package, Row.Name);
		ASSERT_NE(Signature, nullptr);
		EXPECT_EQ(Signature->FunctionFlags, FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate);
		const TArray<FProperty*> Params = ParametersOf(Signature);
		ASSERT_EQ(Params.Num(), static_cast<int32>(Row.Params.size()));
		for (int32 Index = 0; Index < Params.Num(); ++Index)
		{
			EXPECT_TRUE(Params[Index]->GetName().Equals(FString(Row.Params[Index].Name), ESearchCase::CaseSensitive));
			EXPECT_EQ(Params[Index]->GetCPPType(), FString(Row.Params[Index].CppType));
			EXPECT_EQ(Params[Index]->PropertyFlags, Row.Params[Index].Flags);
		}
	}
}

TEST(ReflectedSurfaceTest, NodesCarryTheirPinsAsAssignableDelegatesInOrder)
{
	for (const FDelegatePropertyRow& Row : DelegatePropertyRows())
	{
		UClass* const Class = Row.Class();
		SCOPED_TRACE(StringToUTF8(Class->GetName()));
		EXPECT_EQ(Class->GetSuperClass(), UBlueprintAsyncActionBase::StaticClass());
		EXPECT_EQ(Class->ClassFlags & ~CLASS_Constructed,
		          CLASS_Native | CLASS_RequiredAPI | CLASS_MatchedSerializers | CLASS_HasInstancedReference);
		std::vector<FProperty*> Properties;
		for (FProperty* Property = Class->ChildProperties; Property; Property = static_cast<FProperty*>(Property->Next))
		{
			Properties.push_back(Property);
		}
		ASSERT_EQ(Properties.size(), Row.Properties.size());
		for (size_t Index = 0; Index < Properties.size(); ++Index)
		{
			const auto* const Delegate = CastField<FMulticastInlineDelegateProperty>(Properties[Index]);
			ASSERT_NE(Delegate, nullptr);
			EXPECT_EQ(Delegate->GetName(), FString(Row.Properties[Index].first));
			EXPECT_EQ(Delegate->PropertyFlags, CPF_BlueprintAssignable | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic);
			ASSERT_NE(Delegate->SignatureFunction, nullptr);
			EXPECT_EQ(Delegate->SignatureFunction->GetName(), FString(Row.Properties[Index].second));
		}
	}
}
