/*
 * Builds a class at run time on top of the native UObjTestNode and checks its layout, instances,
 * garbage collection and functions. The fixture makes a fresh package and class for each test,
 * adds five properties of different kinds and links the class, since offsets and sizes are only
 * read after linking. The tests then reach values in instances through the property objects the
 * fixture keeps, as there is no C++ member to name.
 */
#include "ObjectTestTypes.h"

#include "UObject/Class.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtr.h"

#include <gtest/gtest.h>

namespace
{
FString Str(const char* Text)
{
    return FString(Text);
}

class CreateScriptClassTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The running test's name becomes part of the package name, so each test in the fixture
        // gets its own package, and the fixed class name ScriptThing does not meet itself.
        const FString Name = FString(TEXT("/Temp/ScriptClass_")) +
                             FString(testing::UnitTest::GetInstance()->current_test_info()->name());
        Package = CreatePackage(*Name);
        // Package and class are both rooted because a test may call CollectGarbage while only the
        // fixture's plain pointers refer to them, and those do not keep an object alive.
        Package->AddToRoot();
        Class = CreateScriptClass(UObjTestNode::StaticClass(), Package, FName(TEXT("ScriptThing")));
        Class->AddToRoot();
        Score = new FIntProperty(Class, FName(TEXT("Score")), CPF_Edit);
        Flag = new FBoolProperty(Class, FName(TEXT("Flag")), CPF_Edit);
        Label = new FStrProperty(Class, FName(TEXT("Label")), CPF_Edit);
        Items =
            new FArrayProperty(Class, FName(TEXT("Items")), CPF_Edit, 0,
                               new FObjectProperty(nullptr, FName(TEXT("Items")), CPF_None, 0, UObject::StaticClass()));
        Where = new FStructProperty(Class, FName(TEXT("Where")), CPF_Edit, 0, TBaseStructure<FVector>::Get());
        // The order of this list is the layout order that the offset checks rely on: Score comes
        // first, Flag directly after it. The casts give the braced list a single element type,
        // which the loop needs to deduce it.
        for (FProperty* Property :
             {static_cast<FProperty*>(Score), static_cast<FProperty*>(Flag), static_cast<FProperty*>(Label),
              static_cast<FProperty*>(Items), static_cast<FProperty*>(Where)})
        {
            Class->AddProperty(Property);
        }
        Class->StaticLink();
    }

    void TearDown() override
    {
        // Collected now, so the next test (or a repetition of this one) can make a class of the same name.
        Class->RemoveFromRoot();
        Package->RemoveFromRoot();
        CollectGarbage();
    }

    UPackage* Package = nullptr;
    UClass* Class = nullptr;
    FIntProperty* Score = nullptr;
    FBoolProperty* Flag = nullptr;
    FStrProperty* Label = nullptr;
    FArrayProperty* Items = nullptr;
    FStructProperty* Where = nullptr;
};

TEST_F(CreateScriptClassTest, LinkPlacesPropertiesAfterTheNativeSuperAligned)
{
    // The script properties start where the native part ends. If that were 80 bytes, Score would
    // sit at 80 and Flag at 84, and Label would go to the next multiple of its own alignment, 88
    // for an alignment of 8.
    const int32 SuperSize = UObjTestNode::StaticClass()->GetPropertiesSize();

    EXPECT_EQ(Class->GetSuperClass(), UObjTestNode::StaticClass());
    EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Native));
    // Sharing the constructor pointer is what lets an instance of the script class set up its
    // native members, such as Value.
    EXPECT_EQ(Class->ClassConstructor, UObjTestNode::StaticClass()->ClassConstructor);
    EXPECT_EQ(Score->GetOffset_ForInternal(), SuperSize);
    EXPECT_EQ(Flag->GetOffset_ForInternal(), SuperSize + 4);
    EXPECT_EQ(Label->GetOffset_ForInternal() % alignof(FString), 0u);
    EXPECT_GT(Label->GetOffset_ForInternal(), Flag->GetOffset_ForInternal());
    EXPECT_EQ(Where->GetOffset_ForInternal() % alignof(FVector), 0u);
    EXPECT_GE(Class->GetPropertiesSize(), Where->GetOffset_ForInternal() + static_cast<int32>(sizeof(FVector)));
    EXPECT_EQ(Class->GetPropertiesSize() % Class->GetMinAlignment(), 0);
    EXPECT_EQ(Class->FindPropertyByName(FName(TEXT("Score"))), Score);
    EXPECT_NE(Class->FindPropertyByName(FName(TEXT("Children"))), nullptr)
        << "the native super's properties are visible";
}

TEST_F(CreateScriptClassTest, InstancesRunTheNativeConstructorAndStartFromTheDefaultObject)
{
    UObject* Default = Class->GetDefaultObject();
    // The defaults must be changed before the instance is made, because a new object takes its
    // starting values from the default object at that moment. Flag, Items and Where are left alone
    // and so should start false, empty and zero.
    Score->SetPropertyValue_InContainer(Default, 5);
    Label->SetPropertyValue_InContainer(Default, Str("preset"));

    UObjTestNode* Instance = Cast<UObjTestNode>(NewObject<UObject>(Package, Class));

    ASSERT_NE(Instance, nullptr);
    EXPECT_EQ(Instance->GetClass(), Class);
    EXPECT_EQ(Instance->Value, 7) << "the native constructor ran";
    EXPECT_EQ(Score->GetPropertyValue_InContainer(Instance), 5);
    EXPECT_TRUE(Label->GetPropertyValue_InContainer(Instance).Equals(Str("preset")));
    EXPECT_FALSE(Flag->GetPropertyValue_InContainer(Instance));
    EXPECT_EQ(FScriptArrayHelper(Items, Items->ContainerPtrToValuePtr<void>(Instance)).Num(), 0);
    EXPECT_EQ(*Where->ContainerPtrToValuePtr<FVector>(Instance), FVector::ZeroVector);
    EXPECT_TRUE(Instance->GetName().StartsWith(TEXT("ScriptThing_")));
}

TEST_F(CreateScriptClassTest, GarbageCollectionFollowsScriptPropertiesAndFreesTheirValues)
{
    UObject* Instance = NewObject<UObject>(Package, Class);
    Instance->AddToRoot();
    // Held is not rooted; the element added to Items below is its only strong reference. It
    // survives a collection only if the collector walks the script array of the rooted Instance.
    UObject* Held = NewObject<UObjTestNode>(Package);
    FScriptArrayHelper Helper(Items, Items->ContainerPtrToValuePtr<void>(Instance));
    *reinterpret_cast<UObject**>(Helper.GetRawPtr(Helper.AddValue())) = Held;
    Label->SetPropertyValue_InContainer(Instance, Str("a string long enough to live on the heap"));
    // Weak pointers watch both objects without keeping them alive, and can still be asked after
    // the objects are gone.
    const FWeakObjectPtr WeakHeld(Held);
    const FWeakObjectPtr WeakInstance(Instance);

    CollectGarbage();
    EXPECT_TRUE(WeakHeld.IsValid());

    // Without its root Instance is unreachable, and Held with it, so a single collection has to
    // take both.
    Instance->RemoveFromRoot();
    CollectGarbage();
    EXPECT_FALSE(WeakInstance.IsValid());
    EXPECT_FALSE(WeakHeld.IsValid());
}

TEST_F(CreateScriptClassTest, ScriptFunctionsLinkTheirParametersAndShadowNativeOnes)
{
    UFunction* Function = NewObject<UFunction>(Class, UFunction::StaticClass(), FName(TEXT("OnPinged")));
    Function->AddProperty(new FIntProperty(Function, FName(TEXT("Count")), CPF_Parm));
    Function->AddProperty(new FStrProperty(Function, FName(TEXT("Text")), CPF_Parm | CPF_OutParm));
    Function->AddProperty(
        new FBoolProperty(Function, FName(TEXT("ReturnValue")), CPF_Parm | CPF_OutParm | CPF_ReturnParm));
    // Without CPF_Parm this property counts as a local, so it must be left out of NumParms and
    // ParmsSize but still add to the total size.
    Function->AddProperty(new FDoubleProperty(Function, FName(TEXT("Local")), CPF_None));
    Function->StaticLink();
    Class->AddFunctionToFunctionMap(Function, Function->GetFName());

    EXPECT_EQ(Function->NumParms, 3);
    // Count takes bytes 0 to 3 and Text starts at 8 for alignment, so the return value follows at
    // 8 + sizeof(FString). With a 16-byte FString that is offset 24, and the one-byte bool is
    // padded to give a ParmsSize of 32.
    EXPECT_EQ(Function->ReturnValueOffset, static_cast<uint16>(8 + sizeof(FString)));
    EXPECT_EQ(Function->ParmsSize, static_cast<uint16>(8 + sizeof(FString) + 8)) << "parameters only, aligned";
    EXPECT_GT(Function->GetPropertiesSize(), static_cast<int32>(Function->ParmsSize)) << "locals follow the parameters";
    EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_HasOutParms));
    EXPECT_EQ(Class->FindFunctionByName(FName(TEXT("OnPinged"))), Function);
    // The test never sets a super function itself; the link to the native function of the same
    // name has to come from creating, linking or registering this one.
    EXPECT_EQ(Function->GetSuperFunction(), UObjTestNode::StaticClass()->FindFunctionByName(FName(TEXT("OnPinged"))));
    EXPECT_EQ(NewObject<UObject>(Package, Class)->FindFunction(FName(TEXT("OnPinged"))), Function);
    EXPECT_EQ(Class->Children, Function);
}
} // namespace
