/*
 * Checks the property classes as run-time descriptions of typed values. A table of cases pairs
 * each kind of property with a way to build it, a way to fill a value and the expected texts; one
 * parameterised test takes every case through initialise, export, fill, copy, compare, clear and
 * destroy on raw memory. Separate tests cover what does not fit that path: case in strings, odd
 * bool bytes, the choice of container operations, equal map keys and casts between property types.
 */
#include "ObjectTestTypes.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
FString Str(const char* Text)
{
    return FString(Text);
}

// Raw, suitably aligned storage for one value of a property.
class FValueBuffer
{
public:
    // The 64 extra bytes leave room to move the start up to a 64-byte boundary, which costs at
    // most 63. The 0xCD fill makes sure that memory InitializeValue fails to set does not pass for
    // a zeroed default.
    explicit FValueBuffer(const FProperty* Property) : Storage(static_cast<size_t>(Property->GetSize()) + 64, 0xCD)
    {
        // Adding 63 and clearing the low six bits rounds up to a multiple of 64: 0x1010 becomes
        // 0x104F and then 0x1040, while 0x1040 stays as it is.
        const UPTRINT Aligned = (reinterpret_cast<UPTRINT>(Storage.data()) + 63) & ~UPTRINT(63);
        Data = reinterpret_cast<uint8*>(Aligned);
    }
    uint8* Get() const { return Data; }

private:
    // Owns the bytes only. It knows nothing of the value built in them, so whoever initialises a
    // value must also destroy it before the buffer goes.
    std::vector<uint8> Storage;
    uint8* Data;
};

// One row of the table. It holds functions rather than a finished property or value, so nothing
// but the row itself is built when the tests are registered.
struct FPropertyCase
{
    // Also becomes the test's name suffix, so it must be unique within the table, even after
    // spaces turn into underscores.
    const char* Label;
    // Returns a new property on every call, and the caller owns it.
    std::function<FProperty*()> Make;
    // Receives a value that is already initialised and must leave it different from the default,
    // because the test expects the two to compare unequal.
    std::function<void(const FProperty*, void*)> Fill;
    const char* DefaultText;
    const char* FilledText;
    const char* CppType;
};

// Creates the object on first use and hands out the same one afterwards. It is rooted so that a
// collection run by another test in the same program cannot leave the static pointer dangling. Its
// name is the text the object case expects on export.
UObject* PropertyTarget()
{
    static UObject* Target = []
    {
        UObject* Object = NewObject<UObjTestNode>(nullptr, FName(TEXT("PropertyTarget")));
        Object->AddToRoot();
        return Object;
    }();
    return Target;
}

std::vector<FPropertyCase> PropertyCases()
{
    // The lambdas capture this by value because they are called long after the function has
    // returned.
    const FName Name(TEXT("Value"));
    return {
        {"bool", [=] { return new FBoolProperty(nullptr, Name, CPF_None); },
         [](const FProperty* P, void* V) { static_cast<const FBoolProperty*>(P)->SetPropertyValue(V, true); }, "false",
         "true", "bool"},
        {"int", [=] { return new FIntProperty(nullptr, Name, CPF_None); },
         [](const FProperty*, void* V) { FIntProperty::SetPropertyValue(V, -42); }, "0", "-42", "int32"},
        {"float", [=] { return new FFloatProperty(nullptr, Name, CPF_None); },
         [](const FProperty*, void* V) { FFloatProperty::SetPropertyValue(V, 0.1f); }, "0.0", "0.1", "float"},
        {"double", [=] { return new FDoubleProperty(nullptr, Name, CPF_None); },
         [](const FProperty*, void* V) { FDoubleProperty::SetPropertyValue(V, -2.5); }, "0.0", "-2.5", "double"},
        {"byte", [=] { return new FByteProperty(nullptr, Name, CPF_None); },
         [](const FProperty*, void* V) { FByteProperty::SetPropertyValue(V, 200); }, "0", "200", "uint8"},
        {"enum byte", [=] { return new FByteProperty(nullptr, Name, CPF_None, 0, StaticEnum<EObjTestMode>()); },
         [](const FProperty*, void* V) { FByteProperty::SetPropertyValue(V, OTM_Second); }, "OTM_First", "OTM_Second",
         "TEnumAsByte<EObjTestMode>"},
        {"enum class", [=] { return new FEnumProperty(nullptr, Name, CPF_None, 0, StaticEnum<EObjTestColor>()); },
         [](const FProperty*, void* V) { *static_cast<EObjTestColor*>(V) = EObjTestColor::Blue; }, "Red", "Blue",
         "EObjTestColor"},
        {"string", [=] { return new FStrProperty(nullptr, Name, CPF_None); },
         [](const FProperty*, void* V) { FStrProperty::SetPropertyValue(V, Str("Hello, \"World\"")); }, "",
         "Hello, \"World\"", "FString"},
        {"name", [=] { return new FNameProperty(nullptr, Name, CPF_None); },
         [](const FProperty*, void* V) { FNameProperty::SetPropertyValue(V, FName(TEXT("Thing"))); }, "None", "Thing",
         "FName"},
        {"object", [=] { return new FObjectProperty(nullptr, Name, CPF_None, 0, UObjTestNode::StaticClass()); },
         [](const FProperty*, void* V) { FObjectProperty::SetPropertyValue(V, PropertyTarget()); }, "None",
         "PropertyTarget", "UObjTestNode*"},
        {"vector", [=] { return new FStructProperty(nullptr, Name, CPF_None, 0, TBaseStructure<FVector>::Get()); },
         [](const FProperty*, void* V) { *static_cast<FVector*>(V) = FVector(1.0, 2.5, -3.0); },
         "X=0.000 Y=0.000 Z=0.000", "X=1.000 Y=2.500 Z=-3.000", "FVector"},
        {"vector2d", [=] { return new FStructProperty(nullptr, Name, CPF_None, 0, TBaseStructure<FVector2D>::Get()); },
         [](const FProperty*, void* V) { *static_cast<FVector2D*>(V) = FVector2D(0.5, 4.0); }, "X=0.000 Y=0.000",
         "X=0.500 Y=4.000", "FVector2D"},
        {"string array",
         [=] { return new FArrayProperty(nullptr, Name, CPF_None, 0, new FStrProperty(nullptr, Name, CPF_None)); },
         [](const FProperty* P, void* V)
         {
             // The element pointer is fetched again after each AddValue, since growing the array
             // can move its elements. Assigning through it relies on AddValue having constructed
             // an empty string there.
             FScriptArrayHelper Helper(static_cast<const FArrayProperty*>(P), V);
             *reinterpret_cast<FString*>(Helper.GetRawPtr(Helper.AddValue())) = Str("a");
             *reinterpret_cast<FString*>(Helper.GetRawPtr(Helper.AddValue())) = Str("b");
         },
         "()", "(a,b)", "TArray<FString>"},
        {"vector array",
         [=]
         {
             // The inner property has no owner of its own when it is made; it is handed to the
             // array property, and the test deletes only the outer one.
             return new FArrayProperty(nullptr, Name, CPF_None, 0,
                                       new FStructProperty(nullptr, Name, CPF_None, 0, TBaseStructure<FVector>::Get()));
         },
         [](const FProperty* P, void* V)
         {
             FScriptArrayHelper Helper(static_cast<const FArrayProperty*>(P), V);
             // Resize has to create the element before GetRawPtr(0) can be used. FVector(1.0) sets
             // all three components, hence the three equal numbers in the expected text.
             Helper.Resize(1);
             *reinterpret_cast<FVector*>(Helper.GetRawPtr(0)) = FVector(1.0);
         },
         "()", "(X=1.000 Y=1.000 Z=1.000)", "TArray<FVector>"},
        {"map",
         [=]
         {
             return new FMapProperty(nullptr, Name, CPF_None, 0, new FStrProperty(nullptr, Name, CPF_None),
                                     new FIntProperty(nullptr, Name, CPF_None));
         },
         [](const FProperty* P, void* V)
         {
             FScriptMapHelper Helper(static_cast<const FMapProperty*>(P), V);
             // The keys go in as k, then j, and the expected text keeps that order, so a sorted
             // export would fail. These locals are gone before the map is exported, so AddPair has
             // to store copies.
             const FString First = Str("k");
             const FString Second = Str("j");
             const int32 One = 1;
             const int32 Two = 2;
             Helper.AddPair(&First, &One);
             Helper.AddPair(&Second, &Two);
         },
         "()", "((k,1),(j,2))", "TMap<FString,int32>"},
    };
}

class FPropertyTest : public testing::TestWithParam<FPropertyCase>
{
};

TEST_P(FPropertyTest, ValueOpsInitialiseCopyCompareExportAndDestroy)
{
    const FPropertyCase& Case = GetParam();
    std::unique_ptr<FProperty> Property(Case.Make());
    FValueBuffer Filled(Property.get());
    FValueBuffer Copy(Property.get());
    FValueBuffer Default(Property.get());

    // All three buffers need a live value first: filling, copying and clearing work on existing
    // values, and assigning to an FString made of 0xCD bytes would treat them as a pointer to
    // free.
    Property->InitializeValue(Filled.Get());
    Property->InitializeValue(Copy.Get());
    Property->InitializeValue(Default.Get());
    FString DefaultText;
    Property->ExportTextItem(DefaultText, Default.Get());
    Case.Fill(Property.get(), Filled.Get());
    // The text is exported from the copy, not from the filled value, so one check covers both the
    // copy and the export.
    Property->CopyCompleteValue(Copy.Get(), Filled.Get());
    FString CopyText;
    Property->ExportTextItem(CopyText, Copy.Get());

    EXPECT_TRUE(DefaultText.Equals(Str(Case.DefaultText))) << StringToUTF8(DefaultText);
    EXPECT_TRUE(CopyText.Equals(Str(Case.FilledText))) << StringToUTF8(CopyText);
    EXPECT_TRUE(Property->GetCPPType().Equals(Str(Case.CppType))) << StringToUTF8(Property->GetCPPType());
    EXPECT_TRUE(Property->Identical(Copy.Get(), Filled.Get()));
    EXPECT_FALSE(Property->Identical(Default.Get(), Filled.Get()));

    // Clearing resets the value but leaves it constructed, which is why Copy is still destroyed
    // below like the other two.
    Property->ClearValue(Copy.Get());
    EXPECT_TRUE(Property->Identical(Copy.Get(), Default.Get()));

    // The checks above are EXPECT, not ASSERT, so a failed one still reaches these calls and
    // strings and containers give back their memory.
    Property->DestroyValue(Filled.Get());
    Property->DestroyValue(Copy.Get());
    Property->DestroyValue(Default.Get());
}

INSTANTIATE_TEST_SUITE_P(Kinds, FPropertyTest, testing::ValuesIn(PropertyCases()),
                         [](const testing::TestParamInfo<FPropertyCase>& Info)
                         {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameterised test name, so "enum byte" becomes "enum_byte".
                             std::string Name = Info.param.Label;
                             for (char& Char : Name)
                             {
                                 Char = (Char == ' ') ? '_' : Char;
                             }
                             return Name;
                         });

TEST(FPropertyValueTest, StringsCompareWithCase)
{
    FStrProperty Property(nullptr, FName(TEXT("Text")), CPF_None);
    const FString Lower = Str("abc");
    const FString Upper = Str("ABC");

    EXPECT_FALSE(Property.Identical(&Lower, &Upper));
}

TEST(FPropertyValueTest, BoolReadsAnyNonZeroByteAndHandsItToTheVMUnchanged)
{
    FBoolProperty Property(nullptr, FName(TEXT("Flag")), CPF_None);
    // 0x02 and 0x80 have their lowest bit clear, so a read that looked at that bit alone would
    // call them false.
    const uint8 Stored[] = {0x00, 0x01, 0x02, 0x80, 0xFF};

    for (const uint8 Byte : Stored)
    {
        uint8 VMCopy[4] = {0, 0, 0, 0};
        // The raw byte is expected in the first slot, so 0x80 arrives as 0x80 and not as 1, and
        // the second slot must keep its zero.
        Property.CopyCompleteValueToScriptVM(VMCopy, &Byte);
        EXPECT_EQ(Property.GetPropertyValue(&Byte), Byte != 0) << int(Byte);
        EXPECT_EQ(VMCopy[0], Byte);
        EXPECT_EQ(VMCopy[1], 0);
    }
}

TEST(FPropertyValueTest, ContainerOpsOfRunTimeElementTypesAreKnown)
{
    const FName Name(TEXT("Inner"));
    FStrProperty StrInner(nullptr, Name, CPF_None);
    FObjectProperty ObjectInner(nullptr, Name, CPF_None, 0, UObjTestNode::StaticClass());
    FEnumProperty EnumInner(nullptr, Name, CPF_None, 0, StaticEnum<EObjTestColor>());
    FStructProperty VectorInner(nullptr, Name, CPF_None, 0, TBaseStructure<FVector>::Get());
    FArrayProperty ArrayInner(nullptr, Name, CPF_None, 0, new FIntProperty(nullptr, Name, CPF_None));
    FMulticastInlineDelegateProperty DelegateInner(nullptr, Name, CPF_None, 0, nullptr);

    // Comparing addresses shows that the lookup returns the shared table of the matching native
    // type. Object properties use the UObject* table whatever their class, and the enum class uses
    // that of uint8.
    EXPECT_EQ(FArrayProperty::FindOpsForInner(&StrInner), &TScriptArrayOps<FString>::Ops);
    EXPECT_EQ(FArrayProperty::FindOpsForInner(&ObjectInner), &TScriptArrayOps<UObject*>::Ops);
    EXPECT_EQ(FArrayProperty::FindOpsForInner(&EnumInner), &TScriptArrayOps<uint8>::Ops);
    EXPECT_EQ(FArrayProperty::FindOpsForInner(&VectorInner), &TScriptArrayOps<FVector>::Ops);
    // Null is the answer for an element type without a table, so callers have to check for it. The
    // map lookup does the same when either the key or the value type is not covered.
    EXPECT_EQ(FArrayProperty::FindOpsForInner(&DelegateInner), nullptr);
    EXPECT_EQ(FMapProperty::FindOpsForKeyValue(&StrInner, &ObjectInner), (&TScriptMapOps<FString, UObject*>::Ops));
    EXPECT_EQ(FMapProperty::FindOpsForKeyValue(&VectorInner, &StrInner), nullptr) << "vectors are no keys";
    EXPECT_EQ(FMapProperty::FindOpsForKeyValue(&StrInner, &ArrayInner), nullptr);
}

TEST(FPropertyValueTest, MapHelperReplacesEqualKeysInPlace)
{
    FMapProperty Property(nullptr, FName(TEXT("Map")), CPF_None, 0,
                          new FStrProperty(nullptr, FName(TEXT("Key")), CPF_None),
                          new FIntProperty(nullptr, FName(TEXT("Value")), CPF_None));
    // The helper works directly on a native TMap, so what it adds or removes through untyped
    // pointers can be read back through the typed map, as the last check does.
    TMap<FString, int32> Map;
    FScriptMapHelper Helper(&Property, &Map);
    const FString Keys[] = {Str("ID"), Str("other"), Str("id")};
    const int32 Values[] = {1, 2, 3};

    for (int32 Index = 0; Index < 3; ++Index)
    {
        Helper.AddPair(&Keys[Index], &Values[Index]);
    }

    // Map keys ignore case, so "id" meets the entry made by "ID". After the three calls, entry 0
    // is (id, 3) and entry 1 is (other, 2): the key's spelling is replaced along with the value,
    // and the position stays.
    ASSERT_EQ(Helper.Num(), 2);
    EXPECT_TRUE(reinterpret_cast<FString*>(Helper.GetKeyPtr(0))->Equals(Str("id")));
    EXPECT_EQ(*reinterpret_cast<int32*>(Helper.GetValuePtr(0)), 3);
    EXPECT_EQ(*reinterpret_cast<int32*>(Helper.FindValueFromKey(&Keys[1])), 2);
    EXPECT_TRUE(Helper.RemovePair(&Keys[1]));
    EXPECT_EQ(Map.Num(), 1);
}

TEST(FPropertyValueTest, CastFieldFollowsThePropertyHierarchy)
{
    FIntProperty Int(nullptr, FName(TEXT("Int")), CPF_Parm | CPF_OutParm);
    // The casts start from the base pointer, so the answer has to come from the object's run-time
    // type. Its own type and each base succeed, while a sibling such as FFloatProperty gives null,
    // as does a null input.
    FField* Field = &Int;

    EXPECT_EQ(CastField<FIntProperty>(Field), &Int);
    EXPECT_EQ(CastField<FNumericProperty>(Field), &Int);
    EXPECT_EQ(CastField<FProperty>(Field), &Int);
    EXPECT_EQ(CastField<FFloatProperty>(Field), nullptr);
    EXPECT_EQ(CastField<FIntProperty>(static_cast<FField*>(nullptr)), nullptr);
    EXPECT_TRUE(Int.HasAllPropertyFlags(CPF_Parm | CPF_OutParm));
    EXPECT_FALSE(Int.HasAnyPropertyFlags(CPF_ReturnParm));
    EXPECT_TRUE(FString(Int.GetFieldClassName()).Equals(Str("IntProperty")));
}
} // namespace
