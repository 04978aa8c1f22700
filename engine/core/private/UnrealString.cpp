/*
 * Implements FString, a growable UTF-16 string stored in the Data array. A string with text holds
 * its characters and a closing zero; an empty one holds no elements, and methods that change the
 * length must keep to that. Building from a range goes through AssignRange and growth through
 * Append and AppendChar, while replacing and splitting rest on Find. Lengths and indices count
 * UTF-16 units, so a character above U+FFFF takes two.
 */
#include "Containers/UnrealString.h"

#include "Containers/StringConv.h"
#include "Misc/CString.h"
#include "Misc/Char.h"
#include "FormatVarArgs.h"
#include "UTFCodec.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

namespace
{
// Caseless comparison and GetTypeHash both use this fold. They must stay in step, or strings that
// compare equal would hash differently.
FORCEINLINE TCHAR Fold(TCHAR Ch)
{
    return FChar::ToLower(Ch);
}

// Reads exactly Count units from both sides, so callers check the lengths first. Units that are
// already identical skip the folding.
bool RangeEquals(const TCHAR* A, const TCHAR* B, int32 Count, ESearchCase::Type SearchCase)
{
    if (SearchCase == ESearchCase::CaseSensitive)
    {
        return std::memcmp(A, B, sizeof(TCHAR) * static_cast<SIZE_T>(Count)) == 0;
    }
    for (int32 Index = 0; Index < Count; ++Index)
    {
        if (A[Index] != B[Index] && Fold(A[Index]) != Fold(B[Index]))
        {
            return false;
        }
    }
    return true;
}

int32 ClampIndex(int32 Value, int32 Min, int32 Max)
{
    return Value < Min ? Min : (Value > Max ? Max : Value);
}

// Str must not point into Data, because Reset drops the old contents before the copy. A Len of 0
// leaves no elements at all, not a lone terminator.
void AssignRange(TArray<TCHAR>& Data, const TCHAR* Str, int32 Len)
{
    Data.Reset();
    if (Len > 0)
    {
        Data.Reserve(Len + 1);
        Data.Append(Str, Len);
        Data.Add(0);
    }
}
} // namespace

FString::FString(const TCHAR* Str)
{
    if (Str && *Str)
    {
        AssignRange(Data, Str, FCString::Strlen(Str));
    }
}

// Takes Len units as they come without looking for a terminator, which lets the slicing and
// parsing methods cut pieces out of a longer text.
FString::FString(int32 Len, const TCHAR* Str)
{
    if (Str && Len > 0)
    {
        AssignRange(Data, Str, Len);
    }
}

// Reads the bytes as UTF-8, of which ASCII is a part; malformed sequences become U+FFFD.
FString::FString(const ANSICHAR* Utf8)
{
    if (Utf8 && *Utf8)
    {
        *this = StringFromUTF8(std::string_view(Utf8, std::strlen(Utf8)));
    }
}

FString::FString(std::u16string_view View)
{
    AssignRange(Data, View.data(), static_cast<int32>(View.size()));
}

FString& FString::operator=(const TCHAR* Str)
{
    // Num() includes the terminator, so a pointer to the closing zero takes this path too and
    // gives an empty string.
    if (Str >= Data.GetData() && Str < Data.GetData() + Data.Num())
    {
        // Assigning part of ourselves: copy out first.
        *this = FString(Str);
        return *this;
    }
    AssignRange(Data, Str, Str ? FCString::Strlen(Str) : 0);
    return *this;
}

FString FString::ChrN(int32 Count, TCHAR Ch)
{
    FString Result;
    if (Count > 0)
    {
        // Fills one unit more than asked, then turns the last into the terminator: ChrN(3, u'x')
        // stores x, x, x, 0.
        Result.Data.Init(Ch, Count + 1);
        Result.Data[Count] = 0;
    }
    return Result;
}

void FString::Empty(int32 Slack)
{
    // The extra unit is for the terminator. Without slack nothing is added, since an empty string
    // stores no terminator.
    Data.Empty(Slack > 0 ? Slack + 1 : 0);
}

void FString::Reset(int32 NewReservedSize)
{
    Data.Reset(NewReservedSize > 0 ? NewReservedSize + 1 : 0);
}

void FString::Reserve(int32 CharacterCount)
{
    Data.Reserve(CharacterCount + 1);
}

// For callers that write the characters themselves. After growing, the old terminator still sits
// among the characters until the caller overwrites it.
void FString::SetLenUninitialized(int32 NewLen)
{
    if (NewLen <= 0)
    {
        Data.Reset();
        return;
    }
    Data.SetNum(NewLen + 1);
    Data[NewLen] = 0;
}

// Text must hold at least Count units and needs no terminator. Null, or a Count of 0 or less,
// changes nothing.
FString& FString::Append(const TCHAR* Text, int32 Count)
{
    if (!Text || Count <= 0)
    {
        return *this;
    }
    const TCHAR* Begin = Data.GetData();
    if (Text >= Begin && Text < Begin + Data.Num())
    {
        // Appending part of ourselves: growth could move the source.
        const FString Copy(Count, Text);
        // Copy has its own storage, so this second call takes the normal path below.
        return Append(*Copy, Count);
    }
    const int32 OldLen = Len();
    // Room for the old text, the new text and the terminator is reserved in one step. The old
    // terminator then goes, so that a, b, 0 plus c becomes a, b, c, 0.
    Data.Reserve(OldLen + Count + 1);
    if (Data.Num() > 0)
    {
        Data.RemoveAt(Data.Num() - 1);
    }
    Data.Append(Text, Count);
    Data.Add(0);
    return *this;
}

FString& FString::Append(const FString& Text)
{
    if (&Text == this)
    {
        const FString Copy(Text);
        return Append(*Copy, Copy.Len());
    }
    return Append(*Text, Text.Len());
}

FString& FString::Append(const TCHAR* Text)
{
    // Null appends nothing, which also lets Join take a null separator.
    return Text ? Append(Text, FCString::Strlen(Text)) : *this;
}

FString& FString::AppendChar(TCHAR Ch)
{
    if (Data.Num() == 0)
    {
        Data.Reserve(2);
        Data.Add(Ch);
        Data.Add(0);
    }
    else
    {
        // Ch takes the old terminator's place and a new terminator follows.
        Data[Data.Num() - 1] = Ch;
        Data.Add(0);
    }
    return *this;
}

FString& FString::AppendInt(int64 Value)
{
    // The longest int64, -9223372036854775808, has 20 characters, so the buffer cannot run out.
    char Buffer[32];
    const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
    for (const char* It = Buffer; It != Result.ptr; ++It)
    {
        AppendChar(static_cast<TCHAR>(*It));
    }
    return *this;
}

// Merges a slash on both sides into one and adds one where both lack it: a/ with /b, a with /b and
// a with b all give a/b. An empty left side becomes Path unchanged; an empty Path turns a into a/.
FString& FString::operator/=(const FString& Path)
{
    if (IsEmpty())
    {
        *this = Path;
        return *this;
    }
    const bool bLeftSlash = Data[Len() - 1] == u'/';
    const bool bRightSlash = !Path.IsEmpty() && Path[0] == u'/';
    if (bLeftSlash && bRightSlash)
    {
        return Append(*Path + 1, Path.Len() - 1);
    }
    if (!bLeftSlash && !bRightSlash)
    {
        AppendChar(u'/');
    }
    return Append(Path);
}

// Builds the result separately and moves it in last, so Text may be this very string. An Index
// equal to Len() appends.
void FString::InsertAt(int32 Index, const FString& Text)
{
    checkf(Index >= 0 && Index <= Len(), "InsertAt index %d out of range", Index);
    if (Text.IsEmpty())
    {
        return;
    }
    FString Result;
    Result.Reserve(Len() + Text.Len());
    Result.Append(**this, Index);
    Result.Append(Text);
    Result.Append(**this + Index, Len() - Index);
    *this = std::move(Result);
}

void FString::InsertAt(int32 Index, TCHAR Ch)
{
    InsertAt(Index, Chr(Ch));
}

void FString::RemoveAt(int32 Index, int32 Count)
{
    checkf(Index >= 0 && Count >= 0 && Index + Count <= Len(), "RemoveAt range out of bounds");
    if (Count == 0)
    {
        return;
    }
    Data.RemoveAt(Index, Count);
    // Only the terminator is left, so it is dropped to return to the empty form.
    if (Data.Num() == 1)
    {
        Data.Reset();
    }
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
    const int32 MyLen = Len();
    return MyLen == Other.Len() && RangeEquals(**this, *Other, MyLen, SearchCase);
}

// Orders by UTF-16 unit value, not by language rules. If one string begins with the other, the
// shorter comes first: abc against abd gives -1, abc against ab gives 1.
int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
    const int32 MyLen = Len();
    const int32 OtherLen = Other.Len();
    const int32 Common = MyLen < OtherLen ? MyLen : OtherLen;
    const TCHAR* A = **this;
    const TCHAR* B = *Other;
    for (int32 Index = 0; Index < Common; ++Index)
    {
        const TCHAR CA = SearchCase == ESearchCase::IgnoreCase ? Fold(A[Index]) : A[Index];
        const TCHAR CB = SearchCase == ESearchCase::IgnoreCase ? Fold(B[Index]) : B[Index];
        if (CA != CB)
        {
            return CA < CB ? -1 : 1;
        }
    }
    return MyLen == OtherLen ? 0 : (MyLen < OtherLen ? -1 : 1);
}

// Searching from the start, StartPosition is the first index where a match may begin; searching
// from the end, it is the index by which a match must have ended. INDEX_NONE stands for the whole
// string, and other values are clamped into it.
int32 FString::Find(const FString& Sub, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir,
                    int32 StartPosition) const
{
    const int32 MyLen = Len();
    const int32 SubLen = Sub.Len();
    const TCHAR* Text = **this;
    const TCHAR* Pattern = *Sub;
    if (SearchDir == ESearchDir::FromStart)
    {
        const int32 Start = StartPosition == INDEX_NONE ? 0 : ClampIndex(StartPosition, 0, MyLen);
        if (SearchCase == ESearchCase::CaseSensitive)
        {
            const SIZE_T Found = View().find(Sub.View(), static_cast<SIZE_T>(Start));
            return Found == std::u16string_view::npos ? INDEX_NONE : static_cast<int32>(Found);
        }
        // An empty pattern matches at Start, as in the case-sensitive branch. This must come
        // before Pattern[0] is read.
        if (SubLen == 0)
        {
            return Start;
        }
        // Folded once here, so a position with a different first unit is rejected without calling
        // RangeEquals.
        const TCHAR First = Fold(Pattern[0]);
        for (int32 Index = Start; Index + SubLen <= MyLen; ++Index)
        {
            if (Fold(Text[Index]) == First && RangeEquals(Text + Index + 1, Pattern + 1, SubLen - 1, SearchCase))
            {
                return Index;
            }
        }
        return INDEX_NONE;
    }
    const int32 End = StartPosition == INDEX_NONE ? MyLen : ClampIndex(StartPosition, 0, MyLen);
    // For _ in a_b_c, End is 5 and the search goes from index 4 to a match at 3; with a
    // StartPosition of 3 it begins at 2 and finds 1. A pattern longer than End starts below 0 and
    // is not found.
    for (int32 Index = End - SubLen; Index >= 0; --Index)
    {
        if (RangeEquals(Text + Index, Pattern, SubLen, SearchCase))
        {
            return Index;
        }
    }
    return INDEX_NONE;
}

bool FString::StartsWith(const FString& Prefix, ESearchCase::Type SearchCase) const
{
    return Prefix.Len() <= Len() && RangeEquals(**this, *Prefix, Prefix.Len(), SearchCase);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase::Type SearchCase) const
{
    return Suffix.Len() <= Len() && RangeEquals(**this + Len() - Suffix.Len(), *Suffix, Suffix.Len(), SearchCase);
}

// Matches the exact unit, without folding case. OutIndex is written on failure too, as INDEX_NONE.
bool FString::FindChar(TCHAR Ch, int32& OutIndex) const
{
    const SIZE_T Found = View().find(Ch);
    OutIndex = Found == std::u16string_view::npos ? INDEX_NONE : static_cast<int32>(Found);
    return OutIndex != INDEX_NONE;
}

bool FString::FindLastChar(TCHAR Ch, int32& OutIndex) const
{
    const SIZE_T Found = View().rfind(Ch);
    OutIndex = Found == std::u16string_view::npos ? INDEX_NONE : static_cast<int32>(Found);
    return OutIndex != INDEX_NONE;
}

// Counts outside the string are clamped: a negative one gives an empty string, one past the end
// the whole text.
FString FString::Left(int32 Count) const
{
    return FString(ClampIndex(Count, 0, Len()), **this);
}

FString FString::Right(int32 Count) const
{
    const int32 Taken = ClampIndex(Count, 0, Len());
    return FString(Taken, **this + Len() - Taken);
}

// Both ends are clamped after adding, so a negative Start uses up part of Count: Mid(-2, 5) of
// abcdef spans -2 to 3 and gives abc. A Start past the end gives an empty string.
FString FString::Mid(int32 Start, int32 Count) const
{
    const int32 MyLen = Len();
    // Work in 64 bits: Start + Count may overflow (Count defaults to MAX_int32).
    int64 Begin = Start;
    int64 Finish = static_cast<int64>(Start) + (Count < 0 ? 0 : Count);
    Begin = Begin < 0 ? 0 : (Begin > MyLen ? MyLen : Begin);
    Finish = Finish < Begin ? Begin : (Finish > MyLen ? MyLen : Finish);
    return FString(static_cast<int32>(Finish - Begin), **this + Begin);
}

// Removes characters from the end and keeps the left part: LeftChop(2) of abcde is abc. A Count
// above the length leaves nothing, a negative one removes nothing.
FString FString::LeftChop(int32 Count) const
{
    return Left(Len() - ClampIndex(Count, 0, Len()));
}

// Removes characters from the front and keeps the right part: RightChop(2) of abcde is cde.
FString FString::RightChop(int32 Count) const
{
    return Right(Len() - ClampIndex(Count, 0, Len()));
}

// The new string is complete before it is assigned, so the source is no longer being read when it
// is replaced. The other slicing and trimming Inline methods work the same way.
void FString::LeftInline(int32 Count)
{
    *this = Left(Count);
}

void FString::RightInline(int32 Count)
{
    *this = Right(Count);
}

void FString::MidInline(int32 Start, int32 Count)
{
    *this = Mid(Start, Count);
}

void FString::LeftChopInline(int32 Count)
{
    *this = LeftChop(Count);
}

void FString::RightChopInline(int32 Count)
{
    *this = RightChop(Count);
}

// True means that text was removed, so an empty Prefix gives false although every string starts
// with it.
bool FString::RemoveFromStart(const FString& Prefix, ESearchCase::Type SearchCase)
{
    if (Prefix.IsEmpty() || !StartsWith(Prefix, SearchCase))
    {
        return false;
    }
    RightChopInline(Prefix.Len());
    return true;
}

bool FString::RemoveFromEnd(const FString& Suffix, ESearchCase::Type SearchCase)
{
    if (Suffix.IsEmpty() || !EndsWith(Suffix, SearchCase))
    {
        return false;
    }
    LeftChopInline(Suffix.Len());
    return true;
}

FString FString::ToUpper() const
{
    FString Result(*this);
    Result.ToUpperInline();
    return Result;
}

FString FString::ToLower() const
{
    FString Result(*this);
    Result.ToLowerInline();
    return Result;
}

// Replaces units one for one, so the length and the terminator stay as they are.
void FString::ToUpperInline()
{
    const int32 MyLen = Len();
    for (int32 Index = 0; Index < MyLen; ++Index)
    {
        Data[Index] = FChar::ToUpper(Data[Index]);
    }
}

void FString::ToLowerInline()
{
    const int32 MyLen = Len();
    for (int32 Index = 0; Index < MyLen; ++Index)
    {
        Data[Index] = FChar::ToLower(Data[Index]);
    }
}

// Counts the leading whitespace first and cuts once. In a blank string First reaches Len(), which
// leaves an empty result.
FString FString::TrimStart() const
{
    int32 First = 0;
    const int32 MyLen = Len();
    while (First < MyLen && FChar::IsWhitespace(Data[First]))
    {
        ++First;
    }
    return RightChop(First);
}

FString FString::TrimEnd() const
{
    int32 End = Len();
    while (End > 0 && FChar::IsWhitespace(Data[End - 1]))
    {
        --End;
    }
    return Left(End);
}

FString FString::TrimStartAndEnd() const
{
    return TrimStart().TrimEnd();
}

void FString::TrimStartInline()
{
    *this = TrimStart();
}

void FString::TrimEndInline()
{
    *this = TrimEnd();
}

void FString::TrimStartAndEndInline()
{
    *this = TrimStartAndEnd();
}

FString FString::Replace(const FString& From, const FString& To, ESearchCase::Type SearchCase) const
{
    FString Result(*this);
    Result.ReplaceInline(From, To, SearchCase);
    return Result;
}

// Returns the number of replacements. This string is only read until the loop is done, so From and
// To may be the string itself.
int32 FString::ReplaceInline(const FString& From, const FString& To, ESearchCase::Type SearchCase)
{
    if (From.IsEmpty() || IsEmpty())
    {
        return 0;
    }
    int32 Count = 0;
    FString Result;
    int32 Cursor = 0;
    for (int32 Found = Find(From, SearchCase, ESearchDir::FromStart, 0); Found != INDEX_NONE;
         Found = Find(From, SearchCase, ESearchDir::FromStart, Cursor))
    {
        Result.Append(**this + Cursor, Found - Cursor);
        Result.Append(To);
        // Continuing behind the match keeps matches from overlapping, and inserted text is not
        // searched again: replacing aa by b in aaa gives ba, with a count of 1.
        Cursor = Found + From.Len();
        ++Count;
    }
    // Without a match the string keeps its contents and storage.
    if (Count > 0)
    {
        Result.Append(**this + Cursor, Len() - Cursor);
        *this = std::move(Result);
    }
    return Count;
}

FString FString::Reverse() const
{
    FString Result(*this);
    const int32 MyLen = Len();
    // For abcde the loop runs twice, swapping a with e and b with d; c stays in the middle.
    for (int32 Index = 0; Index < MyLen / 2; ++Index)
    {
        std::swap(Result.Data[Index], Result.Data[MyLen - 1 - Index]);
    }
    return Result;
}

// SearchDir picks the match that divides the string: a=b=c at = gives a and b=c from the start,
// but a=b and c from the end. Without a match both outputs stay untouched. Either may be null.
bool FString::Split(const FString& InS, FString* OutLeft, FString* OutRight, ESearchCase::Type SearchCase,
                    ESearchDir::Type SearchDir) const
{
    if (InS.IsEmpty())
    {
        return false;
    }
    const int32 Found = Find(InS, SearchCase, SearchDir);
    if (Found == INDEX_NONE)
    {
        return false;
    }
    // Compute both parts before writing: an output may alias this string.
    FString LeftPart = Left(Found);
    FString RightPart = Mid(Found + InS.Len());
    if (OutLeft)
    {
        *OutLeft = std::move(LeftPart);
    }
    if (OutRight)
    {
        *OutRight = std::move(RightPart);
    }
    return true;
}

// Returns the number of parts. Splitting a,,b at a comma gives a, an empty part and b, or just a
// and b with bCullEmpty. The delimiter is compared unit by unit, so case matters.
int32 FString::ParseIntoArray(TArray<FString>& Out, const TCHAR* Delim, bool bCullEmpty) const
{
    // Work on a copy: Out may hold this string.
    const FString Source(*this);
    Out.Reset();
    const int32 DelimLen = Delim ? FCString::Strlen(Delim) : 0;
    const int32 MyLen = Source.Len();
    const TCHAR* Text = *Source;
    // With a null or empty delimiter the whole string is the only part.
    if (DelimLen == 0)
    {
        if (MyLen > 0 || !bCullEmpty)
        {
            Out.Add(Source);
        }
        return Out.Num();
    }
    int32 PartStart = 0;
    for (int32 Index = 0; Index + DelimLen <= MyLen;)
    {
        if (std::memcmp(Text + Index, Delim, sizeof(TCHAR) * static_cast<SIZE_T>(DelimLen)) == 0)
        {
            if (Index > PartStart || !bCullEmpty)
            {
                Out.Emplace(Index - PartStart, Text + PartStart);
            }
            // Skipping the full delimiter keeps matches from overlapping: a;;;b split at ;; gives
            // a and ;b.
            Index += DelimLen;
            PartStart = Index;
        }
        else
        {
            ++Index;
        }
    }
    // The text behind the last delimiter. It is empty when the string ends in one, and is then
    // added only if empty parts are kept.
    if (MyLen > PartStart || !bCullEmpty)
    {
        Out.Emplace(MyLen - PartStart, Text + PartStart);
    }
    return Out.Num();
}

// A run of whitespace counts as one separator, so no empty parts arise and no culling flag is
// needed.
int32 FString::ParseIntoArrayWS(TArray<FString>& Out) const
{
    const FString Source(*this);
    Out.Reset();
    const int32 MyLen = Source.Len();
    const TCHAR* Text = *Source;
    int32 Index = 0;
    while (Index < MyLen)
    {
        while (Index < MyLen && FChar::IsWhitespace(Text[Index]))
        {
            ++Index;
        }
        const int32 PartStart = Index;
        while (Index < MyLen && !FChar::IsWhitespace(Text[Index]))
        {
            ++Index;
        }
        // False only when trailing whitespace ran to the end with no word after it.
        if (Index > PartStart)
        {
            Out.Emplace(Index - PartStart, Text + PartStart);
        }
    }
    return Out.Num();
}

int32 FString::ParseIntoArrayLines(TArray<FString>& Out, bool bCullEmpty) const
{
    const FString Source(*this);
    Out.Reset();
    const int32 MyLen = Source.Len();
    const TCHAR* Text = *Source;
    int32 PartStart = 0;
    for (int32 Index = 0; Index < MyLen; ++Index)
    {
        if (Text[Index] == u'\n' || Text[Index] == u'\r')
        {
            if (Index > PartStart || !bCullEmpty)
            {
                Out.Emplace(Index - PartStart, Text + PartStart);
            }
            // A carriage return and line feed together end one line; without this step the line
            // feed would add an empty line.
            if (Text[Index] == u'\r' && Index + 1 < MyLen && Text[Index + 1] == u'\n')
            {
                ++Index;
            }
            PartStart = Index + 1;
        }
    }
    // A final line break does not open another line, so a followed by a newline gives one part
    // even when empty lines are kept. ParseIntoArray would give two.
    if (MyLen > PartStart)
    {
        Out.Emplace(MyLen - PartStart, Text + PartStart);
    }
    return Out.Num();
}

bool FString::IsNumeric() const
{
    return FCString::IsNumeric(**this);
}

// Accepts true, yes and on in any case, since the comparison with a literal folds case. Other text
// counts as a number, and any value but zero is true.
bool FString::ToBool() const
{
    const FString Trimmed = TrimStartAndEnd();
    if (Trimmed == u"true" || Trimmed == u"yes" || Trimmed == u"on")
    {
        return true;
    }
    return FCString::Atoi64(*Trimmed) != 0;
}

FString FString::FromInt(int64 Value)
{
    FString Result;
    Result.AppendInt(Value);
    return Result;
}

FString FString::SanitizeFloat(double Value, int32 MinFractionalDigits)
{
    // Fixed notation with the fewest digits that read back to exactly Value.
    char Buffer[512];
    // The largest double has 309 digits before the point and the smallest needs 324 places after
    // it, so the buffer is large enough for either.
    const std::to_chars_result Converted =
        std::to_chars(Buffer, Buffer + sizeof(Buffer) - 1, Value, std::chars_format::fixed);
    std::string Text(Buffer, Converted.ptr);
    // The texts inf and nan contain an i or n, which fixed notation does not use; they must not be
    // padded with zeros.
    const bool bFinite = Text.find_first_of("in") == std::string::npos;
    if (bFinite && MinFractionalDigits > 0)
    {
        // Padding only adds: 2 with one digit becomes 2. and then 2.0, and 1.5 with three becomes
        // 1.500. Longer fractions are not cut.
        SIZE_T Dot = Text.find('.');
        if (Dot == std::string::npos)
        {
            Text.push_back('.');
            Dot = Text.size() - 1;
        }
        const SIZE_T Fraction = Text.size() - Dot - 1;
        if (Fraction < static_cast<SIZE_T>(MinFractionalDigits))
        {
            Text.append(static_cast<SIZE_T>(MinFractionalDigits) - Fraction, '0');
        }
    }
    return StringFromUTF8(Text);
}

FString FString::Printf(const char* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    // StringFromUTF8 is handed over as the converter, so the formatted bytes are taken as UTF-8.
    FString Result = UE::Core::Private::FormatVarArgs(Format, Args, &StringFromUTF8);
    va_end(Args);
    return Result;
}

FString FString::Chr(TCHAR Ch)
{
    return FString(1, &Ch);
}

FString FString::Join(const TArray<FString>& Parts, const TCHAR* Separator)
{
    FString Result;
    for (int32 Index = 0; Index < Parts.Num(); ++Index)
    {
        if (Index > 0)
        {
            Result.Append(Separator);
        }
        Result.Append(Parts[Index]);
    }
    return Result;
}

// Folds case and treats null as an empty string. Both texts are walked together, so B is neither
// measured nor converted, and they are equal only if both end at the same step.
bool operator==(const FString& A, const TCHAR* B)
{
    const TCHAR* Left = *A;
    const TCHAR* Right = B ? B : u"";
    while (*Left && *Right)
    {
        if (*Left != *Right && Fold(*Left) != Fold(*Right))
        {
            return false;
        }
        ++Left;
        ++Right;
    }
    return *Left == 0 && *Right == 0;
}

FString operator+(const FString& A, const FString& B)
{
    FString Result;
    // Reserved up front, so neither append has to grow the buffer.
    Result.Reserve(A.Len() + B.Len());
    Result.Append(A);
    Result.Append(B);
    return Result;
}

// Takes over the buffer of A, so a chain of additions keeps extending one string instead of
// copying the text at each step.
FString operator+(FString&& A, const FString& B)
{
    FString Result(std::move(A));
    Result.Append(B);
    return Result;
}

FString operator+(const FString& A, const TCHAR* B)
{
    FString Result(A);
    Result.Append(B);
    return Result;
}

FString operator+(FString&& A, const TCHAR* B)
{
    FString Result(std::move(A));
    Result.Append(B);
    return Result;
}

FString operator+(const TCHAR* A, const FString& B)
{
    FString Result(A);
    Result.Append(B);
    return Result;
}

FString operator+(const FString& A, TCHAR B)
{
    FString Result(A);
    Result.AppendChar(B);
    return Result;
}

FString operator+(FString&& A, TCHAR B)
{
    FString Result(std::move(A));
    Result.AppendChar(B);
    return Result;
}

FString operator/(const FString& A, const FString& B)
{
    FString Result(A);
    Result /= B;
    return Result;
}

FString operator/(const FString& A, const TCHAR* B)
{
    FString Result(A);
    Result /= FString(B);
    return Result;
}

uint32 GetTypeHash(const FString& S)
{
    // FNV-1a over case-folded UTF-16 units, so that equal strings (ignoring ASCII case) hash alike.
    uint32 Hash = 2166136261u;
    const TCHAR* Text = *S;
    const int32 Len = S.Len();
    // An empty string skips the loop and hashes to the starting value.
    for (int32 Index = 0; Index < Len; ++Index)
    {
        Hash = (Hash ^ static_cast<uint32>(Fold(Text[Index]))) * 16777619u;
    }
    return Hash;
}

// The quotes make empty strings and outer blanks visible in the output.
void PrintTo(const FString& S, std::ostream* Os)
{
    *Os << '"' << StringToUTF8(S) << '"';
}

std::ostream& operator<<(std::ostream& Os, const FString& S)
{
    return Os << StringToUTF8(S);
}
