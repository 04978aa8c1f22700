#pragma once

#include "CoreMinimal.h"
#include "VX_XMLNode.h"
#include "XmlOverrideNode.generated.h"

/** A node whose first-child lookup is replaced in C++: it answers a fresh element that records the name asked for. */
UCLASS()
class UXmlOverrideNode : public UVX_XMLNode
{
    GENERATED_BODY()

public:
    virtual UVX_XMLElement* GetFirstChild(FString ElementName) override;
};
