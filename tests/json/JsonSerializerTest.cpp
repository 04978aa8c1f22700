/*
 * Checks how JSON text becomes an object tree: which texts are accepted, how names match, and what
 * becomes of duplicates, escapes, surrogates and deep nesting. The first test calls Deserialize
 * directly, because it must see what a failed call leaves in the object passed in. The others
 * parse through ParseUtf8 or ParseText and inspect the members in Values.
 */
#include "JsonTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
/** Member names of Object in order, joined by ','. */
std::string MemberNames(const FJsonObject& Object)
{
    std::string Names;
    for (const TPair<FString, TSharedPtr<FJsonValue>>& Member : Object.Values)
    {
        Names += (Names.empty() ? "" : ",") + Utf8(Member.Key);
    }
    // An object without members gives "", which the cases keep apart from null, the mark of a text
    // that must fail.
    return Names;
}

struct FDocumentCase
{
    const char* Label;
    std::u16string Text;
    const char* Members; // member names after a successful parse, or null when the text must fail
};

const std::vector<FDocumentCase>& DocumentCases()
{
    using namespace std::string_literals;
    // Literals with a zero code unit need the s suffix: a plain literal would be cut at the zero,
    // so u"{}\0"s is three units where u"{}\0" would give two. The control character case is an
    // ordinary literal, so its \t is a real tab; in the raw literals a backslash reaches the
    // reader as written.
    static const std::vector<FDocumentCase> Cases = {
        {"members of every kind", uR"({"s":"x","n":1,"b":true,"z":null,"a":[1],"o":{}})", "s,n,b,z,a,o"},
        {"empty object", u"{}", ""},
        {"whitespace around the root", u" \t\r\n{\"a\":1}\n\r\t ", "a"},
        {"empty text", u"", nullptr},
        {"whitespace only", u" \t\r\n", nullptr},
        {"root array", u"[1,2]", nullptr},
        {"root number", u"42", nullptr},
        {"root string", u"\"text\"", nullptr},
        {"root true", u"true", nullptr},
        {"root null", u"null", nullptr},
        {"missing comma", uR"({"a":1 "b":2})", nullptr},
        {"second object after the first", u"{}{}", nullptr},
        {"content after the root", u"{} x", nullptr},
        {"other whitespace after the root", u"{}\u00a0", nullptr},
        {"zero code unit after the root", u"{}\0"s, nullptr},
        {"zero code unit before the end", u"{\"a\":1}\0{"s, nullptr},
        {"missing value", uR"({"a":})", nullptr},
        {"unclosed object", uR"({"a":1)", nullptr},
        {"syntax error after complete members", uR"({"a":1,"b":[1,2,3],"c":})", nullptr},
        {"trailing comma", uR"({"a":1,})", nullptr},
        {"single quotes", u"{'a':1}", nullptr},
        {"comment", u"{} // note", nullptr},
        {"unquoted name", u"{a:1}", nullptr},
        {"NaN", uR"({"a":NaN})", nullptr},
        {"number too big for a double", uR"({"a":1e400})", nullptr},
        {"exponent beyond the double range, even of zero", uR"({"a":0e400})", nullptr},
        {"leading zero", uR"({"a":01})", nullptr},
        {"bare minus", uR"({"a":-})", nullptr},
        {"point without digits", uR"({"a":1.})", nullptr},
        {"control character in a string", u"{\"a\":\"x\ty\"}", nullptr},
        {"unknown escape", uR"({"a":"\q"})", nullptr},
    };
    return Cases;
}
} // namespace

TEST(JsonSerializerTest, ObjectRootsParseAndEveryOtherTextFails)
{
    for (const FDocumentCase& Case : DocumentCases())
    {
        SCOPED_TRACE(Case.Label);
        // A second reference to the object passed in, so that its identity and contents can be
        // checked after the call.
        const TSharedPtr<FJsonObject> Before = MakeShared<FJsonObject>();
        TSharedPtr<FJsonObject> Object = Before;
        const bool bParsed =
            FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(FString(Case.Text)), Object);
        // Must be an ASSERT: past this point a successful parse also means Members is not null,
        // which the comparison below relies on.
        ASSERT_EQ(bParsed, Case.Members != nullptr);
        if (bParsed)
        {
            ASSERT_TRUE(Object.IsValid());
            // Success must deliver a new object, not fill the one passed in.
            EXPECT_NE(Object, Before);
            EXPECT_EQ(MemberNames(*Object), Case.Members);
        }
        else
        {
            EXPECT_EQ(Object, Before) << "a failed text must leave the object as it was";
            // The same pointer is not enough: members read before the error, such as "a" and "b"
            // ahead of a broken "c", must not have been added to it.
            EXPECT_TRUE(Before->Values.IsEmpty());
        }
    }
}

TEST(JsonSerializerTest, NamesMatchAfterFoldingAsciiCapitalsOnly)
{
    // The second name is written as an escape, so finding it by the UTF-8 bytes C3 89 also shows
    // that names are unescaped before they are matched.
    const TSharedPtr<FJsonObject> Object = ParseUtf8(R"({"Name":1,"\u00c9lan":2,"":3})");
    ASSERT_TRUE(Object.IsValid());
    for (const char* Found : {"Name", "name", "NAME", "nAmE", "\xC3\x89lan", ""})
    {
        EXPECT_NE(Object->Values.Find(StringFromUTF8(Found)), nullptr) << Found;
    }
    // C3 A9 is the small form of the letter C3 89, which folding beyond ASCII would match. The
    // other three are one character too long or too short, so prefix matching or trimming would
    // show.
    for (const char* Missing : {"\xC3\xA9lan", "Names", "Nam", " Name"})
    {
        EXPECT_EQ(Object->Values.Find(StringFromUTF8(Missing)), nullptr) << Missing;
    }
}

TEST(JsonSerializerTest, LaterDuplicateReplacesTheEarlierWithItsOwnName)
{
    const TSharedPtr<FJsonObject> Object = ParseUtf8(R"({"first":0,"Key":1,"last":2,"KEY":3})");
    ASSERT_TRUE(Object.IsValid());
    // The later member takes over the earlier one's position as well as its value: KEY stands
    // second, not last.
    EXPECT_EQ(MemberNames(*Object), "first,KEY,last");
    double Number = 0;
    ASSERT_TRUE(Object->Values.FindChecked(TEXT("key"))->TryGetNumber(Number));
    EXPECT_EQ(Number, 3.0);
}

TEST(JsonSerializerTest, NullMemberIsAValueOfKindNull)
{
    const TSharedPtr<FJsonObject> Object = ParseUtf8(R"({"z":null})");
    ASSERT_TRUE(Object.IsValid());
    // Find answers with a pointer to the stored pointer: the outer one is null when the name is
    // absent, the inner one must be valid even for a JSON null.
    const TSharedPtr<FJsonValue>* const Member = Object->Values.Find(TEXT("z"));
    ASSERT_NE(Member, nullptr);
    ASSERT_TRUE(Member->IsValid());
    EXPECT_EQ((*Member)->GetType(), EJson::Null);
}

TEST(JsonSerializerTest, ArraysKeepTheirElementsInTextOrder)
{
    const TSharedPtr<FJsonObject> Object = ParseUtf8(R"({"a":[3,"two",true,null,[1],{"k":1}]})");
    ASSERT_TRUE(Object.IsValid());
    const TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
    ASSERT_TRUE(Object->Values.FindChecked(TEXT("a"))->TryGetArray(Elements));
    std::vector<EJson> Kinds;
    for (const TSharedPtr<FJsonValue>& Element : *Elements)
    {
        Kinds.push_back(Element->GetType());
    }
    // Each element has a different kind, so comparing kinds alone reveals any change of order.
    EXPECT_EQ(Kinds, (std::vector<EJson>{EJson::Number, EJson::String, EJson::Boolean, EJson::Null, EJson::Array,
                                         EJson::Object}));
}

TEST(JsonSerializerTest, EscapesAreResolved)
{
    // The raw literal leaves every escape for the reader to resolve. The last two in "s" are a
    // surrogate pair that must join into the single character U+1F600.
    const TSharedPtr<FJsonObject> Object =
        ParseUtf8(R"({"s":"q\" b\\ s\/ \b\f\n\r\t \u00e9 \ud83d\ude00", "k\"ey":1})");
    ASSERT_TRUE(Object.IsValid());
    FString Text;
    ASSERT_TRUE(Object->Values.FindChecked(TEXT("s"))->TryGetString(Text));
    EXPECT_EQ(Text.View(), std::u16string_view(u"q\" b\\ s/ \b\f\n\r\t \u00e9 \U0001F600"));
    // Escapes in names are resolved too: the member is found as k"ey, without the backslash.
    EXPECT_NE(Object->Values.Find(TEXT("k\"ey")), nullptr);
}

TEST(JsonSerializerTest, LoneSurrogatesStayAsTheirCodeUnits)
{
    struct FSurrogateCase
    {
        const char* Label;
        std::u16string Text;
        std::u16string Expected; // the string member "s" holds this, or the text fails when empty
    };
    // The outcome depends on how the surrogate is written. A lone D800 is kept as a raw code unit
    // but fails the text as an escape, while a lone DC00 is kept either way. The z after a raw
    // unit also ends the C++ hex escape, as it is no hex digit.
    const FSurrogateCase Cases[] = {
        {"lone high surrogate in the text", u"{\"s\":\"a\xD800z\"}", u"a\xD800z"},
        {"lone low surrogate in the text", u"{\"s\":\"a\xDC00z\"}", u"a\xDC00z"},
        {"reversed pair in the text", u"{\"s\":\"\xDC00\xD800\"}", u"\xDC00\xD800"},
        {"escaped lone low surrogate", uR"({"s":"a\uDC00z"})", u"a\xDC00z"},
        {"escaped lone high surrogate", uR"({"s":"a\uD800z"})", u""},
        {"escaped high surrogate before a non-surrogate escape", uR"({"s":"\uD800\u0041"})", u""},
        {"escaped pair", uR"({"s":"\uD800\uDC00"})", u"\U00010000"},
    };
    for (const FSurrogateCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        const TSharedPtr<FJsonObject> Object = ParseText(FString(Case.Text));
        // Empty stands for failure here, so a case that should parse to an empty string could not
        // be expressed in this table.
        ASSERT_EQ(Object.IsValid(), !Case.Expected.empty());
        if (Object.IsValid())
        {
            FString Text;
            ASSERT_TRUE(Object->Values.FindChecked(TEXT("s"))->TryGetString(Text));
            // Compared as UTF-16 because a lone surrogate has no valid UTF-8 form.
            EXPECT_EQ(Text.View(), std::u16string_view(Case.Expected));
        }
    }
}

namespace
{
/** How many arrays or objects are nested inside the member "a" of Root, following first elements and members "a". */
int32 NestingDepth(const FJsonObject& Root)
{
    int32 Levels = 0;
    const TSharedPtr<FJsonValue>* Value = Root.Values.Find(TEXT("a"));
    const TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
    const TSharedPtr<FJsonObject>* Object = nullptr;
    // A loop rather than recursion, which could overflow the stack at the depths tested below. For
    // {"a":[[]]} the outer array counts 1 and leads to the inner one, which counts 2 and ends the
    // walk because it is empty. The root is not counted, and a scalar stops the walk uncounted.
    while (Value)
    {
        if ((*Value)->TryGetArray(Elements))
        {
            Value = Elements->IsEmpty() ? nullptr : &(*Elements)[0];
        }
        else if ((*Value)->TryGetObject(Object))
        {
            Value = (*Object)->Values.Find(TEXT("a"));
        }
        else
        {
            break;
        }
        ++Levels;
    }
    return Levels;
}
} // namespace

TEST(JsonSerializerTest, AMillionLevelsDeepParseAndAreDestroyedWithoutRecursion)
{
    constexpr int32 Depth = 1000000;
    TSharedPtr<FJsonObject> Arrays = ParseUtf8(NestedArrays(Depth));
    ASSERT_TRUE(Arrays.IsValid());
    EXPECT_EQ(NestingDepth(*Arrays), Depth);
    // Destroys the tree here, so that its teardown is part of the test and its memory is free
    // before the next tree is built.
    Arrays.Reset();

    // Objects weigh more per level; this many already overflow a thread's stack when torn down recursively.
    constexpr int32 ObjectDepth = 200000;
    std::string Objects = "{";
    for (int32 Level = 0; Level < ObjectDepth; ++Level)
    {
        Objects += "\"a\":{";
    }
    // One brace more than there are levels, to close the root: a depth of 1 gives {"a":{}}.
    Objects.append(static_cast<size_t>(ObjectDepth) + 1, '}');
    TSharedPtr<FJsonObject> Nested = ParseUtf8(Objects);
    ASSERT_TRUE(Nested.IsValid());
    EXPECT_EQ(NestingDepth(*Nested), ObjectDepth);
    Nested.Reset();

    // Unclosed: the partial tree goes when the text fails.
    EXPECT_FALSE(ParseUtf8(NestedArrays(Depth, false)).IsValid());
}
