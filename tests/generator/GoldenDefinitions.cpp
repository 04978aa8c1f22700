// Bodies for the functions the golden headers declare, so their generated thunks link into GeneratorTests.
// The registration test never calls them; they only have to exist.

#include "SampleHolder.h"
#include "VX_Math.h"

// AForeignActor stands for a class of another module, whose generated code would define this; any class will do
// for the parameter's property.
UClass* Z_Construct_UClass_AForeignActor_NoRegister()
{
    return UObject::StaticClass();
}

void USampleObject::Reset()
{
    Stored = 0;
}

USampleObject* USampleObject::GetChild(FString ElementName)
{
    return nullptr;
}

bool USampleObject::IsReady() const
{
    return Stored != 0;
}

FString USampleObject::GetLabel() const
{
    return FString();
}

TEnumAsByte<ESampleMode> USampleObject::GetMode(TEnumAsByte<ESampleMode> Fallback,
                                                TEnumAsByte<ESampleMode>& OutPrevious)
{
    OutPrevious = Fallback;
    return Fallback;
}

ESamplePins USampleObject::ChoosePin(ESamplePins Current, ESamplePins& OutNext) const
{
    OutNext = Current;
    return Current;
}

TArray<FString> USampleObject::Split(const FString& Text, const TArray<int32>& Positions,
                                     TArray<USampleObject*>& OutParts)
{
    return TArray<FString>();
}

TMap<FString, int32> USampleObject::Count(const TMap<FString, int32>& Seed, TMap<FName, FString>& OutNames)
{
    return Seed;
}

int32 USampleObject::Combine(const UObject* Context, AForeignActor* Owner, UObject*& OutCreated, const int32 Base,
                             double Scale, uint8 Bits, FName Tag)
{
    return Base;
}

void USampleObject::Activate() {}

void UVX_Math::GetDirection3D(FVector Start, FVector End, FVector& UnitDirection, float& Length) {}

FVector2D UVX_Math::GetPointOnCircle(FVector2D center, float radius, float angleDegrees)
{
    return center;
}

FVector2D UVX_Math::GetUniformRandomPointInCircle(const FVector2D& Center, float Radius)
{
    return Center;
}

bool UVX_Math::FindText(const FString& Text, const FString Pattern, bool bIgnoreCase, int32& OutIndex,
                        FString& OutMatch, bool& bOutFound)
{
    return false;
}
