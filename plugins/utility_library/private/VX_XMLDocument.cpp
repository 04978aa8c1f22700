#include "VX_XMLDocument.h"

#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <string>

namespace
{
constexpr bool SameCode(VXXMLError Ours, tinyxml2::XMLError Library)
{
    return static_cast<int>(Ours) == static_cast<int>(Library);
}
} // namespace

// The reflected enum mirrors the library's codes one for one.
static_assert(SameCode(VXXML_SUCCESS, tinyxml2::XML_SUCCESS));
static_assert(SameCode(VXXML_NO_ATTRIBUTE, tinyxml2::XML_NO_ATTRIBUTE));
static_assert(SameCode(VXXML_WRONG_ATTRIBUTE_TYPE, tinyxml2::XML_WRONG_ATTRIBUTE_TYPE));
static_assert(SameCode(VXXML_ERROR_FILE_NOT_FOUND, tinyxml2::XML_ERROR_FILE_NOT_FOUND));
static_assert(SameCode(VXXML_ERROR_FILE_COULD_NOT_BE_OPENED, tinyxml2::XML_ERROR_FILE_COULD_NOT_BE_OPENED));
static_assert(SameCode(VXXML_ERROR_FILE_READ_ERROR, tinyxml2::XML_ERROR_FILE_READ_ERROR));
static_assert(SameCode(VXXML_ERROR_PARSING_ELEMENT, tinyxml2::XML_ERROR_PARSING_ELEMENT));
static_assert(SameCode(VXXML_ERROR_PARSING_ATTRIBUTE, tinyxml2::XML_ERROR_PARSING_ATTRIBUTE));
static_assert(SameCode(VXXML_ERROR_PARSING_TEXT, tinyxml2::XML_ERROR_PARSING_TEXT));
static_assert(SameCode(VXXML_ERROR_PARSING_CDATA, tinyxml2::XML_ERROR_PARSING_CDATA));
static_assert(SameCode(VXXML_ERROR_PARSING_COMMENT, tinyxml2::XML_ERROR_PARSING_COMMENT));
static_assert(SameCode(VXXML_ERROR_PARSING_DECLARATION, tinyxml2::XML_ERROR_PARSING_DECLARATION));
static_assert(SameCode(VXXML_ERROR_PARSING_UNKNOWN, tinyxml2::XML_ERROR_PARSING_UNKNOWN));
static_assert(SameCode(VXXML_ERROR_EMPTY_DOCUMENT, tinyxml2::XML_ERROR_EMPTY_DOCUMENT));
static_assert(SameCode(VXXML_ERROR_MISMATCHED_ELEMENT, tinyxml2::XML_ERROR_MISMATCHED_ELEMENT));
static_assert(SameCode(VXXML_ERROR_PARSING, tinyxml2::XML_ERROR_PARSING));
static_assert(SameCode(VXXML_CAN_NOT_CONVERT_TEXT, tinyxml2::XML_CAN_NOT_CONVERT_TEXT));
static_assert(SameCode(VXXML_NO_TEXT_NODE, tinyxml2::XML_NO_TEXT_NODE));
static_assert(SameCode(VXXML_ELEMENT_DEPTH_EXCEEDED, tinyxml2::XML_ELEMENT_DEPTH_EXCEEDED));
static_assert(SameCode(VXXML_ERROR_COUNT, tinyxml2::XML_ERROR_COUNT));

UVX_XMLDocument::UVX_XMLDocument() : LastError(VXXML_SUCCESS)
{
    for (int32 Code = VXXML_SUCCESS; Code < VXXML_ERROR_COUNT; ++Code)
    {
        ErrorCodeMap.Add(Code, Code);
    }
    Node = &Document;
}

UVX_XMLDocument* UVX_XMLDocument::CreateXMLDocument()
{
    return NewObject<UVX_XMLDocument>(GetTransientPackage());
}

bool UVX_XMLDocument::LoadXML(FString Path)
{
    // The library frees every node before it reads: wrappers made until now must stop reading them.
    ++ContentGeneration;
    const std::string FileName = StringToUTF8(Path);
    const int32 Code = Document.LoadFile(FileName.c_str());
    SetLastErrorFromCode(Code);
    return Code == tinyxml2::XML_SUCCESS;
}

bool UVX_XMLDocument::Parse(const FString XMLContent)
{
    if (XMLContent.IsEmpty())
    {
        SetLastErrorFromCode(tinyxml2::XML_ERROR_PARSING_TEXT);
        return false;
    }
    ++ContentGeneration;
    const FTCHARToUTF8 Utf8(*XMLContent, XMLContent.Len());
    const int32 Code = Document.Parse(Utf8.Get());
    SetLastErrorFromCode(Code);
    return Code == tinyxml2::XML_SUCCESS;
}

TEnumAsByte<VXXMLError> UVX_XMLDocument::GetLastXMLError()
{
    return TEnumAsByte<VXXMLError>(static_cast<VXXMLError>(LastError));
}

void UVX_XMLDocument::SetLastErrorFromCode(int32 Code)
{
    if (const int32* const Mapped = ErrorCodeMap.Find(Code))
    {
        LastError = *Mapped;
    }
}

UVX_XMLDocument* UVX_XMLDocument::GetOwningDocument()
{
    return this;
}
