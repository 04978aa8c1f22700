#pragma once

#include "CoreMinimal.h"
#include "UObject/EnumAsByte.h"
#include "VX_XMLNode.h"

#include <tinyxml2.h>

#include "VX_XMLDocument.generated.h"

/** Outcome of the last load or parse of a document; the values are the XML library's own error codes. */
UENUM()
enum VXXMLError
{
    VXXML_SUCCESS = 0,
    VXXML_NO_ATTRIBUTE = 1,
    VXXML_WRONG_ATTRIBUTE_TYPE = 2,
    VXXML_ERROR_FILE_NOT_FOUND = 3,
    VXXML_ERROR_FILE_COULD_NOT_BE_OPENED = 4,
    VXXML_ERROR_FILE_READ_ERROR = 5,
    VXXML_ERROR_PARSING_ELEMENT = 6,
    VXXML_ERROR_PARSING_ATTRIBUTE = 7,
    VXXML_ERROR_PARSING_TEXT = 8,
    VXXML_ERROR_PARSING_CDATA = 9,
    VXXML_ERROR_PARSING_COMMENT = 10,
    VXXML_ERROR_PARSING_DECLARATION = 11,
    VXXML_ERROR_PARSING_UNKNOWN = 12,
    VXXML_ERROR_EMPTY_DOCUMENT = 13,
    VXXML_ERROR_MISMATCHED_ELEMENT = 14,
    VXXML_ERROR_PARSING = 15,
    VXXML_CAN_NOT_CONVERT_TEXT = 16,
    VXXML_NO_TEXT_NODE = 17,
    VXXML_ELEMENT_DEPTH_EXCEEDED = 18,
    VXXML_ERROR_COUNT = 19
};

/**
 * An XML document that Blueprint graphs load from a file or parse from text. Element wrappers made from it keep it
 * alive; loading or parsing other content makes them stale (they then answer as wrappers without a node).
 */
UCLASS()
class VORNLEXLIB_API UVX_XMLDocument : public UVX_XMLNode
{
    GENERATED_BODY()

public:
    /** An empty document that has seen no error yet and maps every library code to the error of the same value. */
    UVX_XMLDocument();

    /** Library error code → the VXXMLError stored for it; codes without an entry leave the last error as it is. */
    TMap<int32, int32> ErrorCodeMap;

    /** The VXXMLError of the last load or parse. */
    int32 LastError;

    /** The parsed content, with the library's defaults: entities processed, white space preserved. */
    tinyxml2::XMLDocument Document;

    /** A new empty document in the transient package. */
    UFUNCTION(BlueprintCallable)
    static UVX_XMLDocument* CreateXMLDocument();

    /**
     * Replaces the content with the file at Path, named to the file system in UTF-8 (a relative path resolves against
     * the process's current directory). True on success; on a parse error the top-level nodes completed before it are
     * kept.
     */
    UFUNCTION(BlueprintCallable)
    bool LoadXML(FString Path);

    /**
     * Replaces the content with XMLContent. True on success; a failed parse leaves the document empty. Empty text fails
     * with VXXML_ERROR_PARSING_TEXT and keeps the current content.
     */
    UFUNCTION(BlueprintCallable)
    bool Parse(const FString XMLContent);

    /** The outcome of the last load or parse (VXXML_SUCCESS before the first). */
    UFUNCTION(BlueprintCallable)
    TEnumAsByte<VXXMLError> GetLastXMLError();

    /** Stores the error mapped to the library code Code; a code without a mapping leaves the last error unchanged. */
    void SetLastErrorFromCode(int32 Code);

    /** Counts content replacements; element wrappers made under another count are stale. */
    uint64 GetContentGeneration() const { return ContentGeneration; }

protected:
    virtual UVX_XMLDocument* GetOwningDocument() override;

private:
    uint64 ContentGeneration = 0;
};
