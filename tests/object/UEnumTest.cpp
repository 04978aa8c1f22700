/*
 * Looks up the two test enums by name, value and index through their UEnum objects. Between them
 * they cover a scoped enum, whose names are recorded with the enum's prefix, and a regular one,
 * whose names are recorded bare.
 */
#include "ObjectTestTypes.h"

#include "UObject/Class.h"

#include <gtest/gtest.h>

namespace
{
struct FNameCase
{
    const char* Name;
    int64 Expected;
};

TEST(UEnumTest, EnumClassValuesAreFoundByQualifiedAndShortName)
{
    const UEnum* Enum = StaticEnum<EObjTestColor>();
    // The generated _MAX entry is one above the largest value: Blue is 5, so it is 6. FName
    // comparison ignores case, so "green" matches, while a wrong enum prefix fails even though
    // Blue itself exists.
    const FNameCase Cases[] = {
        {"EObjTestColor::Red", 0},
        {"EObjTestColor::Green", 1},
        {"Green", 1},
        {"green", 1},
        {"Blue", 5},
        {"EObjTestColor::EObjTestColor_MAX", 6},
        {"Purple", INDEX_NONE},
        {"EObjTestMode::Blue", INDEX_NONE},
    };
    for (const FNameCase& Case : Cases)
    {
        EXPECT_EQ(Enum->GetValueByName(FName(Case.Name)), Case.Expected) << Case.Name;
    }
}

TEST(UEnumTest, RegularEnumValuesAreFoundByRecordedName)
{
    const UEnum* Enum = StaticEnum<EObjTestMode>();
    // The OTM_ prefix is part of the recorded name, so "Second" alone is not found.
    const FNameCase Cases[] = {
        {"OTM_First", 0}, {"OTM_Second", 4}, {"EObjTestMode::OTM_Second", 4}, {"OTM_MAX", 5}, {"Second", INDEX_NONE},
    };
    for (const FNameCase& Case : Cases)
    {
        EXPECT_EQ(Enum->GetValueByName(FName(Case.Name)), Case.Expected) << Case.Name;
    }
}

TEST(UEnumTest, IndicesNamesAndValuesAgree)
{
    const UEnum* Color = StaticEnum<EObjTestColor>();
    const UEnum* Mode = StaticEnum<EObjTestMode>();

    EXPECT_EQ(Color->GetCppForm(), UEnum::ECppForm::EnumClass);
    EXPECT_EQ(Mode->GetCppForm(), UEnum::ECppForm::Regular);
    EXPECT_EQ(Color->NumEnums(), 4) << "three enumerators and the generated _MAX";
    EXPECT_EQ(Color->GetNameByIndex(2), FName(TEXT("EObjTestColor::Blue")));
    EXPECT_EQ(Color->GetValueByIndex(2), 5);
    EXPECT_EQ(Color->GetNameByValue(1), FName(TEXT("EObjTestColor::Green")));
    EXPECT_EQ(Color->GetNameStringByValue(1), FString(TEXT("Green")));
    EXPECT_EQ(Color->GetNameStringByValue(3), FString());
    EXPECT_EQ(Color->GetMaxEnumValue(), 6);
    EXPECT_EQ(Mode->GetNameStringByValue(4), FString(TEXT("OTM_Second")));
    EXPECT_EQ(Mode->GetNameByIndex(Mode->NumEnums()), FName());
    EXPECT_EQ(Mode->GetValueByIndex(-1), INDEX_NONE);
    EXPECT_TRUE(Color->IsValidEnumValue(5));
    // 2 is the index of Blue, not a value: the values are 0, 1, 5 and the generated 6.
    EXPECT_FALSE(Color->IsValidEnumValue(2));
}
} // namespace
