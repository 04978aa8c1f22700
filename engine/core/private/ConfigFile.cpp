#include "Misc/ConfigFile.h"

#include "Containers/StringConv.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformFile.h"
#include "HAL/PlatformFileManager.h"
#include "Misc/CommandLine.h"
#include "Misc/FileHelper.h"
#include "Misc/Parse.h"

#include <utility>

namespace
{
constexpr const char* NewLineBreak = "\r\n";

enum class ELineKind : uint8
{
    Other,
    Section,
    Entry,
};

/**
 * What one line (without its line break) holds: a section header (OutFirst its name), an entry (OutFirst the key,
 * OutSecond the value) or neither.
 */
ELineKind ParseLine(const FString& Line, FString& OutFirst, FString& OutSecond)
{
    const FString Text = Line.TrimStartAndEnd();
    if (Text.Len() >= 2 && Text[0] == u'[' && Text[Text.Len() - 1] == u']')
    {
        OutFirst = Text.Mid(1, Text.Len() - 2);
        return ELineKind::Section;
    }
    int32 Equals = INDEX_NONE;
    if (Text.IsEmpty() || Text[0] == u';' || !Text.FindChar(u'=', Equals))
    {
        return ELineKind::Other;
    }
    OutFirst = Text.Left(Equals).TrimEnd();
    OutSecond = Text.Mid(Equals + 1).TrimStart();
    if (OutSecond.Len() >= 2 && OutSecond[0] == u'"' && OutSecond[OutSecond.Len() - 1] == u'"')
    {
        OutSecond = OutSecond.Mid(1, OutSecond.Len() - 2);
    }
    return ELineKind::Entry;
}

/** Length of the line break that ends Bytes (0, 1 or 2). */
SIZE_T LineBreakLength(const std::string& Bytes)
{
    if (Bytes.size() >= 2 && Bytes.compare(Bytes.size() - 2, 2, "\r\n") == 0)
    {
        return 2;
    }
    return !Bytes.empty() && (Bytes.back() == '\n' || Bytes.back() == '\r') ? 1 : 0;
}

FString LineText(const std::string& Bytes)
{
    return StringFromUTF8(std::string_view(Bytes.data(), Bytes.size() - LineBreakLength(Bytes)));
}

bool HasLineBreak(const FString& Text)
{
    return Text.View().find_first_of(u"\r\n") != std::u16string_view::npos;
}

/**
 * The bytes of a line, break included, that read back as exactly the given kind and names; empty when Text cannot
 * be such a line. Checked through the encoder and the parser, so nothing the reader would take differently (a
 * lone surrogate, white space it trims, a '=' it splits at) is ever written.
 */
std::string VerifiedLine(const FString& Text, ELineKind Kind, const FString& First, const FString& Second)
{
    if (HasLineBreak(Text))
    {
        return std::string();
    }
    std::string Bytes = StringToUTF8(Text);
    FString ReadFirst;
    FString ReadSecond;
    if (ParseLine(StringFromUTF8(Bytes), ReadFirst, ReadSecond) != Kind || !ReadFirst.Equals(First) ||
        (Kind == ELineKind::Entry && !ReadSecond.Equals(Second)))
    {
        return std::string();
    }
    return Bytes + NewLineBreak;
}

/** The line for Key = Value: plain when that reads back, else with the value in quotation marks. */
std::string EntryLine(const FString& Key, const FString& Value)
{
    const std::string Plain = VerifiedLine(Key + u"=" + Value, ELineKind::Entry, Key, Value);
    if (!Plain.empty())
    {
        return Plain;
    }
    return VerifiedLine(Key + u"=\"" + Value + u"\"", ELineKind::Entry, Key, Value);
}

bool IsBlank(const std::string& Bytes)
{
    return LineText(Bytes).TrimStartAndEnd().IsEmpty();
}

/**
 * The file's text as UTF-8: UTF-16 files are converted, a UTF-8 byte-order mark is dropped, other bytes stay as
 * read.
 */
bool ReadUTF8Text(const FString& Filename, std::string& OutText)
{
    TUniquePtr<IFileHandle> Reader = IFileManager::Get().CreateFileReader(*Filename);
    if (!Reader)
    {
        return false;
    }
    std::string Bytes(static_cast<SIZE_T>(Reader->Size()), '\0');
    if (!Reader->Read(reinterpret_cast<uint8*>(Bytes.data()), static_cast<int64>(Bytes.size())))
    {
        return false;
    }
    // The layouts of FFileHelper::LoadFileToString; only UTF-16 needs decoding, so UTF-8 keeps even invalid bytes.
    const bool bUTF16 = Bytes.size() % 2 == 0 && Bytes.size() >= 2 &&
                        (Bytes.compare(0, 2, "\xFF\xFE") == 0 || Bytes.compare(0, 2, "\xFE\xFF") == 0);
    if (bUTF16)
    {
        FString Text;
        FFileHelper::BufferToString(Text, reinterpret_cast<const uint8*>(Bytes.data()),
                                    static_cast<int64>(Bytes.size()));
        OutText = StringToUTF8(Text);
        return true;
    }
    const SIZE_T MarkLen = Bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    OutText = Bytes.substr(MarkLen);
    return true;
}

bool IsWriteSuppressed()
{
    const TCHAR* const CommandLine = FCommandLine::Get();
    return FParse::Param(CommandLine, u"nowrite") ||
           (FParse::Param(CommandLine, u"Multiprocess") && !FParse::Param(CommandLine, u"MultiprocessSaveConfig"));
}
} // namespace

void FConfigFile::Empty()
{
    Lines.Empty();
    Sections.Empty();
    Dirty = false;
    bUnreadable = false;
}

void FConfigFile::Read(const FString& Filename)
{
    Empty();
    std::string Text;
    if (!ReadUTF8Text(Filename, Text))
    {
        // Something that is no directory is there but could not be taken in: a save would lose all its lines.
        bUnreadable = FPlatformFileManager::Get().GetPlatformFile().FileExists(*Filename);
        return;
    }
    SIZE_T Start = 0;
    while (Start < Text.size())
    {
        SIZE_T End = Text.find_first_of("\r\n", Start);
        if (End == std::string::npos)
        {
            End = Text.size();
        }
        else
        {
            End += (Text[End] == '\r' && End + 1 < Text.size() && Text[End + 1] == '\n') ? 2 : 1;
        }
        Lines.Add(Text.substr(Start, End - Start));
        Start = End;
    }
    ParseLines();
}

void FConfigFile::ParseLines()
{
    FSection* Current = nullptr;
    int32 CurrentIndex = INDEX_NONE;
    for (int32 Index = 0; Index < Lines.Num(); ++Index)
    {
        FString First;
        FString Second;
        const ELineKind Kind = ParseLine(LineText(Lines[Index]), First, Second);
        if (Kind == ELineKind::Section)
        {
            Current = FindSection(First);
            if (!Current)
            {
                Current = &Sections[Sections.AddDefaulted()];
                Current->Name = std::move(First);
            }
            CurrentIndex = static_cast<int32>(Current - Sections.GetData());
            Current->LastLine = Index;
        }
        else if (Kind == ELineKind::Entry && CurrentIndex != INDEX_NONE)
        {
            FSection& Section = Sections[CurrentIndex];
            Section.Entries.Add(FEntry{std::move(First), std::move(Second), Index});
            Section.LastLine = Index;
        }
    }
}

FConfigFile::FSection* FConfigFile::FindSection(const FString& Name)
{
    for (FSection& Section : Sections)
    {
        if (Section.Name.Equals(Name, ESearchCase::IgnoreCase))
        {
            return &Section;
        }
    }
    return nullptr;
}

const FConfigFile::FSection* FConfigFile::FindSection(const FString& Name) const
{
    return const_cast<FConfigFile*>(this)->FindSection(Name);
}

bool FConfigFile::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value) const
{
    const FSection* const Found = FindSection(FString(Section));
    if (!Found)
    {
        return false;
    }
    const FString KeyName(Key);
    for (const FEntry& Entry : Found->Entries)
    {
        if (Entry.Key.Equals(KeyName, ESearchCase::IgnoreCase))
        {
            Value = Entry.Value;
            return true;
        }
    }
    return false;
}

bool FConfigFile::SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value)
{
    const FString SectionName(Section);
    const FString KeyName(Key);
    const FString NewValue(Value);
    FSection* const Found = FindSection(SectionName);
    if (Found)
    {
        for (FEntry& Entry : Found->Entries)
        {
            if (!Entry.Key.Equals(KeyName, ESearchCase::IgnoreCase))
            {
                continue;
            }
            if (Entry.Value.Equals(NewValue, ESearchCase::CaseSensitive))
            {
                return true;
            }
            // The key keeps the spelling the file gave it.
            std::string Line = EntryLine(Entry.Key, NewValue);
            if (Line.empty())
            {
                return false;
            }
            Lines[Entry.Line] = std::move(Line);
            Entry.Value = NewValue;
            Dirty = true;
            return true;
        }
    }

    std::string Line = EntryLine(KeyName, NewValue);
    if (Line.empty())
    {
        return false;
    }
    if (Found)
    {
        const int32 At = Found->LastLine + 1;
        InsertLine(At, std::move(Line));
        Found->Entries.Add(FEntry{KeyName, NewValue, At});
        Found->LastLine = At;
        Dirty = true;
        return true;
    }

    std::string Header = VerifiedLine(u"[" + SectionName + u"]", ELineKind::Section, SectionName, FString());
    if (Header.empty())
    {
        return false;
    }
    TerminateLastLine();
    if (!Lines.IsEmpty() && !IsBlank(Lines.Last()))
    {
        Lines.Add(NewLineBreak);
    }
    FSection& Added = Sections[Sections.AddDefaulted()];
    Added.Name = SectionName;
    Lines.Add(std::move(Header));
    Lines.Add(std::move(Line));
    Added.LastLine = Lines.Num() - 1;
    Added.Entries.Add(FEntry{KeyName, NewValue, Added.LastLine});
    Dirty = true;
    return true;
}

void FConfigFile::InsertLine(int32 Index, std::string Bytes)
{
    if (Index == Lines.Num())
    {
        TerminateLastLine();
    }
    Lines.Insert(std::move(Bytes), Index);
    for (FSection& Section : Sections)
    {
        if (Section.LastLine >= Index)
        {
            ++Section.LastLine;
        }
        for (FEntry& Entry : Section.Entries)
        {
            if (Entry.Line >= Index)
            {
                ++Entry.Line;
            }
        }
    }
}

void FConfigFile::TerminateLastLine()
{
    if (!Lines.IsEmpty() && LineBreakLength(Lines.Last()) == 0)
    {
        Lines.Last() += NewLineBreak;
    }
}

bool FConfigFile::Write(const FString& Filename, bool bDoRemoteWrite, const FString& PrefixText)
{
    if (!Dirty || IsWriteSuppressed())
    {
        return true;
    }
    if (bUnreadable)
    {
        return false;
    }
    // No remote configuration store exists in this build, so no file is managed by one: bDoRemoteWrite has nothing
    // to hand the text to.
    std::string Bytes = StringToUTF8(PrefixText);
    SIZE_T Total = Bytes.size();
    for (const std::string& Line : Lines)
    {
        Total += Line.size();
    }
    Bytes.reserve(Total + 3);
    for (const std::string& Line : Lines)
    {
        Bytes += Line;
    }
    // Text that itself begins like a byte-order mark would lose those bytes to the reader, or be read as UTF-16: a
    // mark ahead of it is the one the reader then drops.
    if (Bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 || Bytes.compare(0, 2, "\xFF\xFE") == 0 ||
        Bytes.compare(0, 2, "\xFE\xFF") == 0)
    {
        Bytes.insert(0, "\xEF\xBB\xBF");
    }
    const uint8* const Data = reinterpret_cast<const uint8*>(Bytes.data());
    if (!IFileManager::Get().SaveFile(*Filename, Data, static_cast<int64>(Bytes.size())))
    {
        return false;
    }
    Dirty = false;
    return true;
}
