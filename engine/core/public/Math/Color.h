/*
 * Holds a colour in four 8-bit channels and turns it into a packed integer or text. Constructor
 * arguments run R, G, B, A while memory runs B, G, R, A, so code that reads raw bytes must not
 * assume the argument order. Equality and GetTypeHash both cover all four channels, alpha
 * included, so equal colours hash alike.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

/** An 8-bit-per-channel colour, stored B, G, R, A. */
struct FColor
{
    uint8 B = 0;
    uint8 G = 0;
    uint8 R = 0;
    uint8 A = 0;

    /** Transparent black. */
    constexpr FColor() = default;
    /* Leaving out InA gives an opaque colour, unlike the default constructor, whose alpha is 0. */
    constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}

    constexpr bool operator==(const FColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
    /** The channels packed as 0xAARRGGBB. */
    constexpr uint32 ToPackedARGB() const
    {
        /* Each channel is widened before its shift because a uint8 promotes to signed int, where
           an alpha of 128 or more would run into the sign bit. Orange (243, 156, 18, 255) packs to
           0xFFF39C12. */
        return (static_cast<uint32>(A) << 24) | (static_cast<uint32>(R) << 16) | (static_cast<uint32>(G) << 8) | B;
    }
    /** "(R=255,G=0,B=0,A=255)" */
    FString ToString() const;
    /** "RRGGBBAA" in hexadecimal. */
    FString ToHex() const;

    /* Only declared here, since FColor is still incomplete inside its own body; the constexpr
       definitions follow the struct. */
    static const FColor White;
    static const FColor Black;
    static const FColor Transparent;
    static const FColor Red;
    static const FColor Green;
    static const FColor Blue;
    static const FColor Yellow;
    static const FColor Cyan;
    static const FColor Magenta;
    static const FColor Orange;
    static const FColor Purple;
    static const FColor Turquoise;
    static const FColor Silver;
    static const FColor Emerald;
};

inline constexpr FColor FColor::White{255, 255, 255};
inline constexpr FColor FColor::Black{0, 0, 0};
inline constexpr FColor FColor::Transparent{0, 0, 0, 0};
inline constexpr FColor FColor::Red{255, 0, 0};
inline constexpr FColor FColor::Green{0, 255, 0};
inline constexpr FColor FColor::Blue{0, 0, 255};
inline constexpr FColor FColor::Yellow{255, 255, 0};
inline constexpr FColor FColor::Cyan{0, 255, 255};
inline constexpr FColor FColor::Magenta{255, 0, 255};
inline constexpr FColor FColor::Orange{243, 156, 18};
inline constexpr FColor FColor::Purple{169, 7, 228};
inline constexpr FColor FColor::Turquoise{26, 188, 156};
inline constexpr FColor FColor::Silver{189, 195, 199};
inline constexpr FColor FColor::Emerald{46, 204, 113};

inline uint32 GetTypeHash(const FColor& C)
{
    /* The packed value holds every bit of the colour, so two different colours never share a hash. */
    return C.ToPackedARGB();
}
