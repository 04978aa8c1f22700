/*
 * Pins down the results of UVX_Math's geometry helpers, which are called by name with parameter
 * blocks that also receive the outputs. The helpers calculate in single precision and return
 * doubles, so many expectations are exact and are built with the same float arithmetic, not with a
 * tolerance. The random helper draws from std::rand, whose state is shared by the process; tests
 * that depend on the drawn values seed it first.
 */
#include "VX_Math.h"

#include "ReflectionCall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace
{
// Parameter blocks in declaration order, as the reflected functions lay them out.
struct FDirectionParms
{
    FVector Start;
    FVector End;
    FVector UnitDirection;
    // No length can be negative, so a remaining -1 would show that the call did not write its
    // output.
    float Length = -1.0f;
};

struct FCircleParms
{
    FVector2D center;
    float radius = 0.0f;
    float angleDegrees = 0.0f;
    FVector2D ReturnValue;
};

struct FRandomParms
{
    FVector2D center;
    float radius = 0.0f;
    FVector2D ReturnValue;
};

FDirectionParms Direction(const FVector& Start, const FVector& End)
{
    // The sevens cannot belong to a unit vector, so an unwritten direction would be noticed too.
    FDirectionParms Parms{Start, End, FVector(7.0, 7.0, 7.0)};
    CallReflected(UVX_Math::StaticClass(), TEXT("GetDirection3D"), Parms);
    return Parms;
}

FVector2D PointOnCircle(const FVector2D& Center, float Radius, float AngleDegrees)
{
    FCircleParms Parms{Center, Radius, AngleDegrees, FVector2D()};
    CallReflected(UVX_Math::StaticClass(), TEXT("GetPointOnCircle"), Parms);
    return Parms.ReturnValue;
}

FVector2D RandomPointInCircle(const FVector2D& Center, float Radius)
{
    FRandomParms Parms{Center, Radius, FVector2D()};
    CallReflected(UVX_Math::StaticClass(), TEXT("GetUniformRandomPointInCircle"), Parms);
    return Parms.ReturnValue;
}

uint32 FloatBits(float Value)
{
    uint32 Bits = 0;
    // Copying the bytes is the well-defined way to see a float's bits; reading it through a uint32
    // pointer would break the aliasing rules.
    std::memcpy(&Bits, &Value, sizeof(Bits));
    return Bits;
}

// Rounds to the nearest float and widens again, as the helpers' results are: 0.1 becomes
// 0.10000000149.
double Single(double Value)
{
    return static_cast<double>(static_cast<float>(Value));
}
} // namespace

TEST(VX_MathTest, StoredFactorsHaveTheirExactSinglePrecisionBits)
{
    // Comparing bits shows that these decimal spellings select exactly the intended floats; a
    // shorter spelling could round to a neighbour.
    EXPECT_EQ(FloatBits(1e-8f), 0x322BCC77u);
    EXPECT_EQ(FloatBits(0.017453292f), 0x3C8EFA35u);
    EXPECT_EQ(FloatBits(9.5876727e-5f), 0x38C9116Du);
    EXPECT_EQ(FloatBits(3.0518509e-5f), 0x38000100u);
}

TEST(VX_MathTest, DirectionBetweenEqualPointsIsZeroWithZeroLength)
{
    const FDirectionParms Parms = Direction(FVector(1.5, -2.0, 3.0), FVector(1.5, -2.0, 3.0));
    EXPECT_EQ(Parms.UnitDirection, FVector(0.0, 0.0, 0.0));
    EXPECT_EQ(Parms.Length, 0.0f);
}

TEST(VX_MathTest, DirectionBelowThresholdIsZeroButLengthIsKept)
{
    // The limit lies between the two lengths tried here: 1e-9 gives a zero direction, while 2e-8
    // is already normalised. The length is reported in both cases.
    const FDirectionParms Parms = Direction(FVector(0.0, 0.0, 0.0), FVector(1e-9, 0.0, 0.0));
    EXPECT_EQ(Parms.UnitDirection, FVector(0.0, 0.0, 0.0));
    EXPECT_EQ(Parms.Length, static_cast<float>(1e-9));
    EXPECT_NE(Parms.Length, 0.0f);

    const FDirectionParms JustAbove = Direction(FVector(0.0, 0.0, 0.0), FVector(0.0, 2e-8, 0.0));
    EXPECT_GT(JustAbove.UnitDirection.Y, 0.99);
}

TEST(VX_MathTest, DirectionCarriesTheSinglePrecisionReciprocal)
{
    const FDirectionParms Parms = Direction(FVector(0.0, 0.0, 0.0), FVector(3.0, 4.0, 0.0));
    // The length is 5, so the components are scaled by 1/5 rounded to float. X becomes 3 *
    // 0.20000000298 = 0.60000000894, which differs from 0.6 as a double.
    const double Reciprocal = static_cast<double>(0.2f); // 0.20000000298...
    EXPECT_EQ(Parms.Length, 5.0f);
    EXPECT_EQ(Parms.UnitDirection.X, 3.0 * Reciprocal);
    EXPECT_EQ(Parms.UnitDirection.Y, 4.0 * Reciprocal);
    EXPECT_EQ(Parms.UnitDirection.Z, 0.0);
    EXPECT_NE(Parms.UnitDirection.X, 0.6);
    EXPECT_NE(Parms.UnitDirection.Y, 0.8);
}

TEST(VX_MathTest, DirectionOfNaNIsZero)
{
    // One NaN component makes the length NaN. The direction still comes out as zero, so the length
    // is the output that reveals the bad input.
    const FDirectionParms Parms = Direction(FVector(0.0, 0.0, 0.0), FVector(std::nan(""), 1.0, 1.0));
    EXPECT_EQ(Parms.UnitDirection, FVector(0.0, 0.0, 0.0));
    EXPECT_TRUE(std::isnan(Parms.Length));
}

TEST(VX_MathTest, PointAtNinetyDegreesHasTheSinglePrecisionCosine)
{
    const FVector2D Point = PointOnCircle(FVector2D(0.0, 0.0), 1.0f, 90.0f);
    EXPECT_EQ(Point.Y, 1.0);
    // 90 degrees converted in float lands slightly above pi/2, so the cosine is a tiny negative
    // number and not 0.
    EXPECT_EQ(Point.X, static_cast<double>(std::cos(90.0f * 0.017453292f)));
    EXPECT_LT(Point.X, 0.0);
    EXPECT_GT(Point.X, -1e-6);
}

TEST(VX_MathTest, PointsOnCircleFollowTheAngle)
{
    struct FCase
    {
        FVector2D Center;
        float Radius;
        float Angle;
        FVector2D Expected;
    };
    // The sine of 180 degrees in float is not exactly 0, so the expected value is calculated the
    // same way. The 720 degree case shows that the angle is used without being wrapped to 0 first.
    const FCase Cases[] = {
        {FVector2D(10.0, 20.0), 2.0f, 0.0f, FVector2D(12.0, 20.0)},
        {FVector2D(0.0, 0.0), 3.0f, 180.0f, FVector2D(-3.0, Single(3.0f * std::sin(180.0f * 0.017453292f)))},
        {FVector2D(1.0, 1.0), -1.0f, 0.0f, FVector2D(0.0, 1.0)}, // a negative radius mirrors through the centre
        {FVector2D(0.0, 0.0), 1.0f, 720.0f,
         FVector2D(Single(std::cos(720.0f * 0.017453292f)), Single(std::sin(720.0f * 0.017453292f)))},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(PointOnCircle(Case.Center, Case.Radius, Case.Angle), Case.Expected) << "angle " << Case.Angle;
    }
}

TEST(VX_MathTest, ZeroRadiusReturnsTheCentreRoundedToSinglePrecision)
{
    const FVector2D Center(0.1, 2.3);
    const FVector2D Rounded(Single(0.1), Single(2.3)); // 0.10000000149..., 2.2999999523...
    // Even with nothing to add, the centre passes through float, and the angle of 37 has no
    // effect.
    EXPECT_EQ(PointOnCircle(Center, 0.0f, 37.0f), Rounded);
    EXPECT_EQ(RandomPointInCircle(Center, 0.0f), Rounded);
    EXPECT_NE(Rounded.X, 0.1);
}

TEST(VX_MathTest, RandomPointsStayInsideAndCoverTheDiscEvenly)
{
    // A fixed seed makes the counts repeatable with the same C library.
    std::srand(0);
    const FVector2D Center(5.0, -5.0);
    const float Radius = 4.0f;
    constexpr int32 Count = 20000;
    int32 InsideHalfRadius = 0;
    int32 RightHalf = 0;
    for (int32 Index = 0; Index < Count; ++Index)
    {
        const FVector2D Point = RandomPointInCircle(Center, Radius);
        const double Distance = std::hypot(Point.X - Center.X, Point.Y - Center.Y);
        // The small margin allows for float rounding of points on the rim.
        ASSERT_LE(Distance, Radius * (1.0 + 1e-6));
        // Drawing the distance evenly, without a square root, would put about half of the points
        // here instead of a quarter.
        InsideHalfRadius += Distance <= Radius / 2.0 ? 1 : 0;
        RightHalf += Point.X > Center.X ? 1 : 0;
    }
    // Even density: a quarter of the area lies within half the radius, half of it right of the centre.
    EXPECT_NEAR(InsideHalfRadius / static_cast<double>(Count), 0.25, 0.02);
    // With 20000 points the standard deviation of either share is below 0.004, so 0.02 leaves
    // ample room for chance.
    EXPECT_NEAR(RightHalf / static_cast<double>(Count), 0.5, 0.02);
}

TEST(VX_MathTest, RandomPointDrawsAngleFirstThenDistance)
{
    std::srand(1234);
    // The mask keeps 15 bits, so a draw ranges from 0 to 32767 even where RAND_MAX is larger.
    const int32 AngleDraw = std::rand() & 0x7FFF;
    const int32 DistanceDraw = std::rand() & 0x7FFF;
    const int32 NextDraw = std::rand();

    // The factor is about pi / 32767: the largest draw gives pi, and doubling it gives a full
    // turn.
    const float HalfAngle = static_cast<float>(AngleDraw) * 9.5876727e-5f;
    const float Angle = HalfAngle + HalfAngle;
    // The factor is about 1 / 32767, which maps the draw to 0..1. The root spreads the points
    // evenly over the area, and 2 is the radius passed below.
    const float Distance = std::sqrt(static_cast<float>(DistanceDraw) * 3.0518509e-5f) * 2.0f;
    const FVector2D Expected(Single(std::cos(Angle) * Distance), Single(std::sin(Angle) * Distance));

    // Seeding again replays the sequence read above, so the helper receives the same two draws.
    std::srand(1234);
    EXPECT_EQ(RandomPointInCircle(FVector2D(0.0, 0.0), 2.0f), Expected);
    // The third value of the sequence must come next; a helper that drew more or fewer would shift
    // it.
    EXPECT_EQ(std::rand(), NextDraw) << "exactly two values are drawn per call";
}
