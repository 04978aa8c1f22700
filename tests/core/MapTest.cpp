/*
 * Checks that TMap and TSet keep insertion order, match FString keys without regard to case, and
 * stay consistent through removal, sorting and changes made during iteration. The helpers Entries
 * and KeyTexts copy a map's contents in iteration order into standard containers, so a single
 * comparison covers both content and order. One test replays random operations against a model
 * built from a vector and a std::map.
 */
#include "Containers/Map.h"
#include "Containers/Set.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{
template<typename K, typename V>
std::vector<std::pair<K, V>> Entries(const TMap<K, V>& Map)
{
    std::vector<std::pair<K, V>> Result;
    for (const auto& Pair : Map)
    {
        Result.emplace_back(Pair.Key, Pair.Value);
    }
    return Result;
}

// Copies each key character by character into a std::string, whose comparison is exact in case, so
// "ID" and "id" can be told apart. The cast to char suits ASCII keys only.
std::vector<std::string> KeyTexts(const TMap<FString, int32>& Map)
{
    std::vector<std::string> Result;
    for (const TPair<FString, int32>& Pair : Map)
    {
        Result.push_back(std::string(Pair.Key.Len(), ' '));
        for (int32 Index = 0; Index < Pair.Key.Len(); ++Index)
        {
            Result.back()[Index] = static_cast<char>(Pair.Key[Index]);
        }
    }
    return Result;
}

TEST(TMapTest, AddOfEqualKeyReplacesKeyTextAndValueInPlace)
{
    TMap<FString, int32> Map;
    Map.Add("ID", 1);
    Map.Add("Other", 5);
    // "id" equals "ID" as a key, so the entry keeps its first place but takes over the new
    // spelling and the value 2.
    Map.Add("id", 2);
    ASSERT_EQ(Map.Num(), 2);
    EXPECT_EQ(KeyTexts(Map), (std::vector<std::string>{"id", "Other"}));
    EXPECT_EQ(Map.FindRef("Id"), 2);
}

TEST(TMapTest, IteratesInInsertionOrderAndRemoveKeepsTheRest)
{
    TMap<int32, int32> Map;
    for (const int32 Key : {50, 10, 40, 20, 30})
    {
        Map.Add(Key, Key * 10);
    }
    EXPECT_EQ(Map.Remove(40), 1);
    EXPECT_EQ(Map.Remove(40), 0);
    EXPECT_EQ(Entries(Map), (std::vector<std::pair<int32, int32>>{{50, 500}, {10, 100}, {20, 200}, {30, 300}}));
    // A key that is added again after removal goes to the end, not back to the place it had
    // between 10 and 20.
    Map.Add(40, 1);
    EXPECT_EQ(Entries(Map).back(), (std::pair<int32, int32>{40, 1}));
}

TEST(TMapTest, RemovingDuringIterationIsSafe)
{
    TMap<int32, FString> Map;
    for (int32 Key = 0; Key < 10; ++Key)
    {
        Map.Add(Key, FString::FromInt(Key));
    }
    std::vector<int32> Visited;
    for (const auto& Pair : Map)
    {
        Visited.push_back(Pair.Key);
        // Removes 0, 3, 6 and 9, which leaves 6 of 10 entries. The loop must still visit all ten,
        // and 9 covers removal of the last entry while it is the current one.
        if (Pair.Key % 3 == 0)
        {
            Map.Remove(Pair.Key);
        }
    }
    EXPECT_EQ(Visited.size(), 10u);
    EXPECT_EQ(Map.Num(), 6);
    EXPECT_FALSE(Map.Contains(9));
}

TEST(TMapTest, LookupHelpers)
{
    TMap<FName, int32> Map;
    Map.Add(FName("Alpha"), 1);
    EXPECT_EQ(*Map.Find(FName("ALPHA")), 1);
    EXPECT_EQ(Map.Find(FName("Beta")), nullptr);
    // FindRef gives 0 for a missing key and adds nothing, as the count of 1 on the next line
    // confirms.
    EXPECT_EQ(Map.FindRef(FName("Beta")), 0);
    EXPECT_EQ(Map.Num(), 1);
    // FindOrAdd creates the value as 0, so the two additions give 0 + 7 + 1 = 8.
    Map.FindOrAdd(FName("Beta")) += 7;
    Map.FindOrAdd(FName("Beta")) += 1;
    EXPECT_EQ(Map.FindChecked(FName("Beta")), 8);
    const FName* Key = Map.FindKey(8);
    ASSERT_NE(Key, nullptr);
    EXPECT_EQ(*Key, FName("beta"));

    TArray<FName> Keys;
    TArray<int32> Values;
    EXPECT_EQ(Map.GetKeys(Keys), 2);
    EXPECT_EQ(Map.GenerateValueArray(Values), 2);
    EXPECT_EQ(Keys, (TArray<FName>{FName("Alpha"), FName("Beta")}));
    EXPECT_EQ(Values, (TArray<int32>{1, 8}));
}

TEST(TMapTest, EqualityIgnoresOrderButNotValues)
{
    TMap<int32, int32> A = {{1, 1}, {2, 2}};
    TMap<int32, int32> B = {{2, 2}, {1, 1}};
    EXPECT_TRUE(A == B);
    B.Add(2, 3);
    EXPECT_FALSE(A == B);
}

TEST(TMapTest, MatchesAReferenceModelUnderRandomOperations)
{
    // Insertion-ordered reference: a vector of keys in first-insertion order plus a map of values.
    std::vector<int32> Order;
    std::map<int32, int32> Reference;
    TMap<int32, int32> Map;
    // The fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937 Random(12345);
    for (int32 Step = 0; Step < 20000; ++Step)
    {
        // With 500 keys over 20000 steps, keys are often overwritten, removed and added again;
        // about one step in three is a removal.
        const int32 Key = static_cast<int32>(Random() % 500);
        if (Random() % 3 == 0)
        {
            const int32 Expected = static_cast<int32>(Reference.erase(Key));
            ASSERT_EQ(Map.Remove(Key), Expected);
            if (Expected)
            {
                Order.erase(std::find(Order.begin(), Order.end(), Key));
            }
        }
        else
        {
            // Only an absent key is appended to Order. Overwriting keeps its place, while a key
            // erased earlier goes to the end, and the map must do the same.
            if (!Reference.count(Key))
            {
                Order.push_back(Key);
            }
            Reference[Key] = Step;
            Map.Add(Key, Step);
        }
    }
    ASSERT_EQ(Map.Num(), static_cast<int32>(Reference.size()));
    std::vector<std::pair<int32, int32>> Expected;
    for (const int32 Key : Order)
    {
        Expected.emplace_back(Key, Reference[Key]);
    }
    EXPECT_EQ(Entries(Map), Expected);
}

TEST(TMapTest, AddingAValueTakenFromTheMapItself)
{
    TMap<int32, FString> Map;
    Map.Add(0, "zero");
    for (int32 Key = 1; Key < 50; ++Key)
    {
        // The value comes out of the very map that is being added to, so growth during Add must
        // not spoil it before it is stored.
        Map.Add(Key, Map[0]);
    }
    EXPECT_TRUE(Map[49].Equals("zero"));
}

TEST(TMapTest, SortsByKeyOrValue)
{
    TMap<FString, int32> Map = {{FString("b"), 1}, {FString("c"), 0}, {FString("a"), 2}};
    Map.KeySort([](const FString& A, const FString& B) { return A < B; });
    EXPECT_EQ(KeyTexts(Map), (std::vector<std::string>{"a", "b", "c"}));
    // The values are c=0, b=1 and a=2, so the order by value is the reverse of the order by key.
    Map.ValueSort([](int32 A, int32 B) { return A < B; });
    EXPECT_EQ(KeyTexts(Map), (std::vector<std::string>{"c", "b", "a"}));
    // Sorting moves entries, so a lookup afterwards shows that keys still lead to their own
    // values.
    EXPECT_EQ(Map.FindRef("a"), 2);
}

TEST(TSetTest, UniqueElementsInInsertionOrder)
{
    TSet<FString> Set;
    Set.Add("One");
    Set.Add("Two");
    bool bAlreadyThere = false;
    Set.Add("ONE", &bAlreadyThere);
    EXPECT_TRUE(bAlreadyThere);
    EXPECT_EQ(Set.Num(), 2);
    EXPECT_TRUE(Set.Contains("two"));
    EXPECT_EQ(Set.Remove("one"), 1);
    EXPECT_FALSE(Set.Contains("One"));
    TArray<FString> Remaining = Set.Array();
    ASSERT_EQ(Remaining.Num(), 1);
    EXPECT_TRUE(Remaining[0].Equals("Two"));
    Set.Empty();
    EXPECT_TRUE(Set.IsEmpty());
}
} // namespace
