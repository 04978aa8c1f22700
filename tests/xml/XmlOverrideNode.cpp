/*
 * Answers a first-child lookup without any parsed document, so a test can tell the override ran.
 */
#include "XmlOverrideNode.h"

#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "VX_XMLElement.h"

UVX_XMLElement* UXmlOverrideNode::GetFirstChild(FString ElementName)
{
    UVX_XMLElement* const Answer = NewObject<UVX_XMLElement>(GetTransientPackage());
    Answer->Attributes.Add(FString(TEXT("Asked")), ElementName);
    return Answer;
}
