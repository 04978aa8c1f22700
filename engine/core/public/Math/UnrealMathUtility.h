/*
 * Gathers stateless scalar math as static functions, plus the constants they use for angles and
 * tolerances. The templates work for any type with the needed operators, while the float and
 * double overloads pass through to the C++ library, keeping its results for NaN and out-of-domain
 * input. The random functions build on each other: Rand feeds FRand, which feeds RandHelper and
 * FRandRange, and RandHelper feeds RandRange. Their only state is the C runtime generator, so
 * RandInit also affects other users of std::rand in the process.
 */
#pragma once

#include "CoreTypes.h"

#include <cmath>
#include <cstdlib>
#include <type_traits>

inline constexpr double UE_DOUBLE_PI = 3.141592653589793238462643383279502884;
inline constexpr float UE_PI = 3.14159265358979323846f;
inline constexpr float UE_SMALL_NUMBER = 1.e-8f;
inline constexpr float UE_KINDA_SMALL_NUMBER = 1.e-4f;
inline constexpr double UE_DOUBLE_SMALL_NUMBER = 1.e-8;
inline constexpr double UE_DOUBLE_KINDA_SMALL_NUMBER = 1.e-4;

/** Math helpers. Random numbers come from the C runtime generator (seeded with srand by engine boot). */
struct FMath
{
    template<typename T>
    static constexpr T Min(const T A, const T B)
    {
        // A wins ties and also comparisons with NaN, which are false: Min(NaN, 1) is NaN but
        // Min(1, NaN) is 1. Max behaves the same way.
        return B < A ? B : A;
    }
    template<typename T>
    static constexpr T Max(const T A, const T B)
    {
        return A < B ? B : A;
    }
    template<typename T>
    static constexpr T Clamp(const T X, const T MinValue, const T MaxValue)
    {
        // Expects MinValue <= MaxValue. The lower bound is tested first, so with bounds 10 and 0
        // an X of 5 gives 10 while an X of 20 gives 0. A NaN X passes through unchanged.
        return X < MinValue ? MinValue : (MaxValue < X ? MaxValue : X);
    }
    template<typename T>
    static constexpr T Abs(const T A)
    {
        // The lowest value of a signed integer type must not be passed, as its negation does not
        // fit the type.
        return A < T(0) ? -A : A;
    }
    template<typename T>
    static constexpr T Square(const T A)
    {
        return A * A;
    }
    template<typename T>
    static constexpr T Sign(const T A)
    {
        // NaN fails both comparisons and gives 0.
        return A > T(0) ? T(1) : (A < T(0) ? T(-1) : T(0));
    }

    // Having both overloads keeps float math in float. An integer argument is ambiguous between
    // them and needs a cast.
    static float Sqrt(float Value) { return std::sqrt(Value); }
    static double Sqrt(double Value) { return std::sqrt(Value); }
    // Zero gives infinity and a negative value NaN, so callers that normalise must rule out zero
    // length first.
    static float InvSqrt(float Value) { return 1.0f / std::sqrt(Value); }
    static double InvSqrt(double Value) { return 1.0 / std::sqrt(Value); }
    static float Sin(float Value) { return std::sin(Value); }
    static double Sin(double Value) { return std::sin(Value); }
    static float Cos(float Value) { return std::cos(Value); }
    static double Cos(double Value) { return std::cos(Value); }
    static float Tan(float Value) { return std::tan(Value); }
    static double Tan(double Value) { return std::tan(Value); }
    // Y comes first; the signs of both arguments pick the quadrant, giving an angle in radians
    // from -pi to pi.
    static float Atan2(float Y, float X) { return std::atan2(Y, X); }
    static double Atan2(double Y, double X) { return std::atan2(Y, X); }
    // Input outside [-1, 1] gives NaN, so clamp a dot product that rounding may have pushed past
    // 1.
    static float Acos(float Value) { return std::acos(Value); }
    static double Acos(double Value) { return std::acos(Value); }
    static float Pow(float A, float B) { return std::pow(A, B); }
    static double Pow(double A, double B) { return std::pow(A, B); }
    static float Exp(float Value) { return std::exp(Value); }
    static double Exp(double Value) { return std::exp(Value); }
    static float Loge(float Value) { return std::log(Value); }
    static double Loge(double Value) { return std::log(Value); }
    // The result takes the sign of X: Fmod(-5, 3) is -2, not 1.
    static float Fmod(float X, float Y) { return std::fmod(X, Y); }
    static double Fmod(double X, double Y) { return std::fmod(X, Y); }

    // Rounds towards zero, so -1.5 becomes -1, where FloorToInt gives -2. In all these conversions
    // the rounded value must fit int32; casting one that does not, or NaN, is undefined.
    static int32 TruncToInt(float Value) { return static_cast<int32>(Value); }
    static int32 TruncToInt(double Value) { return static_cast<int32>(Value); }
    static int32 FloorToInt(float Value) { return static_cast<int32>(std::floor(Value)); }
    static int32 FloorToInt(double Value) { return static_cast<int32>(std::floor(Value)); }
    static int32 CeilToInt(float Value) { return static_cast<int32>(std::ceil(Value)); }
    static int32 CeilToInt(double Value) { return static_cast<int32>(std::ceil(Value)); }
    // Halves go up, not away from zero: 2.5 gives 3 and -2.5 gives -2.
    static int32 RoundToInt(float Value) { return FloorToInt(Value + 0.5f); }
    static int32 RoundToInt(double Value) { return FloorToInt(Value + 0.5); }
    // Measured from the floor, so negative input still gives a non-negative part: -0.25 gives
    // 0.75.
    static float Frac(float Value) { return Value - std::floor(Value); }
    static double Frac(double Value) { return Value - std::floor(Value); }

    template<typename T>
    static constexpr T DegreesToRadians(const T Degrees)
    {
        // The factor is cast to T before multiplying, so T must be a floating-point type; for an
        // integer type it would become 0.
        return Degrees * static_cast<T>(UE_DOUBLE_PI / 180.0);
    }
    template<typename T>
    static constexpr T RadiansToDegrees(const T Radians)
    {
        return Radians * static_cast<T>(180.0 / UE_DOUBLE_PI);
    }

    template<typename T, typename U>
    static constexpr T Lerp(const T& A, const T& B, const U& Alpha)
    {
        // Alpha is not clamped, so values outside [0, 1] extrapolate: Lerp(10, 20, 1.5) is 25. The
        // cast truncates for an integer T: Lerp(0, 5, 0.5) is 2.
        return static_cast<T>(A + Alpha * (B - A));
    }

    // The tolerance is absolute and inclusive, and NaN is never nearly equal. Neighbouring floats
    // around 1 lie further apart than the default, so there it accepts only equal values; pass a
    // larger one for such magnitudes.
    static bool IsNearlyEqual(float A, float B, float Tolerance = UE_SMALL_NUMBER) { return Abs(A - B) <= Tolerance; }
    static bool IsNearlyEqual(double A, double B, double Tolerance = UE_DOUBLE_SMALL_NUMBER)
    {
        return Abs(A - B) <= Tolerance;
    }
    static bool IsNearlyZero(float Value, float Tolerance = UE_SMALL_NUMBER) { return Abs(Value) <= Tolerance; }
    static bool IsNearlyZero(double Value, double Tolerance = UE_DOUBLE_SMALL_NUMBER)
    {
        return Abs(Value) <= Tolerance;
    }
    static bool IsNaN(double Value) { return std::isnan(Value); }
    static bool IsFinite(double Value) { return std::isfinite(Value); }

    template<typename T>
    static constexpr bool IsPowerOfTwo(T Value)
    {
        // Clearing the lowest set bit leaves 0 only when it was the sole one: 8 & 7 is 0, 12 & 11
        // is 8. The first test rejects 0, which would pass the mask.
        return Value > 0 && (Value & (Value - 1)) == 0;
    }

    /** rand() of the C runtime. */
    static int32 Rand() { return std::rand(); }
    /** Seeds the C runtime generator. */
    static void RandInit(int32 Seed) { std::srand(static_cast<unsigned>(Seed)); }
    /** Uniform in [0, 1]. */
    static float FRand()
    {
        // 24 random bits fill a float's mantissa exactly.
        constexpr int32 RandMax = 0x00ffffff < RAND_MAX ? 0x00ffffff : RAND_MAX;
        // Dividing by RandMax itself makes exactly 1 reachable, which is why RandHelper caps its
        // result at A - 1: with A = 10, a draw of 1 would otherwise give 10.
        return static_cast<float>(Rand() & RandMax) / static_cast<float>(RandMax);
    }
    /** Uniform integer in [0, A) (0 when A <= 0). */
    static int32 RandHelper(int32 A) { return A > 0 ? Min(TruncToInt(FRand() * static_cast<float>(A)), A - 1) : 0; }
    /** Uniform integer in [MinValue, MaxValue]. */
    static int32 RandRange(int32 MinValue, int32 MaxValue) { return MinValue + RandHelper(MaxValue - MinValue + 1); }
    /** Uniform in [MinValue, MaxValue]. */
    static float FRandRange(float MinValue, float MaxValue) { return MinValue + (MaxValue - MinValue) * FRand(); }
    // The fraction is still FRand's float, so a wide double range is sampled in no more than 2^24
    // distinct steps.
    static double FRandRange(double MinValue, double MaxValue) { return MinValue + (MaxValue - MinValue) * FRand(); }
};
