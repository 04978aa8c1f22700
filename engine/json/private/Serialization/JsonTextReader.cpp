#include "Serialization/JsonTextReader.h"

#include "Serialization/JsonSplitTreeBuilder.h"
#include "Serialization/JsonTextEncoding.h"
#include "Serialization/JsonTreeBuilder.h"

#include <rapidjson/reader.h>

namespace UE::Json::Private
{
namespace
{
// Iterative: the reader keeps its own stack on the heap, so nesting depth costs no call stack. The reader's number
// conversion is not used (the tree builder reads numbers itself), so its fast one is enough.
constexpr unsigned ParseFlags = rapidjson::kParseIterativeFlag;

template<typename HandlerType>
bool Read(const TCHAR* Text, int32 Length, HandlerType& Handler)
{
    rapidjson::GenericStringStream<FJsonTextEncoding> Stream(Text);
    // The handlers read the stream's position while they receive events: where a number starts, where an array ends.
    Handler.SetReadPosition(&Stream.src_);
    rapidjson::GenericReader<FJsonTextEncoding, FJsonTextEncoding> Reader;
    const rapidjson::ParseResult Result = Reader.Parse<ParseFlags>(Stream, Handler);
    return !Result.IsError() && Stream.Tell() == static_cast<size_t>(Length);
}
} // namespace

bool ReadJsonText(const TCHAR* Text, int32 Length, FJsonTreeBuilder& Handler)
{
    return Read(Text, Length, Handler);
}

bool ReadJsonText(const TCHAR* Text, int32 Length, FJsonSplitTreeBuilder& Handler)
{
    return Read(Text, Length, Handler);
}
} // namespace UE::Json::Private
