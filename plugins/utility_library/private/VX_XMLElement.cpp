#include "VX_XMLElement.h"

#include "UObject/GCObject.h"
#include "VX_XMLDocument.h"

#include <tinyxml2.h>

FString UVX_XMLElement::GetName()
{
    const tinyxml2::XMLElement* const Live = GetLiveElement();
    return Live ? FString(Live->Name()) : FString();
}

FString UVX_XMLElement::GetInnerText()
{
    const tinyxml2::XMLElement* const Live = GetLiveElement();
    if (!Live)
    {
        return FString();
    }
    tinyxml2::XMLPrinter Printer(nullptr, /*compact*/ false, /*depth*/ 0);
    for (const tinyxml2::XMLNode* Child = Live->FirstChild(); Child; Child = Child->NextSibling())
    {
        Child->Accept(&Printer);
    }
    return FString(Printer.CStr());
}

void UVX_XMLElement::PopulateFromElement(tinyxml2::XMLElement* InElement)
{
    Element = InElement;
    Node = InElement;
    if (!InElement)
    {
        return;
    }
    for (const tinyxml2::XMLAttribute* Attribute = InElement->FirstAttribute(); Attribute;
         Attribute = Attribute->Next())
    {
        Attributes.Add(FString(Attribute->Name()), FString(Attribute->Value()));
    }
}

void UVX_XMLElement::BindToDocument(UVX_XMLDocument* InDocument)
{
    OwningDocument = InDocument;
    DocumentGeneration = InDocument ? InDocument->GetContentGeneration() : 0;
}

void UVX_XMLElement::AddReferencedObjects(FReferenceCollector& Collector)
{
    Super::AddReferencedObjects(Collector);
    Collector.AddReferencedObject(OwningDocument);
}

tinyxml2::XMLNode* UVX_XMLElement::GetLiveNode()
{
    return IsStale() ? nullptr : Node;
}

UVX_XMLDocument* UVX_XMLElement::GetOwningDocument()
{
    return OwningDocument;
}

tinyxml2::XMLElement* UVX_XMLElement::GetLiveElement()
{
    return IsStale() ? nullptr : Element;
}

bool UVX_XMLElement::IsStale() const
{
    return OwningDocument && OwningDocument->GetContentGeneration() != DocumentGeneration;
}
