// The reflected surface of the game's modules, as one table: every Blueprint function with its flags and its
// parameters (name, C++ type, flags) in order, and every class's natives table.
#include "HTTPRequestAsync.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "CreateProcWait.h"
#include "LoadSoundWaveAsync.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "VX_Audio.h"
#include "VX_Blueprints.h"
#include "VX_IO.h"
#include "VX_JsonObject.h"
#include "VX_JsonValue.h"
#include "VX_Math.h"
#include "VX_Network.h"
#include "VX_System.h"
#include "VX_VR.h"
#include "VX_XMLDocument.h"
#include "VX_XMLElement.h"
#include "VX_XMLNode.h"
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
constexpr EPropertyFlags ConstIn = In | CPF_ConstParm;
constexpr EPropertyFlags Out = CPF_Parm | CPF_OutParm | CPF_ZeroConstructor;
constexpr EPropertyFlags Return = CPF_Parm | CPF_OutParm | CPF_ReturnParm | CPF_ZeroConstructor;

constexpr EFunctionFlags StaticNative = FUNC_Final | FUNC_Native | FUNC_Static;
constexpr EFunctionFlags MemberNative = FUNC_Final | FUNC_Native;
constexpr EFunctionFlags VirtualNative = FUNC_Native;
constexpr EFunctionFlags Callable = FUNC_BlueprintCallable;
constexpr EFunctionFlags Pure = FUNC_BlueprintCallable | FUNC_BlueprintPure;

const std::vector<FFunctionRow>& FunctionRows()
{
    static const std::vector<FFunctionRow> Rows = {
        {&UVX_Math::StaticClass,
         "GetDirection3D",
         StaticNative | FUNC_Private | Pure | FUNC_HasOutParms,
         {{"Start", "FVector", In},
          {"End", "FVector", In},
          {"UnitDirection", "FVector", Out},
          {"Length", "float", Out}}},
        {&UVX_Math::StaticClass,
         "GetPointOnCircle",
         StaticNative | FUNC_Private | Callable,
         {{"center", "FVector2D", In},
          {"radius", "float", In},
          {"angleDegrees", "float", In},
          {"ReturnValue", "FVector2D", Return}}},
        {&UVX_Math::StaticClass,
         "GetUniformRandomPointInCircle",
         StaticNative | FUNC_Private | Callable,
         {{"center", "FVector2D", In}, {"radius", "float", In}, {"ReturnValue", "FVector2D", Return}}},
        {&UVornlexLibEx::StaticClass,
         "UpdateAnimInstance",
         StaticNative | FUNC_Public | Callable,
         {{"AnimationBlueprint", "UAnimInstance*", In},
          {"DeltaTime", "float", In},
          {"NeedsValidRootMotion", "bool", In}}},
        {&UVX_System::StaticClass,
         "MaximizeWindow",
         StaticNative | FUNC_Private | Callable,
         {{"WorldContextObject", "UObject*", In | CPF_ConstParm}}},
        {&UVX_System::StaticClass,
         "MinimizeWindow",
         StaticNative | FUNC_Private | Callable,
         {{"WorldContextObject", "UObject*", In | CPF_ConstParm}}},
        {&UVX_System::StaticClass,
         "SwitchOnBuildConfig",
         StaticNative | FUNC_Private | Callable | FUNC_HasOutParms,
         {{"BuildConfig", "EBuildConfigExecPins", Out}}},
        {&UVX_System::StaticClass,
         "SwitchOnPlatform",
         StaticNative | FUNC_Private | Callable | FUNC_HasOutParms,
         {{"Platform", "EPlatformExecPins", Out}}},
        {&UVX_Network::StaticClass,
         "GetIPAddress",
         StaticNative | FUNC_Private | Pure,
         {{"ReturnValue", "FString", Return}}},
        {&UVX_Network::StaticClass,
         "GetNetworkMode",
         StaticNative | FUNC_Private | Pure,
         {{"ReturnValue", "TEnumAsByte<VXNetMode>", Return}}},
        {&UVX_VR::StaticClass, "IsHMDWorn", StaticNative | FUNC_Private | Pure, {{"ReturnValue", "bool", Return}}},
        {&UVX_Blueprints::StaticClass,
         "SetPauser",
         StaticNative | FUNC_Public | Callable,
         {{"PlayerState", "APlayerState*", In}}},
        {&UVX_Blueprints::StaticClass,
         "SetPlayerPause",
         StaticNative | FUNC_Public | Callable,
         {{"PlayerController", "APlayerController*", In}, {"Paused", "bool", In | CPF_ConstParm}}},
        {&UVX_Blueprints::StaticClass,
         "UpdateClientWorldSettings",
         StaticNative | FUNC_Public | Callable,
         {{"PlayerController", "APlayerController*", In}}},
        {&UVX_XMLDocument::StaticClass,
         "CreateXMLDocument",
         StaticNative | FUNC_Public | Callable,
         {{"ReturnValue", "UVX_XMLDocument*", Return}}},
        {&UVX_XMLDocument::StaticClass,
         "LoadXML",
         MemberNative | FUNC_Public | Callable,
         {{"Path", "FString", In}, {"ReturnValue", "bool", Return}}},
        {&UVX_XMLDocument::StaticClass,
         "Parse",
         MemberNative | FUNC_Public | Callable,
         {{"XMLContent", "FString", ConstIn}, {"ReturnValue", "bool", Return}}},
        {&UVX_XMLDocument::StaticClass,
         "GetLastXMLError",
         MemberNative | FUNC_Public | Callable,
         {{"ReturnValue", "TEnumAsByte<VXXMLError>", Return}}},
        {&UVX_XMLNode::StaticClass,
         "GetFirstChild",
         VirtualNative | FUNC_Public | Callable,
         {{"ElementName", "FString", In}, {"ReturnValue", "UVX_XMLElement*", Return}}},
        {&UVX_XMLNode::StaticClass,
         "GetLastChild",
         VirtualNative | FUNC_Public | Callable,
         {{"ElementName", "FString", In}, {"ReturnValue", "UVX_XMLElement*", Return}}},
        {&UVX_XMLNode::StaticClass,
         "GetNextSibling",
         VirtualNative | FUNC_Public | Callable,
         {{"ElementName", "FString", In}, {"ReturnValue", "UVX_XMLElement*", Return}}},
        {&UVX_XMLNode::StaticClass,
         "GetPreviousSibling",
         VirtualNative | FUNC_Public | Callable,
         {{"ElementName", "FString", In}, {"ReturnValue", "UVX_XMLElement*", Return}}},
        {&UVX_XMLElement::StaticClass,
         "GetName",
         MemberNative | FUNC_Public | Pure,
         {{"ReturnValue", "FString", Return}}},
        {&UVX_XMLElement::StaticClass,
         "GetInnerText",
         MemberNative | FUNC_Public | Pure,
         {{"ReturnValue", "FString", Return}}},
        {&UVX_IO::StaticClass,
         "CreateDirectory",
         StaticNative | FUNC_Public | Callable | FUNC_HasOutParms,
         {{"DirectoryPath", "FString", In}, {"Success", "bool", Out}}},
        {&UVX_IO::StaticClass,
         "DeleteDirectory",
         StaticNative | FUNC_Public | Callable | FUNC_HasOutParms,
         {{"DirectoryPath", "FString", In}, {"Success", "bool", Out}}},
        {&UVX_IO::StaticClass,
         "GetApplicationPath",
         StaticNative | FUNC_Public | Callable | FUNC_HasOutParms,
         {{"ApplicationPath", "FString", Out}}},
        {&UVX_IO::StaticClass,
         "GetConfigFileValue",
         StaticNative | FUNC_Public | Callable | FUNC_HasOutParms,
         {{"ConfigPath", "FString", In},
          {"Section", "FString", In},
          {"Key", "FString", In},
          {"Value", "FString", Out}}},
        {&UVX_IO::StaticClass,
         "GetConfigPath",
         StaticNative | FUNC_Public | Callable | FUNC_HasOutParms,
         {{"ConfigPath", "FString", Out}}},
        {&UVX_IO::StaticClass,
         "GetFileContentsAsString",
         StaticNative | FUNC_Public | Callable | FUNC_HasOutParms,
         {{"FilePath", "FString", In}, {"Result", "bool", Out}, {"FileContents", "FString", Out}}},
        {&UVX_IO::StaticClass,
         "OpenDirectoryDialog",
         StaticNative | FUNC_Public | Callable | FUNC_HasOutParms,
         {{"WindowTitle", "FString", In}, {"DefaultPath", "FString", In}, {"SelectedDirectory", "FString", Out}}},
        {&UVX_IO::StaticClass,
         "OpenFileDialog",
         StaticNative | FUNC_Public | Callable | FUNC_HasOutParms,
         {{"WindowTitle", "FString", In},
          {"DefaultPath", "FString", In},
          {"FileTypes", "FString", In},
          {"FileNames", "TArray<FString>", Out},
          {"MultipleFiles", "int32", In}}},
        {&UVX_IO::StaticClass,
         "SetConfigFileValue",
         StaticNative | FUNC_Public | Callable,
         {{"ConfigPath", "FString", In}, {"Section", "FString", In}, {"Key", "FString", In}, {"Value", "FString", In}}},
        {&UVX_IO::StaticClass,
         "WriteFileContentAsString",
         StaticNative | FUNC_Public | Callable | FUNC_HasOutParms,
         {{"FilePath", "FString", In},
          {"FileName", "FString", In},
          {"OverwriteFile", "bool", In},
          {"FileContents", "FString", In},
          {"Result", "bool", Out}}},
        {&UHTTPRequestAsync::StaticClass,
         "HTTPRequestAsync",
         StaticNative | FUNC_Public | Callable,
         {{"WorldContextObject", "UObject*", In},
          {"URL", "FString", In},
          {"ContentType", "FString", In},
          {"Verb", "FString", In},
          {"ReturnValue", "UHTTPRequestAsync*", Return}}},
        {&UVX_System::StaticClass,
         "CreateProcess",
         StaticNative | FUNC_Private | Callable | FUNC_HasOutParms,
         {{"ProcessID", "int32", Out},
          {"Result", "bool", Out},
          {"URL", "FString", In},
          {"Params", "FString", In},
          {"LaunchDetached", "bool", In},
          {"LaunchHidden", "bool", In},
          {"LaunchReallyHidden", "bool", In},
          {"Priority", "int32", In},
          {"OptionalWorkingDir", "FString", In}}},
        {&UCreateProcWait::StaticClass,
         "CreateProcWait",
         StaticNative | FUNC_Private | Callable,
         {{"WorldContextObject", "UObject*", In | CPF_ConstParm},
          {"FilePath", "FString", In},
          {"Params", "FString", In},
          {"LaunchDetached", "bool", In},
          {"LaunchHidden", "bool", In},
          {"LaunchReallyHidden", "bool", In},
          {"Priority", "int32", In},
          {"OptionalWorkingDir", "FString", In},
          {"ReturnValue", "UCreateProcWait*", Return}}},
        {&UVX_IO::StaticClass,
         "LoadSoundWaveFromWaveFile",
         StaticNative | FUNC_Public | Callable | FUNC_HasOutParms,
         {{"FilePath", "FString", In}, {"Success", "bool", Out}, {"ReturnValue", "USoundWave*", Return}}},
        {&ULoadSoundWaveAsync::StaticClass,
         "LoadSoundWaveFromWaveFileAsync",
         StaticNative | FUNC_Private | Callable,
         {{"WorldContextObject", "UObject*", In | CPF_ConstParm},
          {"FilePath", "FString", In},
          {"ReturnValue", "ULoadSoundWaveAsync*", Return}}},
        {&UVX_Audio::StaticClass,
         "GetAmplitudeSW",
         StaticNative | FUNC_Public | Callable | FUNC_HasOutParms,
         {{"SoundWave", "USoundWave*", In},
          {"Channel", "int32", In},
          {"StartTime", "float", In},
          {"TimeLength", "float", In},
          {"AmplitudeBuckets", "int32", In},
          {"OutAmplitudes", "TArray<float>", Out}}},
        {&UVX_Audio::StaticClass,
         "GetSoundWavesFromCue",
         StaticNative | FUNC_Public | Callable,
         {{"cue", "USoundCue*", In}, {"ReturnValue", "TArray<USoundWave*>", Return}}},
        {&UVX_JsonObject::StaticClass,
         "GetValue",
         FUNC_Final | FUNC_Native | FUNC_Public | Callable | FUNC_HasOutParms,
         {{"Key", "FString", In}, {"Value", "UVX_JsonValue*", Out}, {"ReturnValue", "bool", Return}}},
        {&UVX_JsonObject::StaticClass,
         "HasValue",
         FUNC_Final | FUNC_Native | FUNC_Public | Callable,
         {{"Key", "FString", In}, {"ReturnValue", "bool", Return}}},
        {&UVX_JsonObject::StaticClass,
         "ParseJson",
         StaticNative | FUNC_Private | Callable | FUNC_HasOutParms,
         {{"JsonString", "FString", In}, {"JsonObject", "UVX_JsonObject*", Out}}},
        {&UVX_JsonValue::StaticClass,
         "ToArray",
         FUNC_Final | FUNC_Native | FUNC_Public | Callable | FUNC_HasOutParms,
         {{"Values", "TArray<UVX_JsonValue*>", Out}, {"ReturnValue", "bool", Return}}},
        {&UVX_JsonValue::StaticClass,
         "ToObject",
         FUNC_Final | FUNC_Native | FUNC_Public | Callable | FUNC_HasOutParms,
         {{"Value", "UVX_JsonObject*", Out}, {"ReturnValue", "bool", Return}}},
        {&UVX_JsonValue::StaticClass,
         "ToString",
         FUNC_Final | FUNC_Native | FUNC_Public | Callable | FUNC_HasOutParms,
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
        {&UVX_System::StaticClass,
         {"CreateProcess", "MaximizeWindow", "MinimizeWindow", "SwitchOnBuildConfig", "SwitchOnPlatform"}},
        {&UVX_Network::StaticClass, {"GetIPAddress", "GetNetworkMode"}},
        {&UVX_VR::StaticClass, {"IsHMDWorn"}},
        {&UVX_Blueprints::StaticClass, {"SetPauser", "SetPlayerPause", "UpdateClientWorldSettings"}},
        {&UVX_XMLDocument::StaticClass, {"CreateXMLDocument", "GetLastXMLError", "LoadXML", "Parse"}},
        {&UVX_XMLElement::StaticClass, {"GetInnerText", "GetName"}},
        {&UVX_XMLNode::StaticClass, {"GetFirstChild", "GetLastChild", "GetNextSibling", "GetPreviousSibling"}},
        {&UVX_IO::StaticClass,
         {"CreateDirectory", "DeleteDirectory", "GetApplicationPath", "GetConfigFileValue", "GetConfigPath",
          "GetFileContentsAsString", "LoadSoundWaveFromWaveFile", "OpenDirectoryDialog", "OpenFileDialog",
          "SetConfigFileValue", "WriteFileContentAsString"}},
        {&UHTTPRequestAsync::StaticClass, {"HTTPRequestAsync"}},
        {&UCreateProcWait::StaticClass, {"CreateProcWait"}},
        {&ULoadSoundWaveAsync::StaticClass, {"LoadSoundWaveFromWaveFileAsync"}},
        {&UVX_Audio::StaticClass, {"GetAmplitudeSW", "GetSoundWavesFromCue"}},
        {&UVX_JsonObject::StaticClass, {"GetValue", "HasValue", "ParseJson"}},
        {&UVX_JsonValue::StaticClass, {"ToArray", "ToObject", "ToString"}},
    };
    return Rows;
}

struct FClassPropertyRow
{
    const char* Name;
    const char* CppType;
    EPropertyFlags Flags;
    /** A map's key and value properties, an array's element property; empty for other kinds. */
    std::vector<const char*> Inner;
};

struct FClassPropertiesRow
{
    UClass* (*Class)();
    /** The class's own reflected properties in declaration order; empty when it declares none. */
    std::vector<FClassPropertyRow> Properties;
};

constexpr EPropertyFlags PublicMember = CPF_ZeroConstructor | CPF_NativeAccessSpecifierPublic;

const std::vector<FClassPropertiesRow>& ClassPropertiesRows()
{
    static const std::vector<FClassPropertiesRow> Rows = {
        {&UVX_XMLNode::StaticClass, {}},
        {&UVX_XMLDocument::StaticClass, {}},
        {&UVX_XMLElement::StaticClass,
         {{"Attributes",
           "TMap<FString,FString>",
           CPF_Edit | CPF_BlueprintVisible | PublicMember,
           {"Attributes_Key", "Attributes"}}}},
    };
    return Rows;
}

/** The names of a container property's inner properties: key and value of a map, the element of an array. */
std::vector<FString> InnerNamesOf(const FProperty* Property)
{
    if (const FMapProperty* Map = CastField<FMapProperty>(Property))
    {
        return {Map->KeyProp->GetName(), Map->ValueProp->GetName()};
    }
    if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
    {
        return {Array->Inner->GetName()};
    }
    return {};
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
            if (const FByteProperty* Byte = CastField<FByteProperty>(Params[Index]); Byte && Byte->Enum)
            {
                // A plain enum travels as one byte, whatever the size of the C++ enum.
                EXPECT_EQ(Byte->ElementSize, 1);
                EXPECT_EQ(Params[Index]->GetCPPType(),
                          FString(TEXT("TEnumAsByte<")) + Byte->Enum->CppType + FString(TEXT(">")));
            }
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
    for (UClass* Class :
         {UVX_Math::StaticClass(), UVornlexLibEx::StaticClass(), UVX_System::StaticClass(), UVX_Network::StaticClass(),
          UVX_VR::StaticClass(), UVX_Blueprints::StaticClass(), UVX_IO::StaticClass(), UVX_Audio::StaticClass()})
    {
        EXPECT_EQ(Class->ChildProperties, nullptr) << StringToUTF8(Class->GetName());
    }
}

TEST(ReflectedSurfaceTest, ClassPropertiesHaveTheirTypesFlagsAndInnerNames)
{
    for (const FClassPropertiesRow& Row : ClassPropertiesRows())
    {
        UClass* Class = Row.Class();
        SCOPED_TRACE(StringToUTF8(Class->GetName()));
        std::vector<FProperty*> Own;
        for (FField* Field = Class->ChildProperties; Field; Field = Field->Next)
        {
            Own.push_back(static_cast<FProperty*>(Field));
        }
        ASSERT_EQ(Own.size(), Row.Properties.size());
        for (size_t Index = 0; Index < Own.size(); ++Index)
        {
            const FClassPropertyRow& Expected = Row.Properties[Index];
            SCOPED_TRACE(Expected.Name);
            EXPECT_EQ(Own[Index]->GetName(), FString(Expected.Name));
            EXPECT_EQ(Own[Index]->GetCPPType(), FString(Expected.CppType));
            EXPECT_EQ(Own[Index]->PropertyFlags, Expected.Flags);
            std::vector<FString> ExpectedInner;
            for (const char* Name : Expected.Inner)
            {
                ExpectedInner.emplace_back(Name);
            }
            EXPECT_EQ(InnerNamesOf(Own[Index]), ExpectedInner);
        }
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
        {TEXT("LoadWaveAsyncFailedOutputPin__DelegateSignature"), {}},
        {TEXT("LoadWaveAsyncOutputPin__DelegateSignature"), {{"SoundWave", "USoundWave*", In}}},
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
        {&ULoadSoundWaveAsync::StaticClass,
         {{"SoundWaveLoaded", TEXT("LoadWaveAsyncOutputPin__DelegateSignature")},
          {"LoadFailed", TEXT("LoadWaveAsyncFailedOutputPin__DelegateSignature")}}},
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
            EXPECT_EQ(Delegate->PropertyFlags,
                      CPF_BlueprintAssignable | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic);
            ASSERT_NE(Delegate->SignatureFunction, nullptr);
            EXPECT_EQ(Delegate->SignatureFunction->GetName(), FString(Row.Properties[Index].second));
        }
    }
}
