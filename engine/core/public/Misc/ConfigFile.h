#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

#include <string>

/**
 * One ini file in memory. A line "[Name]" opens a section; a line with '=' inside a section is a key and its value,
 * both trimmed of white space, the value unquoted when it stands in double quotation marks; lines that begin with
 * ';', lines without '=' and lines before the first section are not entries. Sections and keys are found without
 * regard to letter case; a section that appears twice is one section, and of a key that appears twice the first
 * counts.
 *
 * Every line of the file is kept as it was read, so writing after a SetString changes only the line that was set
 * (or adds one): comments, blank lines, unknown lines and their line breaks stay byte for byte.
 */
class FConfigFile
{
public:
    /** Set by a SetString that changed something; cleared by Read and by a Write that saved. */
    bool Dirty = false;

    /**
     * Replaces the content with the file at Filename, decoded as FFileHelper::LoadFileToString decodes text. A file
     * that is missing or cannot be read leaves the object empty; after one that is there but cannot be read, Write
     * saves nothing (it would drop that file's lines).
     */
    void Read(const FString& Filename);

    /** Drops every line, section and entry. */
    void Empty();

    /** Copies the value of Key in Section into Value and returns true; false, Value untouched, when one is absent. */
    bool GetString(const TCHAR* Section, const TCHAR* Key, FString& Value) const;

    /**
     * Gives Key in Section the value Value: the key's line is rewritten, or a line is added at the end of the section,
     * or a section is added at the end of the file. Marks the object Dirty unless the key already held exactly Value
     * (compared with letter case). New and rewritten lines end with CR LF; a value whose plain form would not read
     * back as itself (white space at either end, quotation marks around it) is written in quotation marks.
     * Returns false and changes nothing when no single line can carry the entry: a section name or key that would
     * read back differently (a line break, white space at either end, '=' or a leading ';' in the key) or a value
     * with a line break.
     */
    bool SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value);

    /**
     * Saves the content to Filename as UTF-8 without a byte-order mark (unless the text itself begins with the bytes of
     * one: then a mark goes ahead, so the text reads back whole), replacing the file atomically and creating
     * it and its directories when missing; PrefixText goes ahead of the first line. Nothing is written when the
     * object is not Dirty, or when the command line has -nowrite, or -Multiprocess without -MultiprocessSaveConfig.
     * bDoRemoteWrite would also hand the text to a remote configuration store for the files one manages; this build
     * has none. Returns false when the save failed, or was refused because Read found a file there that it could not
     * read (saving would drop that file's lines).
     */
    bool Write(const FString& Filename, bool bDoRemoteWrite = true, const FString& PrefixText = FString());

    /** The number of sections. */
    int32 NumSections() const { return Sections.Num(); }

private:
    struct FEntry
    {
        FString Key;
        FString Value;
        int32 Line = 0;
    };

    struct FSection
    {
        FString Name;
        TArray<FEntry> Entries;
        /** The last line that is this section's header or one of its entries. */
        int32 LastLine = 0;
    };

    /** Parses Lines into Sections. */
    void ParseLines();
    FSection* FindSection(const FString& Name);
    const FSection* FindSection(const FString& Name) const;
    /** Inserts a line before Index, moving the line numbers of everything behind it. */
    void InsertLine(int32 Index, std::string Bytes);
    /** Gives the last line a line break when it has none, so another line can follow it. */
    void TerminateLastLine();

    /** The file's lines in UTF-8, each with the line break it had ("\r\n", "\n", "\r" or none for the last). */
    TArray<std::string> Lines;
    TArray<FSection> Sections;
    /** Read met a file that it could not read; Write keeps its hands off. */
    bool bUnreadable = false;
};
