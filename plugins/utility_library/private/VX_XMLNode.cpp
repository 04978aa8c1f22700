#include "VX_XMLNode.h"

#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "VX_XMLDocument.h"
#include "VX_XMLElement.h"

#include <tinyxml2.h>

#include <string>

namespace
{
/**
 * The library's name filter for ElementName: null matches any element. Library names never hold a zero byte, so a name
 * with one matches nothing (Matchable is then false) instead of matching its prefix.
 */
struct FElementNameFilter
{
    explicit FElementNameFilter(const FString& ElementName)
    {
        if (ElementName.IsEmpty())
        {
            return;
        }
        bMatchable = ElementName.View().find(u'\0') == std::u16string_view::npos;
        Utf8 = StringToUTF8(ElementName);
    }

    const char* Get() const { return Utf8.empty() ? nullptr : Utf8.c_str(); }

    bool bMatchable = true;
    std::string Utf8;
};

template<typename TLookup>
tinyxml2::XMLElement* FindElement(tinyxml2::XMLNode* From, const FString& ElementName, TLookup Lookup)
{
    if (!From)
    {
        return nullptr;
    }
    const FElementNameFilter Filter(ElementName);
    return Filter.bMatchable ? Lookup(From, Filter.Get()) : nullptr;
}
} // namespace

UVX_XMLElement* UVX_XMLNode::GetFirstChild(FString ElementName)
{
    return WrapElement(FindElement(GetLiveNode(), ElementName,
                                   [](tinyxml2::XMLNode* From, const char* Name)
                                   { return From->FirstChildElement(Name); }));
}

UVX_XMLElement* UVX_XMLNode::GetLastChild(FString ElementName)
{
    return WrapElement(FindElement(GetLiveNode(), ElementName,
                                   [](tinyxml2::XMLNode* From, const char* Name)
                                   { return From->LastChildElement(Name); }));
}

UVX_XMLElement* UVX_XMLNode::GetPreviousSibling(FString ElementName)
{
    return WrapElement(FindElement(GetLiveNode(), ElementName,
                                   [](tinyxml2::XMLNode* From, const char* Name)
                                   { return From->PreviousSiblingElement(Name); }));
}

UVX_XMLElement* UVX_XMLNode::GetNextSibling(FString ElementName)
{
    return WrapElement(FindElement(GetLiveNode(), ElementName,
                                   [](tinyxml2::XMLNode* From, const char* Name)
                                   { return From->NextSiblingElement(Name); }));
}

tinyxml2::XMLNode* UVX_XMLNode::GetLiveNode()
{
    return Node;
}

UVX_XMLDocument* UVX_XMLNode::GetOwningDocument()
{
    return nullptr;
}

UVX_XMLElement* UVX_XMLNode::WrapElement(tinyxml2::XMLElement* Found)
{
    if (!Found)
    {
        return nullptr;
    }
    UVX_XMLElement* const Wrapper = NewObject<UVX_XMLElement>(GetTransientPackage());
    Wrapper->BindToDocument(GetOwningDocument());
    Wrapper->PopulateFromElement(Found);
    return Wrapper;
}
