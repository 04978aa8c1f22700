#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VX_XMLNode.generated.h"

namespace tinyxml2
{
class XMLElement;
class XMLNode;
} // namespace tinyxml2

class UVX_XMLDocument;
class UVX_XMLElement;

/**
 * A node of a loaded XML document, as Blueprint graphs see it: the common base of documents and elements. Each lookup
 * answers a new element wrapper (or null), so graphs never share or hold on to the library's nodes directly.
 */
UCLASS()
class VORNLEXLIB_API UVX_XMLNode : public UObject
{
    GENERATED_BODY()

public:
    /** The library node this wrapper stands for; not owned, null for a wrapper without content. */
    tinyxml2::XMLNode* Node = nullptr;

    /** The first child element named ElementName (any child element when empty), or null. */
    UFUNCTION(BlueprintCallable)
    virtual UVX_XMLElement* GetFirstChild(FString ElementName);

    /** The last child element named ElementName (any child element when empty), or null. */
    UFUNCTION(BlueprintCallable)
    virtual UVX_XMLElement* GetLastChild(FString ElementName);

    /** The closest earlier sibling element named ElementName (any sibling element when empty), or null. */
    UFUNCTION(BlueprintCallable)
    virtual UVX_XMLElement* GetPreviousSibling(FString ElementName);

    /** The closest later sibling element named ElementName (any sibling element when empty), or null. */
    UFUNCTION(BlueprintCallable)
    virtual UVX_XMLElement* GetNextSibling(FString ElementName);

protected:
    /** Node while the content it belongs to is still loaded; null for a wrapper without a node or a stale one. */
    virtual tinyxml2::XMLNode* GetLiveNode();

    /** The document whose content this wrapper reads; element wrappers made from this one belong to it too. */
    virtual UVX_XMLDocument* GetOwningDocument();

private:
    /** A new element wrapper for Found belonging to this wrapper's document, or null when Found is null. */
    UVX_XMLElement* WrapElement(tinyxml2::XMLElement* Found);
};
