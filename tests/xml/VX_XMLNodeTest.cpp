/*
 * Tests moving between the elements of a parsed XML document: to the first or last child and to
 * the previous or next sibling, with an empty name meaning any element. Most tests parse a text
 * into the fixture's document, take wrappers from it and compare the attribute n of the element a
 * lookup reaches, so a failure shows where it went instead. Some calls go through member pointers
 * or directly, others through the reflected function object, and both ways have to lead to the
 * same method. MustParse has to run before Root, which reads the parsed tree.
 */
#include "VX_XMLNode.h"

#include "ReflectionCall.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "VX_XMLDocument.h"
#include "VX_XMLElement.h"
#include "XmlOverrideNode.h"
#include "XmlTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using FLookup = UVX_XMLElement* (UVX_XMLNode::*)(FString);

/** Parameter block of the four lookups, as their functions lay it out. */
struct FLookupParms
{
    // Order and types follow the function's generated parameter block: the parameters as declared,
    // then the result.
    FString ElementName;
    UVX_XMLElement* ReturnValue = nullptr;
};

/** Runs the node class's lookup Function on Target through its function object, as native engine code calls it. */
UVX_XMLElement* CallLookup(UVX_XMLNode* Target, const TCHAR* Function, const TCHAR* ElementName)
{
    FLookupParms Parms{FString(ElementName)};
    CallReflected(UVX_XMLNode::StaticClass(), Function, Parms, Target);
    return Parms.ReturnValue;
}

class VX_XMLNodeTest : public FXmlTestBase
{
protected:
    /** The value of attribute n of Element, or "none" for no element. */
    static std::string Tag(UVX_XMLElement* Element)
    {
        if (!Element)
        {
            return "none";
        }
        // An element that lacks the attribute gives "?", so it cannot pass for a missing element,
        // which gives "none".
        const FString* const Value = Element->Attributes.Find(FString(TEXT("n")));
        return Value ? Utf8(*Value) : "?";
    }

    /** The root element of the fixture's document. */
    UVX_XMLElement* Root() const { return Doc()->GetFirstChild(FString()); }

    // Tries an empty name and a real one, because a missing node has to be handled both when any
    // element will do and when names are compared.
    static void ExpectNoNavigation(UVX_XMLNode* Node)
    {
        for (const FLookup Lookup : {&UVX_XMLNode::GetFirstChild, &UVX_XMLNode::GetLastChild,
                                     &UVX_XMLNode::GetPreviousSibling, &UVX_XMLNode::GetNextSibling})
        {
            EXPECT_EQ((Node->*Lookup)(FString()), nullptr);
            EXPECT_EQ((Node->*Lookup)(FString(TEXT("a"))), nullptr);
        }
    }
};
} // namespace

TEST_F(VX_XMLNodeTest, NavigationVisitsElementsOnlySkippingDeclarationCommentsAndText)
{
    // Of the nodes inside root only a, b and c are elements. The `<x/>` in the CDATA section is
    // text and must not turn up as a child.
    MustParse("<?xml version=\"1.0\"?><!-- head --><root n=\"r\">text<!-- c --><a n=\"1\"/>more<b n=\"2\"/>"
              "<![CDATA[<x/>]]><c n=\"3\"/>tail</root><!-- end -->");
    UVX_XMLElement* const RootElement = Root();
    // An ASSERT that fails inside MustParse leaves only that helper, so this check is what ends
    // the test before a null root is used.
    ASSERT_NE(RootElement, nullptr);
    // The document's last node is the trailing comment, yet its last child element is still the
    // root.
    EXPECT_EQ(Tag(Doc()->GetLastChild(FString())), "r");
    EXPECT_EQ(Tag(RootElement->GetNextSibling(FString())), "none");
    EXPECT_EQ(Tag(RootElement->GetPreviousSibling(FString())), "none");

    EXPECT_EQ(ChildNames(RootElement), "a,b,c");
    UVX_XMLElement* const B = RootElement->GetFirstChild(FString(TEXT("b")));
    // The direct neighbours of b are the text "more" and the CDATA section, so both sibling
    // lookups have to step over a node to reach a and c.
    EXPECT_EQ(Tag(B->GetPreviousSibling(FString())), "1");
    EXPECT_EQ(Tag(B->GetNextSibling(FString())), "3");
    EXPECT_EQ(Tag(RootElement->GetLastChild(FString())), "3");
    EXPECT_EQ(Tag(RootElement->GetLastChild(FString())->GetNextSibling(FString())), "none");
    EXPECT_EQ(Tag(RootElement->GetFirstChild(FString())->GetPreviousSibling(FString())), "none");
    EXPECT_EQ(Tag(B->GetFirstChild(FString())), "none");
}

TEST_F(VX_XMLNodeTest, LookupByNameMatchesTheWholeNameExactly)
{
    // The non-ASCII names are spelled as UTF-8 bytes here and as TEXT literals in the cases, so a
    // match also covers the conversion. A hex escape takes in every hex digit that follows it;
    // these end where they should because m, u and the space are not hex digits.
    MustParse("<root><Item n=\"1\"/><items n=\"2\"/><item n=\"3\"/><ns:item n=\"4\"/><item n=\"5\"/>"
              "<\xC3\xBCml\xC3\xA4ut n=\"6\"/><\xE5\x90\x8D n=\"7\"/><last n=\"8\"/></root>");
    // Where a lookup starts: at the root element, at its first child (Item, n is 1) or at its last
    // child (last, n is 8).
    enum class EFrom
    {
        Root,
        First,
        Last
    };
    struct FNameCase
    {
        EFrom From;
        FLookup Lookup;
        // An FString rather than a character pointer, since one case holds "item", a zero and "x"
        // in six characters; a pointer would end at the zero and wrongly match item.
        FString Name;
        const char* Expected;
    };
    // From the root, "item" passes over Item (1) and items (2) and gives 3 as the first child and
    // 5 as the last. A sibling lookup does not count its own start: from the first child, "Item"
    // finds nothing although the start itself has that name.
    const FNameCase Cases[] = {
        {EFrom::Root, &UVX_XMLNode::GetFirstChild, TEXT("item"), "3"},
        {EFrom::Root, &UVX_XMLNode::GetFirstChild, TEXT("Item"), "1"},
        {EFrom::Root, &UVX_XMLNode::GetFirstChild, TEXT("ITEM"), "none"},
        {EFrom::Root, &UVX_XMLNode::GetFirstChild, TEXT("items"), "2"},
        {EFrom::Root, &UVX_XMLNode::GetFirstChild, TEXT("it"), "none"},
        {EFrom::Root, &UVX_XMLNode::GetFirstChild, TEXT("ns:item"), "4"},
        {EFrom::Root, &UVX_XMLNode::GetFirstChild, TEXT("ns"), "none"},
        {EFrom::Root, &UVX_XMLNode::GetFirstChild, TEXT("item "), "none"},
        {EFrom::Root, &UVX_XMLNode::GetFirstChild, FString(6, TEXT("item\0x")), "none"},
        {EFrom::Root, &UVX_XMLNode::GetFirstChild, TEXT("\u00FCml\u00E4ut"), "6"},
        {EFrom::Root, &UVX_XMLNode::GetFirstChild, TEXT("\u00DCML\u00C4UT"), "none"},
        {EFrom::Root, &UVX_XMLNode::GetFirstChild, TEXT("\u540D"), "7"},
        {EFrom::Root, &UVX_XMLNode::GetLastChild, TEXT("item"), "5"},
        {EFrom::Root, &UVX_XMLNode::GetLastChild, TEXT("Item"), "1"},
        {EFrom::Root, &UVX_XMLNode::GetLastChild, TEXT("missing"), "none"},
        {EFrom::First, &UVX_XMLNode::GetNextSibling, TEXT("item"), "3"},
        {EFrom::First, &UVX_XMLNode::GetNextSibling, TEXT("Item"), "none"},
        {EFrom::First, &UVX_XMLNode::GetNextSibling, TEXT("ns:item"), "4"},
        {EFrom::Last, &UVX_XMLNode::GetPreviousSibling, TEXT("item"), "5"},
        {EFrom::Last, &UVX_XMLNode::GetPreviousSibling, TEXT("Item"), "1"},
        {EFrom::Last, &UVX_XMLNode::GetPreviousSibling, TEXT("items"), "2"},
        {EFrom::Last, &UVX_XMLNode::GetPreviousSibling, TEXT("last"), "none"},
    };
    UVX_XMLElement* const RootElement = Root();
    ASSERT_NE(RootElement, nullptr);
    for (const FNameCase& Case : Cases)
    {
        SCOPED_TRACE(Utf8(Case.Name));
        UVX_XMLNode* const From = Case.From == EFrom::Root    ? static_cast<UVX_XMLNode*>(RootElement)
                                  : Case.From == EFrom::First ? RootElement->GetFirstChild(FString())
                                                              : RootElement->GetLastChild(FString());
        UVX_XMLElement* const Found = (From->*Case.Lookup)(Case.Name);
        EXPECT_EQ(Tag(Found), Case.Expected);
        if (Found)
        {
            EXPECT_EQ(Utf8(Found->GetName()), Utf8(Case.Name)) << "names come back as written";
        }
    }
}

TEST_F(VX_XMLNodeTest, EveryLookupMakesANewWrapperWithEqualContents)
{
    MustParse("<root><a n=\"1\" k=\"v\"><c/></a></root>");
    UVX_XMLElement* const First = Root()->GetFirstChild(FString(TEXT("a")));
    UVX_XMLElement* const Second = Root()->GetFirstChild(FString(TEXT("a")));
    ASSERT_NE(First, nullptr);
    ASSERT_NE(Second, nullptr);
    EXPECT_NE(First, Second);
    // Two wrapper objects, but both point at the one element in the parsed document.
    EXPECT_EQ(First->Element, Second->Element);
    EXPECT_EQ(First->Node, First->Element);
    // The outer is the transient package, so a wrapper is not a subobject of the document it came
    // from.
    EXPECT_EQ(First->GetOuter(), GetTransientPackage());
    EXPECT_EQ(Utf8(First->GetName()), Utf8(Second->GetName()));
    EXPECT_EQ(Utf8(First->GetInnerText()), Utf8(Second->GetInnerText()));
    EXPECT_TRUE(First->Attributes == Second->Attributes);
    // Two empty maps would also compare equal; counting n and k rules that out.
    EXPECT_EQ(First->Attributes.Num(), 2);
}

TEST_F(VX_XMLNodeTest, WrappersWithoutANodeAnswerNullAndEmptyText)
{
    // Made directly and not by a lookup, so nothing has given these wrappers a parsed node.
    UVX_XMLNode* const PlainNode = NewObject<UVX_XMLNode>(GetTransientPackage());
    UVX_XMLElement* const PlainElement = NewObject<UVX_XMLElement>(GetTransientPackage());
    ExpectNoNavigation(PlainNode);
    ExpectNoNavigation(PlainElement);
    EXPECT_EQ(Utf8(PlainElement->GetName()), "");
    EXPECT_EQ(Utf8(PlainElement->GetInnerText()), "");
}

TEST_F(VX_XMLNodeTest, ClassDefaultObjectsAnswerNullAndEmptyText)
{
    for (UClass* const Class :
         {UVX_XMLNode::StaticClass(), UVX_XMLElement::StaticClass(), UVX_XMLDocument::StaticClass()})
    {
        SCOPED_TRACE(Utf8(Class->GetName()));
        UVX_XMLNode* const Default = Cast<UVX_XMLNode>(Class->GetDefaultObject());
        ASSERT_NE(Default, nullptr);
        ExpectNoNavigation(Default);
    }
    UVX_XMLElement* const ElementDefault = Cast<UVX_XMLElement>(UVX_XMLElement::StaticClass()->GetDefaultObject());
    EXPECT_EQ(Utf8(ElementDefault->GetName()), "");
    EXPECT_EQ(Utf8(ElementDefault->GetInnerText()), "");
    UVX_XMLDocument* const DocumentDefault = Cast<UVX_XMLDocument>(UVX_XMLDocument::StaticClass()->GetDefaultObject());
    // A document's Node points at its own Document member, so its lookups start from a real
    // document with nothing in it instead of from null.
    EXPECT_EQ(DocumentDefault->Node, &DocumentDefault->Document);
    EXPECT_EQ(DocumentDefault->GetLastXMLError().GetValue(), VXXML_SUCCESS);
    // One entry per error code, so a code added to the enum without its map entry fails here.
    EXPECT_EQ(DocumentDefault->ErrorCodeMap.Num(), static_cast<int32>(VXXML_ERROR_COUNT));
}

TEST_F(VX_XMLNodeTest, LookupsThroughTheirFunctionsOnDocumentAndElement)
{
    MustParse("<root><a/><b/><c/></root>");
    UVX_XMLElement* const RootElement = Root();
    ASSERT_NE(RootElement, nullptr);
    UVX_XMLElement* const B = RootElement->GetFirstChild(FString(TEXT("b")));
    struct FCallCase
    {
        UVX_XMLNode* Target;
        const TCHAR* Function;
        const TCHAR* Name;
        // Empty when no element is expected, which is unambiguous because an element in this
        // document has a name. The document's lookup of "a" is such a case: a is a grandchild, and
        // lookups see direct children only.
        const char* Expected;
    };
    const FCallCase Cases[] = {
        {Doc(), TEXT("GetFirstChild"), TEXT(""), "root"},    {Doc(), TEXT("GetLastChild"), TEXT("root"), "root"},
        {Doc(), TEXT("GetFirstChild"), TEXT("a"), ""},       {RootElement, TEXT("GetFirstChild"), TEXT(""), "a"},
        {RootElement, TEXT("GetLastChild"), TEXT("b"), "b"}, {B, TEXT("GetPreviousSibling"), TEXT(""), "a"},
        {B, TEXT("GetNextSibling"), TEXT("c"), "c"},         {B, TEXT("GetNextSibling"), TEXT("a"), ""},
    };
    for (const FCallCase& Case : Cases)
    {
        SCOPED_TRACE(Utf8(FString(Case.Function)) + "(" + Utf8(FString(Case.Name)) + ")");
        UVX_XMLElement* const Found = CallLookup(Case.Target, Case.Function, Case.Name);
        EXPECT_EQ(Found ? Utf8(Found->GetName()) : "", Case.Expected);
    }
}

TEST_F(VX_XMLNodeTest, LookupFunctionReachesCppOverrideOfSubclass)
{
    UXmlOverrideNode* const Overriding = NewObject<UXmlOverrideNode>(GetTransientPackage());
    // The function object belongs to UVX_XMLNode, so the override is reached only if the thunk
    // behind it makes a virtual call on the target.
    UVX_XMLElement* const Answer = CallLookup(Overriding, TEXT("GetFirstChild"), TEXT("Wanted"));
    ASSERT_NE(Answer, nullptr);
    // The override alone adds this entry, so finding it proves which method ran and that the name
    // arrived intact.
    const FString* const Asked = Answer->Attributes.Find(FString(TEXT("Asked")));
    ASSERT_NE(Asked, nullptr);
    EXPECT_EQ(Utf8(*Asked), "Wanted");

    // The lookups it does not override keep the base behaviour: no node, no element.
    EXPECT_EQ(CallLookup(Overriding, TEXT("GetLastChild"), TEXT("Wanted")), nullptr);
}
