/*
 * Offers the same value-style arithmetic as a 3D vector would, but on two doubles, with the cross
 * product reduced to a single signed number. Binary operators build new values and compound ones
 * assign them back. Length, distance and normalisation all derive from SizeSquared.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"

/** A 2D vector of doubles. */
struct FVector2D
{
    double X = 0.0;
    double Y = 0.0;

    /** The zero vector. */
    constexpr FVector2D() = default;
    constexpr FVector2D(double InX, double InY) : X(InX), Y(InY) {}
    /** Both components set to V. */
    explicit constexpr FVector2D(double V) : X(V), Y(V) {}

    static const FVector2D ZeroVector;
    /** (1, 1). */
    static const FVector2D UnitVector;

    constexpr FVector2D operator+(const FVector2D& V) const { return {X + V.X, Y + V.Y}; }
    constexpr FVector2D operator-(const FVector2D& V) const { return {X - V.X, Y - V.Y}; }
    constexpr FVector2D operator*(const FVector2D& V) const { return {X * V.X, Y * V.Y}; }
    /* Divides without testing V, so a zero component yields infinity or NaN rather than an error. */
    constexpr FVector2D operator/(const FVector2D& V) const { return {X / V.X, Y / V.Y}; }
    constexpr FVector2D operator+(double S) const { return {X + S, Y + S}; }
    constexpr FVector2D operator-(double S) const { return {X - S, Y - S}; }
    constexpr FVector2D operator*(double S) const { return {X * S, Y * S}; }
    constexpr FVector2D operator/(double S) const { return {X / S, Y / S}; }
    constexpr FVector2D operator-() const { return {-X, -Y}; }
    FVector2D& operator+=(const FVector2D& V) { return *this = *this + V; }
    FVector2D& operator-=(const FVector2D& V) { return *this = *this - V; }
    /* Scales both components by one number; a component-wise product in place is written A = A *
       B. */
    FVector2D& operator*=(double S) { return *this = *this * S; }
    FVector2D& operator/=(double S) { return *this = *this / S; }
    /** Dot product. */
    constexpr double operator|(const FVector2D& V) const { return X * V.X + Y * V.Y; }
    /** 2D cross product (the Z of the 3D one). */
    constexpr double operator^(const FVector2D& V) const { return X * V.Y - Y * V.X; }
    /* Exact comparison: 0.0 equals -0.0, and a vector holding NaN is not equal even to itself. Use
       Equals for computed results. */
    constexpr bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }

    bool Equals(const FVector2D& V, double Tolerance = UE_DOUBLE_KINDA_SMALL_NUMBER) const
    {
        /* The bound is inclusive and applies to each axis separately, so with Tolerance 1 the
           points (0, 0) and (1, 1) match although they lie about 1.41 apart. */
        return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
    }
    double Size() const { return FMath::Sqrt(SizeSquared()); }
    constexpr double SizeSquared() const { return X * X + Y * Y; }
    bool IsNearlyZero(double Tolerance = UE_DOUBLE_KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance;
    }
    constexpr bool IsZero() const { return X == 0.0 && Y == 0.0; }
    FVector2D GetSafeNormal(double Tolerance = UE_DOUBLE_SMALL_NUMBER) const
    {
        /* The squared length serves both the threshold test and the division, so short vectors
           return before any square root is taken. For (3, 4) it is 25, the factor is 1/5, and the
           result is about (0.6, 0.8). */
        const double SquareSum = SizeSquared();
        if (SquareSum <= Tolerance)
        {
            return FVector2D();
        }
        return *this * (1.0 / FMath::Sqrt(SquareSum));
    }
    static constexpr double DotProduct(const FVector2D& A, const FVector2D& B) { return A | B; }
    static double Distance(const FVector2D& A, const FVector2D& B) { return (B - A).Size(); }
    /** "X=1.000 Y=2.000" */
    FString ToString() const;
};

constexpr FVector2D operator*(double S, const FVector2D& V)
{
    return V * S;
}

/* Defined after the struct because a constexpr object needs its complete type. */
inline constexpr FVector2D FVector2D::ZeroVector{0.0, 0.0};
inline constexpr FVector2D FVector2D::UnitVector{1.0, 1.0};

uint32 GetTypeHash(const FVector2D& V);
