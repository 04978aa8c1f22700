#include "VX_Math.h"

#include <cmath>
#include <cstdlib>

namespace
{
// Stored single-precision factors; their bit patterns are part of the results graphs rely on.
constexpr float MinDirectionLength = 1e-8f;      // 0x322BCC77
constexpr float DegreesToRadians = 0.017453292f; // 0x3C8EFA35, pi/180
constexpr float PiOver32767 = 9.5876727e-5f;     // 0x38C9116D
constexpr float InvRandMax15 = 3.0518509e-5f;    // 0x38000100, 1/32767

/** Offsets a single-precision coordinate by a double-precision centre and rounds the sum back to single precision. */
double OffsetRounded(float Value, double Center)
{
    return static_cast<double>(static_cast<float>(static_cast<double>(Value) + Center));
}

FVector2D PointAt(const FVector2D& Center, float Angle, float Distance)
{
    float Sin = 0.0f;
    float Cos = 0.0f;
    sincosf(Angle, &Sin, &Cos);
    return FVector2D(OffsetRounded(Cos * Distance, Center.X), OffsetRounded(Sin * Distance, Center.Y));
}

/** The low 15 bits of the next C runtime random value, as a float. */
float NextRand15()
{
    return static_cast<float>(std::rand() & 0x7FFF);
}
} // namespace

void UVX_Math::GetDirection3D(FVector Start, FVector End, FVector& UnitDirection, float& Length)
{
    const FVector Delta = End - Start;
    const double SquaredLength = (Delta.X * Delta.X + Delta.Y * Delta.Y) + Delta.Z * Delta.Z;
    const float Distance = static_cast<float>(std::sqrt(SquaredLength));
    Length = Distance;

    if (Distance > MinDirectionLength)
    {
        const double Inverse = static_cast<double>(1.0f / Distance);
        UnitDirection = FVector(Delta.X * Inverse, Delta.Y * Inverse, Delta.Z * Inverse);
    }
    else
    {
        UnitDirection = FVector(0.0, 0.0, 0.0);
    }
}

FVector2D UVX_Math::GetPointOnCircle(FVector2D center, float radius, float angleDegrees)
{
    return PointAt(center, angleDegrees * DegreesToRadians, radius);
}

FVector2D UVX_Math::GetUniformRandomPointInCircle(FVector2D center, float radius)
{
    // The first draw always gives the angle, the second the distance.
    const float HalfAngle = NextRand15() * PiOver32767;
    const float Angle = HalfAngle + HalfAngle;
    const float Unit = NextRand15() * InvRandMax15;
    const float Distance = std::sqrt(Unit) * radius;
    return PointAt(center, Angle, Distance);
}
