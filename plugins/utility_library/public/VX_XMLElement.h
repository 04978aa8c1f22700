#pragma once

#include "CoreMinimal.h"
#include "VX_XMLNode.h"
#include "VX_XMLElement.generated.h"

class FReferenceCollector;

/**
 * An element of a loaded XML document. Its attributes are copied when the wrapper is made, so they stay readable after
 * the document loads other content; everything else answers as a wrapper without a node from then on.
 */
UCLASS()
class VORNLEXLIB_API UVX_XMLElement : public UVX_XMLNode
{
    GENERATED_BODY()

public:
    /** The element's attributes in document order, entities resolved; names that differ only in ASCII case share one
     * entry. */
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    TMap<FString, FString> Attributes;

    /** The library element this wrapper stands for; not owned, null for a wrapper without content. */
    tinyxml2::XMLElement* Element = nullptr;

    /** The element's name exactly as written, or "" for a wrapper without content. */
    UFUNCTION(BlueprintPure)
    FString GetName();

    /**
     * The element's content as XML text, each child printed in order the way the library prints a document (children of
     * children indented by four spaces per level, entities escaped); "" for an empty element or a wrapper without
     * content.
     */
    UFUNCTION(BlueprintPure)
    FString GetInnerText();

    /** Makes this wrapper stand for InElement and adds its attributes, in document order, to Attributes. */
    void PopulateFromElement(tinyxml2::XMLElement* InElement);

    /**
     * Makes this wrapper read InDocument's current content: it keeps InDocument alive and turns stale once the document
     * loads or parses other content. Navigation binds the wrappers it makes; call it before PopulateFromElement.
     */
    void BindToDocument(UVX_XMLDocument* InDocument);

    /** Reports the owning document, so it outlives every element wrapper made from its content. */
    virtual void AddReferencedObjects(FReferenceCollector& Collector) override;

protected:
    virtual tinyxml2::XMLNode* GetLiveNode() override;
    virtual UVX_XMLDocument* GetOwningDocument() override;

private:
    /** Element while the content it belongs to is still loaded, else null. */
    tinyxml2::XMLElement* GetLiveElement();

    /** True once the document has replaced the content this wrapper was made from. */
    bool IsStale() const;

    /** Held outside the reflected properties so the Blueprint surface stays as it is; reported to the collector
     * instead. */
    UVX_XMLDocument* OwningDocument = nullptr;

    /** The document's content generation when this wrapper was bound. */
    uint64 DocumentGeneration = 0;
};
