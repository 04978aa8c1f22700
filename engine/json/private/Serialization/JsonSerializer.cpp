#include "Serialization/JsonSerializer.h"

#include "Dom/JsonObject.h"
#include "Serialization/JsonTextEncoding.h"
#include "Serialization/JsonTreeBuilder.h"
#include "Templates/UnrealTemplate.h"

#include <rapidjson/reader.h>

namespace
{
using UE::Json::Private::FJsonTextEncoding;

// Iterative: the reader keeps its own stack on the heap, so nesting depth costs no call stack. The reader's number
// conversion is not used (the tree builder reads numbers itself), so its fast one is enough.
constexpr unsigned ParseFlags = rapidjson::kParseIterativeFlag;
} // namespace

bool FJsonSerializer::Deserialize(const TSharedRef<TJsonReader<TCHAR>>& Reader, TSharedPtr<FJsonObject>& OutObject)
{
    const FString& Text = Reader->GetText();
    // The stream ends at the first zero code unit; the text's terminator is the one it should end at, so a document
    // that stops early at an embedded zero is caught by its end position below.
    rapidjson::GenericStringStream<FJsonTextEncoding> Stream(*Text);
    UE::Json::Private::FJsonTreeBuilder Builder;
    Builder.SetReadPosition(&Stream.src_);
    rapidjson::GenericReader<FJsonTextEncoding, FJsonTextEncoding> JsonReader;
    const rapidjson::ParseResult Result = JsonReader.Parse<ParseFlags>(Stream, Builder);
    if (Result.IsError() || Stream.Tell() != static_cast<size_t>(Text.Len()))
    {
        return false;
    }
    TSharedPtr<FJsonObject> Root = Builder.TakeRoot();
    if (!Root.IsValid())
    {
        return false;
    }
    OutObject = MoveTemp(Root);
    return true;
}
