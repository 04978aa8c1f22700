// Large texts are read with the help of the worker pool: the tree must be the very one the calling thread alone would
// build, and a text that fails must fail the same way.
#include "JsonTestSupport.h"
#include "JsonTreeDescription.h"
#include "Misc/IQueuedWork.h"
#include "Misc/QueuedThreadPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <future>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
/** Texts at least this long are read with the workers' help. */
constexpr size_t SplitLength = 1u << 20;

/** Appends Number's decimal digits. */
void AppendNumber(std::u16string& Text, int64_t Number)
{
    for (const char Digit : std::to_string(Number))
    {
        Text += static_cast<char16_t>(Digit);
    }
}

/**
 * Appends items numbered from 0, Separator between them, until Text holds at least Length code units; AppendItem(Index)
 * writes one.
 */
template<typename FAppendItem>
void AppendItemsUntil(std::u16string& Text, size_t Length, std::u16string_view Separator, FAppendItem&& AppendItem)
{
    for (int64_t Index = 0; Text.size() < Length; ++Index)
    {
        if (Index > 0)
        {
            Text += Separator;
        }
        AppendItem(Index);
    }
}

/** Every kind of value, escapes, lone surrogates and awkward numbers, in records until the text is long enough. */
std::u16string RecordsDocument()
{
    std::u16string Text = u"{\"format\":\"records\",\"version\":3,\"records\":[\n  ";
    AppendItemsUntil(
        Text, 3 * SplitLength, u" ,\n  ",
        [&](int64_t Record)
        {
            Text += u"{\"id\":";
            AppendNumber(Text, Record);
            Text += u",\"name\":\"Record \\\"";
            AppendNumber(Text, Record);
            Text +=
                u"\\\" caf\\u00e9\",\"neg\":-0,\"tiny\":1e-400,\"big\":9007199254740993,\"frac\":0.1,"
                u"\"flags\":[true,false,null],\"empty\":{},\"none\":[ ],\"escaped\":\"a\\uDC00z\",\"raw\":\"b\xD800y\","
                u"\"nested\":{\"deeper\":[{\"x\":";
            AppendNumber(Text, Record % 97);
            Text += u"}, \"tail\"]}}";
        });
    Text += u"\n ]\n}\n";
    return Text;
}

/** A second-level object with many members; names repeat (ASCII case folded) across the text. */
std::u16string MembersDocument()
{
    std::u16string Text = u"{\"map\":{";
    AppendItemsUntil(Text, 2 * SplitLength, u",",
                     [&](int64_t Member)
                     {
                         Text += u"\"k";
                         AppendNumber(Text, Member);
                         Text += u"\":[";
                         AppendNumber(Text, Member);
                         Text += u"]";
                     });
    Text += u",\"K5\":\"later\"},\"after\":true}";
    return Text;
}

/** A second-level array of numbers only: no array or object closes inside it, so it is never cut. */
std::u16string NumbersDocument()
{
    std::u16string Text = u"{\"numbers\":[";
    AppendItemsUntil(Text, 2 * SplitLength, u",", [&](int64_t Number) { AppendNumber(Text, Number); });
    Text += u"]}";
    return Text;
}

/** Scalars and several large containers side by side at the root. */
std::u16string MixedRootDocument()
{
    std::u16string Text = u"{\"s\":\"x\",\"n\":1.5,\"list\":[";
    AppendItemsUntil(Text, SplitLength, u",",
                     [&](int64_t Element)
                     {
                         Text += u"{\"e\":";
                         AppendNumber(Text, Element);
                         Text += u"}";
                     });
    Text += u"],\"b\":false,\"obj\":{\"inner\":{\"a\":[1,2]},\"z\":null},\"list2\":[";
    AppendItemsUntil(Text, 2 * SplitLength, u",",
                     [&](int64_t Element)
                     {
                         Text += u"[\"";
                         AppendNumber(Text, Element);
                         Text += u"\"]";
                     });
    Text += u"]}";
    return Text;
}

/** A million arrays nested inside the one element of a second-level array. */
std::u16string DeepDocument()
{
    constexpr size_t Depth = 1000000;
    std::u16string Text = u"{\"a\":[";
    Text.append(Depth, u'[');
    Text.append(Depth, u']');
    Text += u"]}";
    return Text;
}

/** Holds a pool's only worker until released, so that nothing else runs on it. */
class FBlockingWork final : public IQueuedWork
{
public:
    explicit FBlockingWork(std::shared_future<void> InRelease) : Release(std::move(InRelease)) {}
    void DoThreadedWork() override
    {
        Started.set_value();
        Release.wait();
        delete this;
    }
    void Abandon() override { delete this; }

    std::promise<void> Started;

private:
    std::shared_future<void> Release;
};

class FJsonSplitTreeBuilderTest : public ::testing::Test
{
protected:
    void SetUp() override { StartPool(4); }

    void TearDown() override { StopPool(); }

    void StartPool(uint32 Workers)
    {
        Pool = FQueuedThreadPool::Allocate();
        ASSERT_TRUE(Pool->Create(Workers, TEXT("JsonTest")));
        GThreadPool = Pool;
    }

    void StopPool()
    {
        GThreadPool = nullptr;
        if (Pool)
        {
            Pool->Destroy();
            delete Pool;
            Pool = nullptr;
        }
    }

    /** The tree of Text read with the pool's workers, or null when the text fails. */
    static TSharedPtr<FJsonObject> ReadWithWorkers(const std::u16string& Text) { return ParseText(FString(Text)); }

    /** The tree of Text read by this thread alone. */
    TSharedPtr<FJsonObject> ReadAlone(const std::u16string& Text) const
    {
        GThreadPool = nullptr;
        TSharedPtr<FJsonObject> Object = ParseText(FString(Text));
        GThreadPool = Pool;
        return Object;
    }

    FQueuedThreadPool* Pool = nullptr;
};
} // namespace

TEST_F(FJsonSplitTreeBuilderTest, WorkersBuildTheSameTreeAsTheCallingThreadAlone)
{
    const std::pair<const char*, std::u16string> Documents[] = {
        {"records in a second-level array", RecordsDocument()},
        {"members of a second-level object, names repeating", MembersDocument()},
        {"numbers only", NumbersDocument()},
        {"large containers beside scalars at the root", MixedRootDocument()},
        {"a million levels deep", DeepDocument()},
    };
    for (const auto& [Label, Text] : Documents)
    {
        SCOPED_TRACE(Label);
        ASSERT_GE(Text.size(), SplitLength);
        const TSharedPtr<FJsonObject> Alone = ReadAlone(Text);
        const TSharedPtr<FJsonObject> Split = ReadWithWorkers(Text);
        ASSERT_TRUE(Alone.IsValid());
        ASSERT_TRUE(Split.IsValid());
        EXPECT_TRUE(DescribeTree(*Alone) == DescribeTree(*Split));
    }
}

TEST_F(FJsonSplitTreeBuilderTest, ALaterMemberInAnotherPartReplacesTheEarlierWithItsName)
{
    const TSharedPtr<FJsonObject> Object = ReadWithWorkers(MembersDocument());
    ASSERT_TRUE(Object.IsValid());
    const TSharedPtr<FJsonObject>* Map = nullptr;
    ASSERT_TRUE(Object->Values.FindChecked(TEXT("map"))->TryGetObject(Map));
    const TPair<FString, TSharedPtr<FJsonValue>>* Found = nullptr;
    for (const TPair<FString, TSharedPtr<FJsonValue>>& Member : (*Map)->Values)
    {
        if (Member.Key == TEXT("k5"))
        {
            Found = &Member;
        }
    }
    ASSERT_NE(Found, nullptr);
    EXPECT_EQ(Utf8(Found->Key), "K5");
    FString Text;
    ASSERT_TRUE(Found->Value->TryGetString(Text));
    EXPECT_EQ(Utf8(Text), "later");
}

TEST_F(FJsonSplitTreeBuilderTest, ALargeTextThatFailsLeavesTheObjectAsItWas)
{
    const std::u16string Records = RecordsDocument();
    const size_t Middle = Records.find(u"\"id\":", Records.size() / 2);
    const size_t Last = Records.rfind(u"\"id\":");
    std::u16string ZeroInside = Records;
    ZeroInside[Middle] = u'\0';
    const std::pair<const char*, std::u16string> Texts[] = {
        {"unclosed root", Records.substr(0, Records.rfind(u'}'))},
        {"content after the root", Records + u"x"},
        {"syntax error in the last record", std::u16string(Records).replace(Last, 5, u"\"id\":01,")},
        {"syntax error in the first record", std::u16string(Records).replace(Records.find(u"\"id\":"), 5, u"\"id\"")},
        {"number too big in the middle", std::u16string(Records).replace(Middle, 5, u"\"id\":1e400,\"was\":")},
        {"zero code unit in the middle", ZeroInside},
        {"unclosed deep array", DeepDocument().substr(0, 1500000)},
    };
    for (const auto& [Label, Text] : Texts)
    {
        SCOPED_TRACE(Label);
        const TSharedPtr<FJsonObject> Before = MakeShared<FJsonObject>();
        TSharedPtr<FJsonObject> Object = Before;
        EXPECT_FALSE(FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(FString(Text)), Object));
        EXPECT_EQ(Object, Before);
    }
}

TEST_F(FJsonSplitTreeBuilderTest, TheCallingThreadReadsEveryPartWhenNoWorkerIsFree)
{
    StopPool();
    StartPool(1);
    std::promise<void> Release;
    auto* const Blocker = new FBlockingWork(Release.get_future().share());
    std::future<void> Started = Blocker->Started.get_future();
    Pool->AddQueuedWork(Blocker);
    Started.wait();

    const std::u16string Text = RecordsDocument();
    const TSharedPtr<FJsonObject> Split = ReadWithWorkers(Text);
    Release.set_value();
    ASSERT_TRUE(Split.IsValid());
    const TSharedPtr<FJsonObject> Alone = ReadAlone(Text);
    ASSERT_TRUE(Alone.IsValid());
    EXPECT_TRUE(DescribeTree(*Alone) == DescribeTree(*Split));
}
