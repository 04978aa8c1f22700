/*
 * Checks the owning wrappers TFunction and TUniqueFunction and the non-owning TFunctionRef by
 * wrapping lambdas and a plain function and calling them. The tests follow what a copy, a move or
 * a null assignment does to the held callable and to IsSet.
 */
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace
{
int32 Twice(int32 Value)
{
    return Value * 2;
}

TEST(TFunctionTest, CopiesHoldIndependentState)
{
    int32 Calls = 0;
    TFunction<int32()> Counter = [Count = 0, &Calls]() mutable
    {
        ++Calls;
        return ++Count;
    };
    EXPECT_EQ(Counter(), 1);
    // Count is copied at 1, so Copy goes on to 2 and 3 while Counter's next call gives 2. Calls is
    // captured by reference, so both wrappers add to the same total of 4.
    TFunction<int32()> Copy = Counter;
    EXPECT_EQ(Copy(), 2);
    EXPECT_EQ(Copy(), 3);
    EXPECT_EQ(Counter(), 2);
    EXPECT_EQ(Calls, 4);
}

TEST(TFunctionTest, EmptyStatesAndFunctionPointers)
{
    TFunction<int32(int32)> Function;
    EXPECT_FALSE(Function.IsSet());
    Function = &Twice;
    EXPECT_EQ(Function(4), 8);
    Function = nullptr;
    EXPECT_FALSE(Function);
    TFunction<int32(int32)> FromNullPointer = static_cast<int32 (*)(int32)>(nullptr);
    EXPECT_FALSE(FromNullPointer.IsSet());
}

TEST(TFunctionTest, LargeCallablesAreStoredToo)
{
    const std::string Big(1000, 'x');
    const std::string Tail = "tail";
    TFunction<SIZE_T()> Function = [Big, Tail, Padding = std::array<char, 64>{}]()
    { return Big.size() + Tail.size() + Padding.size(); };
    TFunction<SIZE_T()> Moved = std::move(Function);
    EXPECT_FALSE(Function.IsSet());
    // 1000 + 4 + 64 = 1068, so the three captures arrived whole after the move.
    EXPECT_EQ(Moved(), 1068u);
}

TEST(TUniqueFunctionTest, HoldsMoveOnlyCallables)
{
    TUniqueFunction<int32()> Function = [Owned = MakeUnique<int32>(42)]() { return *Owned; };
    TUniqueFunction<int32()> Moved = std::move(Function);
    EXPECT_FALSE(Function.IsSet());
    EXPECT_EQ(Moved(), 42);
}

TEST(TFunctionRefTest, CallsTheReferencedCallableWithoutCopying)
{
    int32 Total = 0;
    auto Accumulate = [&Total](int32 Value) { Total += Value; };
    const auto Run = [](TFunctionRef<void(int32)> Callback)
    {
        Callback(2);
        Callback(3);
    };
    Run(Accumulate);
    EXPECT_EQ(Total, 5);
}
} // namespace
