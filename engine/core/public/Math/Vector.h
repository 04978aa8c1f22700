/*
 * Computes with three doubles as a plain value type: the binary operators return new vectors, and
 * the compound ones store such a result back into the left operand. Lengths, distances and normals
 * all rest on SizeSquared, while the named static functions forward to the operators. The
 * arithmetic is constexpr; whatever goes through FMath is not.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"

/** A 3D vector of doubles. */
struct FVector
{
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    /** The zero vector. */
    constexpr FVector() = default;
    constexpr FVector(double InX, double InY, double InZ) : X(InX), Y(InY), Z(InZ) {}
    /** All three components set to V. */
    explicit constexpr FVector(double V) : X(V), Y(V), Z(V) {}

    /* Declared const here and defined below the struct, because FVector is still incomplete at
       this point and cannot yet be a constexpr member of itself. */
    static const FVector ZeroVector;
    static const FVector OneVector;
    static const FVector UpVector;
    static const FVector ForwardVector;
    static const FVector RightVector;

    constexpr FVector operator+(const FVector& V) const { return {X + V.X, Y + V.Y, Z + V.Z}; }
    constexpr FVector operator-(const FVector& V) const { return {X - V.X, Y - V.Y, Z - V.Z}; }
    constexpr FVector operator*(const FVector& V) const { return {X * V.X, Y * V.Y, Z * V.Z}; }
    /* No component is tested for zero. With IEEE doubles, 1/0 gives infinity and 0/0 gives NaN,
       which then spreads through later arithmetic. */
    constexpr FVector operator/(const FVector& V) const { return {X / V.X, Y / V.Y, Z / V.Z}; }
    constexpr FVector operator+(double S) const { return {X + S, Y + S, Z + S}; }
    constexpr FVector operator-(double S) const { return {X - S, Y - S, Z - S}; }
    constexpr FVector operator*(double S) const { return {X * S, Y * S, Z * S}; }
    constexpr FVector operator/(double S) const { return {X / S, Y / S, Z / S}; }
    constexpr FVector operator-() const { return {-X, -Y, -Z}; }
    /* The sum is built as a separate vector before the assignment, so V may be this same object.
       The other compound operators work the same way. */
    FVector& operator+=(const FVector& V) { return *this = *this + V; }
    FVector& operator-=(const FVector& V) { return *this = *this - V; }
    FVector& operator*=(const FVector& V) { return *this = *this * V; }
    FVector& operator/=(const FVector& V) { return *this = *this / V; }
    FVector& operator*=(double S) { return *this = *this * S; }
    FVector& operator/=(double S) { return *this = *this / S; }
    /** Dot product. */
    constexpr double operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
    /** Cross product. */
    constexpr FVector operator^(const FVector& V) const
    {
        /* The order of operands sets the sign: ForwardVector ^ RightVector is (0, 0, 1), which is
           UpVector, and swapping them gives the negated vector. */
        return {Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X};
    }
    /** Exact component-wise equality. */
    constexpr bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }

    /** Every component within Tolerance of V's. */
    bool Equals(const FVector& V, double Tolerance = UE_DOUBLE_KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
    }
    double Size() const { return FMath::Sqrt(SizeSquared()); }
    constexpr double SizeSquared() const { return X * X + Y * Y + Z * Z; }
    bool IsNearlyZero(double Tolerance = UE_DOUBLE_KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
    }
    constexpr bool IsZero() const { return X == 0.0 && Y == 0.0 && Z == 0.0; }
    /** Unit vector in this direction, or zero when the length is too small to divide by. */
    FVector GetSafeNormal(double Tolerance = UE_DOUBLE_SMALL_NUMBER) const
    {
        const double SquareSum = SizeSquared();
        /* Tolerance is compared with the squared length, not the length. With Tolerance 0.25, a
           vector of length 0.5 still returns zero. */
        if (SquareSum <= Tolerance)
        {
            return FVector();
        }
        return *this * (1.0 / FMath::Sqrt(SquareSum));
    }
    static constexpr double DotProduct(const FVector& A, const FVector& B) { return A | B; }
    static constexpr FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }
    static double Dist(const FVector& A, const FVector& B) { return (B - A).Size(); }
    static double Distance(const FVector& A, const FVector& B) { return Dist(A, B); }
    /** "X=1.000 Y=2.000 Z=3.000" */
    FString ToString() const;
};

/* Allows the scalar on the left, as in 2.0 * V; the member operator covers V * 2.0. */
constexpr FVector operator*(double S, const FVector& V)
{
    return V * S;
}

/* Being inline, these definitions can be included in many source files without clashing at link
   time. */
inline constexpr FVector FVector::ZeroVector{0.0, 0.0, 0.0};
inline constexpr FVector FVector::OneVector{1.0, 1.0, 1.0};
inline constexpr FVector FVector::UpVector{0.0, 0.0, 1.0};
inline constexpr FVector FVector::ForwardVector{1.0, 0.0, 0.0};
inline constexpr FVector FVector::RightVector{0.0, 1.0, 0.0};

uint32 GetTypeHash(const FVector& V);
