#include "VX_XMLElement.h"

#include "UObject/WeakObjectPtr.h"
#include "VX_XMLDocument.h"
#include "XmlTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
class VX_XMLElementTest : public FXmlTestBase
{
protected:
    /** The element reached from the document's root by following child names (empty: the root itself). */
    UVX_XMLElement* Find(const std::vector<const char*>& Path) const
    {
        UVX_XMLElement* Current = Doc()->GetFirstChild(FString());
        for (const char* Name : Path)
        {
            Current = Current ? Current->GetFirstChild(FString(Name)) : nullptr;
        }
        return Current;
    }

    static std::vector<std::pair<std::string, std::string>> AttributeList(const UVX_XMLElement* Element)
    {
        std::vector<std::pair<std::string, std::string>> List;
        for (const TPair<FString, FString>& Attribute : Element->Attributes)
        {
            List.emplace_back(Utf8(Attribute.Key), Utf8(Attribute.Value));
        }
        return List;
    }

    /** Checks that Element answers as a wrapper without a node while its attributes stay readable. */
    static void ExpectStale(UVX_XMLElement* Element, const char* KeptAttribute)
    {
        EXPECT_EQ(Element->GetFirstChild(FString()), nullptr);
        EXPECT_EQ(Element->GetLastChild(FString()), nullptr);
        EXPECT_EQ(Element->GetPreviousSibling(FString()), nullptr);
        EXPECT_EQ(Element->GetNextSibling(FString()), nullptr);
        EXPECT_EQ(Utf8(Element->GetName()), "");
        EXPECT_EQ(Utf8(Element->GetInnerText()), "");
        const FString* const Kept = Element->Attributes.Find(FString(TEXT("k")));
        ASSERT_NE(Kept, nullptr);
        EXPECT_EQ(Utf8(*Kept), KeptAttribute);
    }
};
} // namespace

TEST_F(VX_XMLElementTest, AttributesKeepDocumentOrderWithEntitiesResolved)
{
    MustParse("<e z=\"1\" a=\"x &amp; y\" m=\"&lt;&#65;&#x42;&gt;\" q='\"quoted\"' ID=\"first\" b=\"\" id=\"second\" "
              "\xC3\xA9=\"\xC3\xBC\xE2\x82\xAC\"/>");
    UVX_XMLElement* const Element = Find({});
    ASSERT_NE(Element, nullptr);
    const std::vector<std::pair<std::string, std::string>> Expected = {
        {"z", "1"},       {"a", "x & y"},
        {"m", "<AB>"},    {"q", "\"quoted\""},
        {"id", "second"}, // ID then id: one entry, at ID's position, with the later name and value
        {"b", ""},        {"\xC3\xA9", "\xC3\xBC\xE2\x82\xAC"},
    };
    EXPECT_EQ(AttributeList(Element), Expected);
    EXPECT_EQ(AttributeList(Find({})), Expected) << "a second wrapper reads the same";
}

TEST_F(VX_XMLElementTest, InnerTextPrintsChildrenAsTheLibraryLaysThemOut)
{
    struct FTextCase
    {
        const char* Xml;
        std::vector<const char*> Path;
        const char* Expected;
    };
    const FTextCase Cases[] = {
        {"<config><item><name>A &amp; B</name></item><item/></config>",
         {},
         "<item>\n    <name>A &amp; B</name>\n</item>\n\n<item/>\n"},
        {"<config><item><name>A &amp; B</name></item><item/></config>", {"item", "name"}, "A &amp; B"},
        {"<config><x><y/></x><item/></config>", {"item"}, ""},
        {"<a><b><c>t</c></b></a>", {}, "<b>\n    <c>t</c>\n</b>\n"},
        {"<a><b><c/><d/></b></a>", {}, "<b>\n    <c/>\n    <d/>\n</b>\n"},
        {"<a><b x=\"1 &amp; 2\"/></a>", {}, "<b x=\"1 &amp; 2\"/>\n"},
        {"<a>&lt;tag&gt; &quot;q&quot;</a>", {}, "&lt;tag&gt; \"q\""},
        {"<a>x<b/>y</a>", {}, "x<b/>\ny"},
        {"<a><!--c--><b>t</b></a>", {}, "<!--c-->\n<b>t</b>\n"},
        {"<a><![CDATA[<raw>]]></a>", {}, "<![CDATA[<raw>]]>"},
        {"<a>\xE2\x82\xAC \xF0\x9F\x98\x80</a>", {}, "\xE2\x82\xAC \xF0\x9F\x98\x80"},
    };
    for (const FTextCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Xml);
        MustParse(Case.Xml);
        UVX_XMLElement* const Element = Find(Case.Path);
        ASSERT_NE(Element, nullptr);
        EXPECT_EQ(Utf8(Element->GetInnerText()), Case.Expected);
    }
}

TEST_F(VX_XMLElementTest, WrappersOfReplacedContentTurnStaleAndKeepTheirAttributes)
{
    const FString OtherFile = WriteFile("other.xml", "<other><o/></other>");
    struct FReplaceCase
    {
        const char* Label;
        std::function<void(UVX_XMLDocument*)> Replace;
        const char* NewRoot;
    };
    const FReplaceCase Cases[] = {
        {"load of another file", [&](UVX_XMLDocument* D) { D->LoadXML(OtherFile); }, "other"},
        {"load of a missing file", [&](UVX_XMLDocument* D) { D->LoadXML(PathOf("missing.xml")); }, ""},
        {"parse of other text", [](UVX_XMLDocument* D) { D->Parse(FString(TEXT("<parsed/>"))); }, "parsed"},
        {"failed parse", [](UVX_XMLDocument* D) { D->Parse(FString(TEXT("<broken>"))); }, ""},
        {"parse of the same text",
         [](UVX_XMLDocument* D) { D->Parse(FString(TEXT("<root k=\"r\"><child k=\"c\"/></root>"))); }, "root"},
    };
    for (const FReplaceCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        MustParse("<root k=\"r\"><child k=\"c\"/></root>");
        TStrongObjectPtr<UVX_XMLElement> Root(Find({}));
        TStrongObjectPtr<UVX_XMLElement> Child(Find({"child"}));
        ASSERT_TRUE(Root.IsValid() && Child.IsValid());
        CollectGarbage();
        ASSERT_EQ(Utf8(Child->GetName()), "child");

        Case.Replace(Doc());
        CollectGarbage();
        ExpectStale(Root.Get(), "r");
        ExpectStale(Child.Get(), "c");
        EXPECT_EQ(ChildNames(Doc()), Case.NewRoot) << "the document's own navigation reads the new content";
    }
}

TEST_F(VX_XMLElementTest, ElementKeepsItsDocumentAliveUntilItIsCollected)
{
    UVX_XMLDocument* Loose = UVX_XMLDocument::CreateXMLDocument();
    ASSERT_TRUE(Loose->Parse(FString(TEXT("<root><child>text</child></root>"))));
    TStrongObjectPtr<UVX_XMLElement> Root(Loose->GetFirstChild(FString()));
    const TWeakObjectPtr<UVX_XMLDocument> WeakDocument(Loose);
    const TWeakObjectPtr<UVX_XMLElement> WeakRoot(Root.Get());
    Loose = nullptr;

    CollectGarbage();
    ASSERT_TRUE(WeakDocument.IsValid());
    EXPECT_EQ(Utf8(Root->GetName()), "root");
    UVX_XMLElement* const Child = Root->GetFirstChild(FString());
    ASSERT_NE(Child, nullptr);
    EXPECT_EQ(Utf8(Child->GetInnerText()), "text");

    // A wrapper made from an element belongs to the same document: it alone keeps the document too.
    TStrongObjectPtr<UVX_XMLElement> KeptChild(Child);
    Root.Reset();
    CollectGarbage();
    EXPECT_FALSE(WeakRoot.IsValid());
    ASSERT_TRUE(WeakDocument.IsValid());
    EXPECT_EQ(Utf8(KeptChild->GetName()), "child");

    KeptChild.Reset();
    CollectGarbage();
    EXPECT_FALSE(WeakDocument.IsValid());
}

TEST_F(VX_XMLElementTest, WrappersMadeFromElementsTurnStaleWithTheirDocument)
{
    MustParse("<root><a k=\"a\"><b k=\"b\"/></a></root>");
    TStrongObjectPtr<UVX_XMLElement> Grandchild(Find({"a"})->GetFirstChild(FString(TEXT("b"))));
    ASSERT_TRUE(Grandchild.IsValid());
    CollectGarbage();
    EXPECT_EQ(Utf8(Grandchild->GetName()), "b");

    MustParse("<root><a><b/></a></root>");
    CollectGarbage();
    ExpectStale(Grandchild.Get(), "b");
}
