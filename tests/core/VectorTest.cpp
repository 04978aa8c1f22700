/*
 * Checks vector arithmetic, lengths, tolerance and text form, and the memory layout of colours.
 * Results are compared with small values that can be worked out by hand.
 */
#include "Math/Color.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

#include <gtest/gtest.h>

namespace
{
TEST(FVectorTest, ArithmeticAndLengths)
{
    const FVector A(1.0, 2.0, 3.0);
    EXPECT_EQ(A + FVector::OneVector, FVector(2.0, 3.0, 4.0));
    EXPECT_EQ(A * 2.0, 2.0 * A);
    EXPECT_EQ(A / FVector(1.0, 2.0, 3.0), FVector::OneVector);
    EXPECT_EQ(FVector(2.0), FVector(2.0, 2.0, 2.0));
    EXPECT_DOUBLE_EQ(FVector(3.0, 4.0, 0.0).Size(), 5.0);
    // 1 + 4 + 9 = 14, with no square root taken.
    EXPECT_DOUBLE_EQ(A.SizeSquared(), 14.0);
    // The default tolerance lies between these two cases: a difference of 0.00005 is accepted, one
    // of 0.001 is not.
    EXPECT_TRUE(A.Equals(FVector(1.00005, 2.0, 3.0)));
    EXPECT_FALSE(A.Equals(FVector(1.001, 2.0, 3.0)));
    // A zero vector has no direction, so normalising it must give zero instead of dividing by its
    // length.
    EXPECT_TRUE(FVector::ZeroVector.GetSafeNormal().IsZero());
    EXPECT_EQ(FVector(), FVector::ZeroVector);
}

TEST(FVectorTest, ToStringUsesThreeDecimals)
{
    EXPECT_TRUE(FVector(1.0, 2.0, 3.0).ToString().Equals(u"X=1.000 Y=2.000 Z=3.000"));
    EXPECT_TRUE(FVector2D(-0.5, 10.25).ToString().Equals(u"X=-0.500 Y=10.250"));
}

TEST(FVector2DTest, UnitVectorIsOneOne)
{
    EXPECT_EQ(FVector2D::UnitVector, FVector2D(1.0, 1.0));
    EXPECT_EQ(FVector2D::UnitVector - FVector2D::UnitVector, FVector2D::ZeroVector);
    EXPECT_DOUBLE_EQ(FVector2D(3.0, 4.0).Size(), 5.0);
}

TEST(FColorTest, ChannelsAreStoredBlueFirst)
{
    const FColor Color(10, 20, 30);
    const uint8* Bytes = reinterpret_cast<const uint8*>(&Color);
    // The constructor takes red, green, blue, but blue comes first in memory, so code that reads
    // raw pixels must expect 30, 20, 10.
    EXPECT_EQ(Bytes[0], 30);
    EXPECT_EQ(Bytes[2], 10);
    EXPECT_EQ(Color.A, 255);
    EXPECT_EQ(FColor::Orange, FColor(243, 156, 18));
    EXPECT_TRUE(FColor::Cyan.ToString().Equals(u"(R=0,G=255,B=255,A=255)"));
}
} // namespace
