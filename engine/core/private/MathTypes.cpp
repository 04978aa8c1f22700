/*
 * Gives vectors and colours their text forms and vectors their hashes, which combine the
 * components' hashes in a fixed order.
 */
#include "Math/Color.h"
#include "Math/Vector.h"
#include "Math/Vector2D.h"

FString FVector::ToString() const
{
    return FString::Printf("X=%3.3f Y=%3.3f Z=%3.3f", X, Y, Z);
}

uint32 GetTypeHash(const FVector& V)
{
    return HashCombine(HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)), GetTypeHash(V.Z));
}

FString FVector2D::ToString() const
{
    return FString::Printf("X=%3.3f Y=%3.3f", X, Y);
}

uint32 GetTypeHash(const FVector2D& V)
{
    return HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y));
}

FString FColor::ToString() const
{
    return FString::Printf("(R=%i,G=%i,B=%i,A=%i)", R, G, B, A);
}

// Two digits per channel, alpha last: R=255, G=128, B=0, A=255 gives FF8000FF.
FString FColor::ToHex() const
{
    return FString::Printf("%02X%02X%02X%02X", R, G, B, A);
}
