/*
 * Exercises TArray through small scenarios that compare contents, returned indices, capacity and
 * storage addresses. FTracked counts its living instances in a static counter; the fixture zeroes
 * it before a test and expects zero afterwards, so a leaked or doubly destroyed element shows up
 * even where the body looks only at values. Values turns an array of FTracked into a plain vector
 * for comparison. Arrays local to a test body are destroyed before TearDown runs, which the final
 * count relies on.
 */
#include "Containers/Array.h"
#include "Templates/UnrealTemplate.h"
#include "Containers/UnrealString.h"
#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
/** Counts live instances so that tests can see every element is destroyed exactly once. */
struct FTracked
{
    static inline int32 Live = 0;
    int32 Value = 0;

    FTracked() { ++Live; }
    explicit FTracked(int32 InValue) : Value(InValue) { ++Live; }
    FTracked(const FTracked& Other) : Value(Other.Value) { ++Live; }
    // A moved-from object stays alive until its own destructor runs, so a move counts a new
    // instance just as a copy does.
    FTracked(FTracked&& Other) noexcept : Value(Other.Value) { ++Live; }
    // Assignment neither starts nor ends a lifetime, so the counter stays as it is.
    FTracked& operator=(const FTracked&) = default;
    FTracked& operator=(FTracked&&) = default;
    ~FTracked() { --Live; }
    bool operator==(const FTracked& Other) const { return Value == Other.Value; }
};

std::vector<int32> Values(const TArray<FTracked>& Array)
{
    std::vector<int32> Result;
    for (const FTracked& Item : Array)
    {
        Result.push_back(Item.Value);
    }
    return Result;
}

class TArrayTest : public ::testing::Test
{
protected:
    void SetUp() override { FTracked::Live = 0; }
    void TearDown() override { EXPECT_EQ(FTracked::Live, 0); }
};

TEST_F(TArrayTest, AddingAnElementOfItselfWhileGrowingCopiesTheRightValue)
{
    TArray<FString> Array;
    Array.Add(FString("first"));
    for (int32 Index = 0; Index < 100; ++Index)
    {
        // The argument refers into the array's own storage, which growth may replace; the value
        // has to be taken before the old storage goes.
        Array.Add(Array[0]);
    }
    EXPECT_EQ(Array.Num(), 101);
    EXPECT_TRUE(Array.Last().Equals("first"));
    // Here the argument's element is itself shifted by the insertion.
    Array.Insert(Array[50], 0);
    EXPECT_TRUE(Array[0].Equals("first"));
}

TEST_F(TArrayTest, InsertRemoveKeepOrderAndDestroyElements)
{
    {
        TArray<FTracked> Array;
        for (int32 Index = 0; Index < 6; ++Index)
        {
            Array.Emplace(Index);
        }
        Array.Insert(FTracked(10), 2);
        EXPECT_EQ(Values(Array), (std::vector<int32>{0, 1, 10, 2, 3, 4, 5}));
        Array.RemoveAt(1, 2);
        EXPECT_EQ(Values(Array), (std::vector<int32>{0, 2, 3, 4, 5}));
        EXPECT_EQ(Array.RemoveAll([](const FTracked& Item) { return Item.Value % 2 == 0; }), 3);
        EXPECT_EQ(Values(Array), (std::vector<int32>{3, 5}));
        EXPECT_EQ(FTracked::Live, 2);
        EXPECT_EQ(Array.Pop().Value, 5);
        // One element is left after Pop, so three are default-constructed with Value 0.
        Array.SetNum(4);
        EXPECT_EQ(Values(Array), (std::vector<int32>{3, 0, 0, 0}));
    }
}

TEST_F(TArrayTest, RemoveByValueRemovesEveryEqualElementEvenWhenItemIsInside)
{
    TArray<FTracked> Array;
    for (const int32 Value : {1, 2, 1, 3, 1})
    {
        Array.Emplace(Value);
    }
    // The argument is the first element to be removed; comparing against it after it has been
    // overwritten would no longer look for 1.
    EXPECT_EQ(Array.Remove(Array[0]), 3);
    EXPECT_EQ(Values(Array), (std::vector<int32>{2, 3}));
    EXPECT_EQ(Array.Remove(FTracked(9)), 0);
}

TEST_F(TArrayTest, RemoveAtSwapFillsTheHoleFromTheEnd)
{
    TArray<FTracked> Array;
    for (int32 Index = 0; Index < 10; ++Index)
    {
        Array.Emplace(Index);
    }
    // Removes 2, 3 and 4 and moves the last three elements, 7, 8 and 9, into the gap in order.
    Array.RemoveAtSwap(2, 3);
    EXPECT_EQ(Values(Array), (std::vector<int32>{0, 1, 7, 8, 9, 5, 6}));
    Array.RemoveAtSwap(5, 2);
    EXPECT_EQ(Values(Array), (std::vector<int32>{0, 1, 7, 8, 9}));
}

TEST_F(TArrayTest, SearchHelpers)
{
    const TArray<int32> Array = {5, 7, 9, 7};
    EXPECT_EQ(Array.Find(7), 1);
    EXPECT_EQ(Array.FindLast(7), 3);
    EXPECT_EQ(Array.Find(8), INDEX_NONE);
    EXPECT_EQ(Array.IndexOfByPredicate([](int32 V) { return V > 6; }), 1);
    EXPECT_EQ(Array.FindByPredicate([](int32 V) { return V > 100; }), nullptr);
    EXPECT_EQ(*Array.FindByPredicate([](int32 V) { return V > 8; }), 9);
    EXPECT_TRUE(Array.ContainsByPredicate([](int32 V) { return V == 5; }));
    EXPECT_EQ(Array.Last(1), 9);
    EXPECT_EQ(Array.Top(), 7);
}

TEST_F(TArrayTest, AddUniqueAndDefaultedReturnIndices)
{
    TArray<int32> Array;
    EXPECT_EQ(Array.AddUnique(4), 0);
    EXPECT_EQ(Array.AddUnique(5), 1);
    EXPECT_EQ(Array.AddUnique(4), 0);
    // Returns the index of the first of the two new elements.
    EXPECT_EQ(Array.AddDefaulted(2), 2);
    EXPECT_EQ(Array.AddZeroed(), 4);
    EXPECT_EQ(Array, (TArray<int32>{4, 5, 0, 0, 0}));
}

TEST_F(TArrayTest, AppendingArraysOneAfterAnotherGrowsWithSlack)
{
    // Growing to the exact size on every append made gathering many small arrays quadratic.
    TArray<int32> Gathered;
    int32 Reallocations = 0;
    for (int32 Index = 0; Index < 10000; ++Index)
    {
        const int32 MaxBefore = Gathered.Max();
        Gathered.Append(TArray<int32>{Index, Index});
        // Adds 1 when the capacity changed. Growing to the exact size would make this 10000,
        // against the limit of 40.
        Reallocations += Gathered.Max() != MaxBefore;
    }
    ASSERT_EQ(Gathered.Num(), 20000);
    EXPECT_EQ(Gathered[19999], 9999);
    EXPECT_LT(Reallocations, 40);

    TArray<int32> Empty;
    TArray<int32> Source = {1, 2, 3};
    const int32* const Storage = Source.GetData();
    Empty.Append(MoveTemp(Source));
    EXPECT_EQ(Empty.GetData(), Storage) << "an empty array takes the source's storage over";
}

TEST_F(TArrayTest, StableSortKeepsEqualElementsInOrder)
{
    TArray<FTracked> Array;
    // The tens digit is the sort key and the ones digit tells equal keys apart: 12 comes before 11
    // in the input and must do so in the result.
    const int32 Input[] = {31, 12, 21, 11, 32, 22};
    for (const int32 Value : Input)
    {
        Array.Emplace(Value);
    }
    Array.StableSort([](const FTracked& A, const FTracked& B) { return A.Value / 10 < B.Value / 10; });
    EXPECT_EQ(Values(Array), (std::vector<int32>{12, 11, 21, 22, 31, 32}));
    TArray<int32> Numbers = {3, 1, 2};
    Numbers.Sort();
    EXPECT_EQ(Numbers, (TArray<int32>{1, 2, 3}));
}

TEST_F(TArrayTest, MoveOnlyElementsAndCopiesAreIndependent)
{
    TArray<TUniquePtr<int32>> Owners;
    Owners.Add(MakeUnique<int32>(1));
    Owners.Insert(MakeUnique<int32>(0), 0);
    TArray<TUniquePtr<int32>> Moved = std::move(Owners);
    EXPECT_TRUE(Owners.IsEmpty());
    EXPECT_EQ(*Moved[0], 0);
    EXPECT_EQ(*Moved[1], 1);

    TArray<FString> Original = {FString("a")};
    TArray<FString> Copy = Original;
    Copy[0] = "b";
    EXPECT_TRUE(Original[0].Equals("a"));
    // Appending an array to itself must read the one original element even if the storage grows
    // meanwhile.
    Copy.Append(Copy);
    EXPECT_EQ(Copy.Num(), 2);
}

TEST_F(TArrayTest, EmptyAndResetManageCapacity)
{
    TArray<int32> Array = {1, 2, 3};
    Array.Reset();
    EXPECT_TRUE(Array.IsEmpty());
    EXPECT_GE(Array.Max(), 3);
    Array.Empty();
    EXPECT_EQ(Array.Max(), 0);
    Array.Empty(10);
    EXPECT_EQ(Array.Max(), 10);
    EXPECT_FALSE(Array.IsValidIndex(0));
}

TEST_F(TArrayTest, BoolElementsAreAddressable)
{
    TArray<bool> Flags;
    Flags.Init(false, 3);
    // Binding a bool reference needs real bool elements, not packed bits as in the bool
    // specialization of std::vector.
    bool& Middle = Flags[1];
    Middle = true;
    EXPECT_EQ(Flags, (TArray<bool>{false, true, false}));
}

#if DO_CHECK
TEST(TArrayDeathTest, OutOfRangeIndexAborts)
{
    TArray<int32> Array = {1};
    EXPECT_DEATH((void)Array[1], "out of bounds");
}
#endif
} // namespace
