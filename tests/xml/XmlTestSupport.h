#pragma once

// Shared state for the XML tests: a scratch folder of real files and a rooted document, both fresh per test.
#include "CoreMinimal.h"
#include "UObject/GarbageCollection.h"
#include "UObject/StrongObjectPtr.h"
#include "VX_XMLDocument.h"
#include "VX_XMLElement.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

/** Text as UTF-8 bytes, so comparisons are exact (FString's own comparison ignores ASCII case). */
inline std::string Utf8(const FString& Text)
{
    return StringToUTF8(Text);
}

/** The names of Parent's child elements in order, joined by ','. */
inline std::string ChildNames(UVX_XMLNode* Parent)
{
    std::string Names;
    for (UVX_XMLElement* Child = Parent ? Parent->GetFirstChild(FString()) : nullptr; Child;
         Child = Child->GetNextSibling(FString()))
    {
        Names += (Names.empty() ? "" : ",") + Utf8(Child->GetName());
    }
    return Names;
}

/** `<a>` nested Depth times. */
inline std::string NestedElements(int32 Depth)
{
    std::string Text;
    for (int32 Level = 0; Level < Depth; ++Level)
    {
        Text += "<a>";
    }
    for (int32 Level = 0; Level < Depth; ++Level)
    {
        Text += "</a>";
    }
    return Text;
}

class FXmlTestBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static std::atomic<int32> Counter{0};
        Folder = std::filesystem::temp_directory_path() /
                 ("VxXmlTests-" + std::to_string(::getpid()) + "-" + std::to_string(Counter++));
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        Document.Reset(UVX_XMLDocument::CreateXMLDocument());
        ASSERT_TRUE(Document.IsValid());
    }

    void TearDown() override
    {
        Document.Reset();
        CollectGarbage();
        std::error_code Ignored;
        std::filesystem::remove_all(Folder, Ignored);
    }

    /** Writes Bytes to Name inside the scratch folder and returns its full path. */
    FString WriteFile(const std::string& Name, const std::string& Bytes) const
    {
        const std::filesystem::path Path = Folder / Name;
        std::ofstream(Path, std::ios::binary).write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
        return StringFromUTF8(Path.string());
    }

    /** Full path of Name inside the scratch folder (the file need not exist). */
    FString PathOf(const std::string& Name) const { return StringFromUTF8((Folder / Name).string()); }

    UVX_XMLDocument* Doc() const { return Document.Get(); }

    /** Parses Text (UTF-8) into the fixture's document and fails the test when it does not parse. */
    void MustParse(const std::string& Text) const { ASSERT_TRUE(Doc()->Parse(StringFromUTF8(Text))) << Text; }

    std::filesystem::path Folder;
    TStrongObjectPtr<UVX_XMLDocument> Document;
};
