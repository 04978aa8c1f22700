// The golden Sample module's generated code, compiled and linked, registered by the real object layer: what the
// generator writes must turn into the classes, functions, properties and enums its header declares.

#include "SampleHolder.h"

#include "Containers/StringConv.h"
#include "UObject/Class.h"
#include "UObject/CompiledInRegistry.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Boots the object system once for the binary, as engine start-up does, and destroys everything at exit.
class FObjectSystemEnvironment final : public ::testing::Environment
{
public:
    // Generated code registers its classes from static initialisers, and this call turns those
    // records into usable objects. GoogleTest runs it before the first test, once static
    // initialisation is over; StaticClass() and the lookups by name below depend on it.
    void SetUp() override { ProcessNewlyLoadedUObjects(); }
    // Runs after the last test. Classes, functions and packages found by the tests must not be
    // used past this point.
    void TearDown() override { ShutdownObjectSystem(); }
};

// Registering from a static initialiser means no main function is needed here. GoogleTest takes
// ownership of the environment and deletes it, so it must not be deleted through this pointer,
// which exists only for the side effect of the call.
[[maybe_unused]] ::testing::Environment* const ObjectSystem =
    ::testing::AddGlobalTestEnvironment(new FObjectSystemEnvironment);

using GeneratedRegistrationTest = ::testing::Test;

// Flags names what a property must have at least. The test asks for all of these bits and does not
// fail on further ones.
struct FPropertyCase
{
    const char* Name;
    EPropertyFlags Flags;
};

// Declaration order of USampleHolder's UPROPERTYs, with the flags their specifiers and sections give.
const FPropertyCase HolderProperties[] = {
    {"Attributes", CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic},
    {"Children", CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierPublic},
    {"bEnabled", CPF_NativeAccessSpecifierPublic},
    {"Completed", CPF_BlueprintAssignable | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic},
    {"Changed", CPF_BlueprintAssignable | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic},
    {"Cached", CPF_Transient | CPF_NativeAccessSpecifierProtected},
    {"Mode", CPF_Edit | CPF_NativeAccessSpecifierProtected},
    {"Pin", CPF_Edit | CPF_NativeAccessSpecifierProtected},
    {"Offset", CPF_NativeAccessSpecifierPrivate},
    {"Pins", CPF_NativeAccessSpecifierPrivate},
};

TEST_F(GeneratedRegistrationTest, ClassPropertiesKeepDeclarationOrderAndFlags)
{
    const UClass* const Class = USampleHolder::StaticClass();
    std::vector<std::string> Names;
    // Walks the linked list of the class's own fields. FindPropertyByName could not show the
    // order, nor a property too many.
    for (FField* Field = Class->ChildProperties; Field; Field = Field->Next)
    {
        Names.push_back(StringToUTF8(Field->GetName()));
    }
    std::vector<std::string> Expected;
    for (const FPropertyCase& Case : HolderProperties)
    {
        Expected.emplace_back(Case.Name);
    }
    // Comparing the whole list catches a missing, an extra and a moved property alike. It has to
    // stop the test, because the lookups that follow rely on these names.
    ASSERT_EQ(Names, Expected);
    for (const FPropertyCase& Case : HolderProperties)
    {
        const FProperty* const Property = Class->FindPropertyByName(FName(Case.Name));
        ASSERT_NE(Property, nullptr) << Case.Name;
        EXPECT_TRUE(Property->HasAllPropertyFlags(Case.Flags)) << Case.Name;
    }
    // CastField gives null when the property is of another kind, so these lines check the type
    // that the generator chose and not merely that the name exists.
    EXPECT_NE(CastField<FMapProperty>(Class->FindPropertyByName(FName("Attributes"))), nullptr);
    EXPECT_NE(CastField<FArrayProperty>(Class->FindPropertyByName(FName("Children"))), nullptr);
    EXPECT_NE(CastField<FMulticastInlineDelegateProperty>(Class->FindPropertyByName(FName("Completed"))), nullptr);
    EXPECT_NE(CastField<FEnumProperty>(Class->FindPropertyByName(FName("Pin"))), nullptr);
}

TEST_F(GeneratedRegistrationTest, ClassFlagsFollowTheDeclaration)
{
    const UClass* const Holder = USampleHolder::StaticClass();
    const UClass* const Object = USampleObject::StaticClass();
    EXPECT_EQ(Holder->GetSuperClass(), Object);
    // The instanced-reference flag on the class goes with the properties Completed and Changed,
    // which carry CPF_InstancedReference in the table above.
    EXPECT_TRUE(
        Holder->HasAllClassFlags(CLASS_Native | CLASS_RequiredAPI | CLASS_HasInstancedReference | CLASS_Constructed));
    EXPECT_TRUE(Object->HasAllClassFlags(CLASS_Native | CLASS_Constructed));
    // Asking only for required flags would miss ones set by mistake, so the flags that belong to
    // the holder alone are ruled out here.
    EXPECT_FALSE(Object->HasAnyClassFlags(CLASS_RequiredAPI | CLASS_HasInstancedReference));
}

// NumParms counts the return value as a parameter: IsReady has 1 and returns a value, so it takes
// no arguments, and ChoosePin with 3 takes two. Flags is again a minimum, not the complete set.
struct FFunctionCase
{
    const char* Name;
    EFunctionFlags Flags;
    int32 NumParms;
    bool bHasReturn;
};

// Functions are looked up by name, so the order of the rows carries no meaning. A new row needs
// only flags that the declaration is sure to give.
const FFunctionCase ObjectFunctions[] = {
    {"Activate", FUNC_Native | FUNC_Protected | FUNC_BlueprintCallable, 0, false},
    {"ChoosePin", FUNC_Final | FUNC_Native | FUNC_Public | FUNC_HasOutParms | FUNC_Const, 3, true},
    {"Combine", FUNC_Final | FUNC_Native | FUNC_Static | FUNC_HasOutParms, 8, true},
    {"Count", FUNC_Final | FUNC_Native | FUNC_HasOutParms, 3, true},
    {"GetChild", FUNC_Native | FUNC_Public, 2, true},
    {"GetLabel", FUNC_Final | FUNC_BlueprintPure | FUNC_Const, 1, true},
    {"IsReady", FUNC_Final | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const, 1, true},
    {"Reset", FUNC_Final | FUNC_Native | FUNC_Private, 0, false},
    {"Split", FUNC_Final | FUNC_HasOutParms, 4, true},
    {"Store", FUNC_Final | FUNC_Public, 1, false},
};

TEST_F(GeneratedRegistrationTest, FunctionsAreBuiltAndBoundToTheirThunks)
{
    const UClass* const Class = USampleObject::StaticClass();
    for (const FFunctionCase& Case : ObjectFunctions)
    {
        SCOPED_TRACE(Case.Name);
        const UFunction* const Function = Class->FindFunctionByName(FName(Case.Name));
        ASSERT_NE(Function, nullptr);
        // A function can be registered and still have no native code behind it. A pointer here
        // shows that its thunk was bound to the name.
        EXPECT_NE(Function->GetNativeFunc(), nullptr);
        EXPECT_TRUE(Function->HasAllFunctionFlags(Case.Flags));
        EXPECT_EQ(Function->NumParms, Case.NumParms);
        EXPECT_EQ(Function->GetReturnProperty() != nullptr, Case.bHasReturn);
    }
    // The table cannot express flags that must be absent, so two cases are checked separately: a
    // static function is neither const nor private here, and Activate is not final.
    EXPECT_FALSE(Class->FindFunctionByName(FName("Combine"))->HasAnyFunctionFlags(FUNC_Const | FUNC_Private));
    EXPECT_FALSE(Class->FindFunctionByName(FName("Activate"))->HasAnyFunctionFlags(FUNC_Final));
}

TEST_F(GeneratedRegistrationTest, EnumsAndDelegateSignaturesBelongToThePackage)
{
    UPackage* const Package = FindPackage(TEXT("/Script/Sample"));
    ASSERT_NE(Package, nullptr);
    EXPECT_TRUE(Package->HasAnyPackageFlags(PKG_CompiledIn));

    const UEnum* const Pins = FindEnumByName(FString(TEXT("ESamplePins")));
    ASSERT_NE(Pins, nullptr);
    // Values of ESamplePins are found with the enum's name in front, those of ESampleMode by the
    // bare name. A lookup has to use the form that matches the enum.
    EXPECT_EQ(Pins->GetValueByName(FName("ESamplePins::Second")), 3);
    const UEnum* const Mode = FindEnumByName(FString(TEXT("ESampleMode")));
    ASSERT_NE(Mode, nullptr);
    EXPECT_EQ(Mode->GetValueByName(FName("SM_Server")), 4);

    for (const char* Signature : {"OnAlarm__DelegateSignature", "OnBegin__DelegateSignature",
                                  "OnChanged__DelegateSignature", "OnDone__DelegateSignature"})
    {
        // The search is limited to functions directly inside this package, so a signature
        // registered under a class would not be found. The same limit is what allows the
        // static_cast below.
        const UObject* const Found = StaticFindObjectFast(UFunction::StaticClass(), Package, FName(Signature));
        ASSERT_NE(Found, nullptr) << Signature;
        EXPECT_TRUE(static_cast<const UFunction*>(Found)->HasAllFunctionFlags(FUNC_Delegate | FUNC_MulticastDelegate))
            << Signature;
    }
    // Needs no null check of its own: the loop above has already found this name, and its ASSERT
    // would have ended the test otherwise.
    const UFunction* const Done = static_cast<const UFunction*>(
        StaticFindObjectFast(UFunction::StaticClass(), Package, FName("OnDone__DelegateSignature")));
    EXPECT_EQ(Done->NumParms, 2);
}
} // namespace
