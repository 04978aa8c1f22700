#include "VX_XMLDocument.h"

#include "UObject/Package.h"
#include "VX_XMLElement.h"
#include "XmlTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
class VX_XMLDocumentTest : public FXmlTestBase
{
protected:
    VXXMLError LastError() const { return Doc()->GetLastXMLError().GetValue(); }
};

struct FContentCase
{
    const char* Label;
    std::string Content;
    VXXMLError LoadError;
    VXXMLError ParseError;
    const char* TopLevel; // child element names after a successful load
};

const std::string Bom = "\xEF\xBB\xBF";

const std::vector<FContentCase>& ContentCases()
{
    static const std::vector<FContentCase> Cases = {
        {"well formed", "<?xml version=\"1.0\"?><root><a/></root>", VXXML_SUCCESS, VXXML_SUCCESS, "root"},
        {"byte order mark", Bom + "<root/>", VXXML_SUCCESS, VXXML_SUCCESS, "root"},
        {"nesting of fifty", NestedElements(50), VXXML_SUCCESS, VXXML_SUCCESS, "a"},
        {"empty", "", VXXML_ERROR_EMPTY_DOCUMENT, VXXML_ERROR_PARSING_TEXT, ""},
        {"white space only", " \t\r\n  \n", VXXML_ERROR_EMPTY_DOCUMENT, VXXML_ERROR_EMPTY_DOCUMENT, ""},
        {"unterminated tag", "<root", VXXML_ERROR_PARSING_ELEMENT, VXXML_ERROR_PARSING_ELEMENT, ""},
        {"unquoted attribute", "<root a=1/>", VXXML_ERROR_PARSING_ATTRIBUTE, VXXML_ERROR_PARSING_ATTRIBUTE, ""},
        {"unclosed text", "<root>text", VXXML_ERROR_PARSING_TEXT, VXXML_ERROR_PARSING_TEXT, ""},
        {"unclosed CDATA", "<root><![CDATA[x</root>", VXXML_ERROR_PARSING_CDATA, VXXML_ERROR_PARSING_CDATA, ""},
        {"unclosed comment", "<root><!-- x</root>", VXXML_ERROR_PARSING_COMMENT, VXXML_ERROR_PARSING_COMMENT, ""},
        {"unclosed declaration", "<?xml version", VXXML_ERROR_PARSING_DECLARATION, VXXML_ERROR_PARSING_DECLARATION, ""},
        {"unclosed unknown", "<!DOCTYPE", VXXML_ERROR_PARSING_UNKNOWN, VXXML_ERROR_PARSING_UNKNOWN, ""},
        {"mismatched element", "<root></Root>", VXXML_ERROR_MISMATCHED_ELEMENT, VXXML_ERROR_MISMATCHED_ELEMENT, ""},
        {"nesting deeper than 100", NestedElements(101), VXXML_ELEMENT_DEPTH_EXCEEDED, VXXML_ELEMENT_DEPTH_EXCEEDED,
         ""},
    };
    return Cases;
}
} // namespace

TEST_F(VX_XMLDocumentTest, LoadAndParseReportTheLibraryErrorForEachContent)
{
    for (const FContentCase& Case : ContentCases())
    {
        SCOPED_TRACE(Case.Label);
        const bool bLoaded = Doc()->LoadXML(WriteFile("case.xml", Case.Content));
        EXPECT_EQ(bLoaded, Case.LoadError == VXXML_SUCCESS);
        EXPECT_EQ(LastError(), Case.LoadError);
        if (bLoaded)
        {
            EXPECT_EQ(ChildNames(Doc()), Case.TopLevel);
        }

        const bool bParsed = Doc()->Parse(StringFromUTF8(Case.Content));
        EXPECT_EQ(bParsed, Case.ParseError == VXXML_SUCCESS);
        EXPECT_EQ(LastError(), Case.ParseError);
        EXPECT_EQ(ChildNames(Doc()), bParsed ? Case.TopLevel : "");
        CollectGarbage();
    }
}

TEST_F(VX_XMLDocumentTest, LoadOfPathsThatHoldNoFileFails)
{
    struct FPathCase
    {
        const char* Label;
        FString Path;
        VXXMLError Error;
    };
    const FPathCase Cases[] = {
        {"missing file", PathOf("missing.xml"), VXXML_ERROR_FILE_NOT_FOUND},
        {"empty path", FString(), VXXML_ERROR_FILE_NOT_FOUND},
        {"folder", PathOf(""), VXXML_ERROR_FILE_READ_ERROR},
    };
    for (const FPathCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        EXPECT_FALSE(Doc()->LoadXML(Case.Path));
        EXPECT_EQ(LastError(), Case.Error);
    }
}

TEST_F(VX_XMLDocumentTest, FailedLoadKeepsCompletedTopLevelNodesButFailedParseKeepsNone)
{
    struct FPartialCase
    {
        const char* Content;
        const char* AfterLoad;
    };
    const FPartialCase Cases[] = {
        {"<a/><b x='1'/><c></d>", "a,b"},
        {"<a/>trailing text", "a"},
        {"<a><b></a>", ""},
        {"<a><b/><c></a>", ""},
    };
    for (const FPartialCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Content);
        EXPECT_FALSE(Doc()->LoadXML(WriteFile("partial.xml", Case.Content)));
        EXPECT_EQ(ChildNames(Doc()), Case.AfterLoad);
        EXPECT_FALSE(Doc()->Parse(StringFromUTF8(Case.Content)));
        EXPECT_EQ(ChildNames(Doc()), "");
    }
}

TEST_F(VX_XMLDocumentTest, ParseOfEmptyTextKeepsContentAndReportsParsingText)
{
    ASSERT_TRUE(Doc()->LoadXML(WriteFile("kept.xml", "<kept><child/></kept>")));
    UVX_XMLElement* const Before = Doc()->GetFirstChild(FString());
    ASSERT_NE(Before, nullptr);

    EXPECT_FALSE(Doc()->Parse(FString()));
    EXPECT_EQ(LastError(), VXXML_ERROR_PARSING_TEXT);
    EXPECT_EQ(ChildNames(Doc()), "kept");
    // The content was not replaced, so wrappers made before still read it.
    EXPECT_EQ(Utf8(Before->GetName()), "kept");
    EXPECT_EQ(ChildNames(Before), "child");
}

TEST_F(VX_XMLDocumentTest, LoadOfMissingFileAfterLoadEmptiesNavigation)
{
    ASSERT_TRUE(Doc()->LoadXML(WriteFile("first.xml", "<first/>")));
    EXPECT_FALSE(Doc()->LoadXML(PathOf("missing.xml")));
    EXPECT_EQ(LastError(), VXXML_ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(Doc()->GetFirstChild(FString()), nullptr);
    EXPECT_EQ(Doc()->GetLastChild(FString()), nullptr);
}

TEST_F(VX_XMLDocumentTest, RelativePathResolvesAgainstCurrentDirectory)
{
    WriteFile("relative.xml", "<relative/>");
    const std::filesystem::path Previous = std::filesystem::current_path();
    std::filesystem::current_path(Folder);
    const bool bLoaded = Doc()->LoadXML(FString(TEXT("relative.xml")));
    std::filesystem::current_path(Previous);

    EXPECT_TRUE(bLoaded);
    EXPECT_EQ(ChildNames(Doc()), "relative");
}

TEST_F(VX_XMLDocumentTest, PathAndContentWithNonAsciiTextRoundTrip)
{
    const FString Path = WriteFile("d\xC3\xA9j\xC3\xA0-\xE6\x96\x87.xml", "<r\xC3\xA9sum\xC3\xA9 n=\"\xE2\x82\xAC\"/>");
    ASSERT_TRUE(Doc()->LoadXML(Path));
    EXPECT_EQ(ChildNames(Doc()), "r\xC3\xA9sum\xC3\xA9");

    ASSERT_TRUE(Doc()->Parse(FString(TEXT("<\u540D\u524D>\U0001F600</\u540D\u524D>"))));
    UVX_XMLElement* const Root = Doc()->GetFirstChild(FString());
    ASSERT_NE(Root, nullptr);
    EXPECT_EQ(Utf8(Root->GetName()), "\xE5\x90\x8D\xE5\x89\x8D");
    EXPECT_EQ(Utf8(Root->GetInnerText()), "\xF0\x9F\x98\x80");
}

TEST_F(VX_XMLDocumentTest, NewDocumentIsEmptySucceededAndMapsEveryLibraryCode)
{
    UVX_XMLDocument* const Fresh = UVX_XMLDocument::CreateXMLDocument();
    ASSERT_NE(Fresh, nullptr);
    EXPECT_NE(Fresh, Doc());
    EXPECT_EQ(Fresh->GetClass(), UVX_XMLDocument::StaticClass());
    EXPECT_EQ(Fresh->GetOuter(), GetTransientPackage());
    EXPECT_EQ(Fresh->Node, &Fresh->Document);
    EXPECT_EQ(Fresh->GetLastXMLError().GetValue(), VXXML_SUCCESS);
    EXPECT_EQ(Fresh->GetFirstChild(FString()), nullptr);

    std::vector<std::pair<int32, int32>> Entries;
    for (const TPair<int32, int32>& Entry : Fresh->ErrorCodeMap)
    {
        Entries.emplace_back(Entry.Key, Entry.Value);
    }
    std::vector<std::pair<int32, int32>> Expected;
    for (int32 Code = 0; Code < VXXML_ERROR_COUNT; ++Code)
    {
        Expected.emplace_back(Code, Code);
    }
    EXPECT_EQ(Entries, Expected);
}

TEST_F(VX_XMLDocumentTest, SetLastErrorFromCodeIgnoresCodesWithoutMapping)
{
    struct FCodeCase
    {
        int32 Code;
        int32 Expected;
    };
    const FCodeCase Cases[] = {
        {VXXML_ERROR_MISMATCHED_ELEMENT, VXXML_ERROR_MISMATCHED_ELEMENT},
        {VXXML_ERROR_COUNT, VXXML_ERROR_MISMATCHED_ELEMENT},
        {-1, VXXML_ERROR_MISMATCHED_ELEMENT},
        {256 + VXXML_SUCCESS, VXXML_ERROR_MISMATCHED_ELEMENT},
        {VXXML_ELEMENT_DEPTH_EXCEEDED, VXXML_ELEMENT_DEPTH_EXCEEDED},
        {VXXML_SUCCESS, VXXML_SUCCESS},
    };
    for (const FCodeCase& Case : Cases)
    {
        Doc()->SetLastErrorFromCode(Case.Code);
        EXPECT_EQ(Doc()->LastError, Case.Expected) << "code " << Case.Code;
    }

    // A changed mapping is what gets stored.
    Doc()->ErrorCodeMap.Add(VXXML_ERROR_PARSING, VXXML_NO_TEXT_NODE);
    Doc()->SetLastErrorFromCode(VXXML_ERROR_PARSING);
    EXPECT_EQ(Doc()->GetLastXMLError().GetValue(), VXXML_NO_TEXT_NODE);
}
