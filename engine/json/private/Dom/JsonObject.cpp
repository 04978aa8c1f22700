/*
 * Destroys an object's members through ReleaseChild, so deeply nested documents do not exhaust the
 * stack.
 */
#include "Dom/JsonObject.h"

#include "Dom/JsonTeardown.h"
#include "Dom/JsonValue.h"

FJsonObject::~FJsonObject()
{
    for (TPair<FString, TSharedPtr<FJsonValue>>& Member : Values)
    {
        UE::Json::Private::ReleaseChild(Member.Value);
    }
}
