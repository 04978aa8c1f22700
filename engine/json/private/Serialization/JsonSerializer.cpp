#include "Serialization/JsonSerializer.h"

#include "Dom/JsonObject.h"
#include "Misc/QueuedThreadPool.h"
#include "Serialization/JsonSplitTreeBuilder.h"
#include "Serialization/JsonTextReader.h"
#include "Serialization/JsonTreeBuilder.h"
#include "Templates/UnrealTemplate.h"

namespace
{
using namespace UE::Json::Private;

// Below this length a text is read on the calling thread alone: handing parts to workers would cost more than it saves.
constexpr int32 SplitTextLength = 1 << 20;
// About 128 KiB of text per part: enough values to outweigh queuing the part, enough parts to keep the workers busy.
constexpr int32 PartLength = 1 << 16;

// The stream ends at the first zero code unit; the text's terminator is the one it should end at, so a document that
// stops early at an embedded zero fails the end check.
TSharedPtr<FJsonObject> ReadOnThisThread(const FString& Text)
{
    FJsonTreeBuilder Builder;
    return ReadJsonText(*Text, Text.Len(), Builder) ? Builder.TakeRoot() : nullptr;
}

TSharedPtr<FJsonObject> ReadWithWorkers(const FString& Text, FQueuedThreadPool& Pool)
{
    FJsonSplitTreeBuilder Builder(Pool, PartLength);
    return ReadJsonText(*Text, Text.Len(), Builder) ? Builder.TakeRoot() : nullptr;
}
} // namespace

bool FJsonSerializer::Deserialize(const TSharedRef<TJsonReader<TCHAR>>& Reader, TSharedPtr<FJsonObject>& OutObject)
{
    const FString& Text = Reader->GetText();
    FQueuedThreadPool* const Pool = GThreadPool;
    TSharedPtr<FJsonObject> Root = Text.Len() >= SplitTextLength && Pool && Pool->GetNumThreads() > 0
                                       ? ReadWithWorkers(Text, *Pool)
                                       : ReadOnThisThread(Text);
    if (!Root.IsValid())
    {
        return false;
    }
    OutObject = MoveTemp(Root);
    return true;
}
