#pragma once

#include "CoreTypes.h"

namespace UE::Json::Private
{
class FJsonTreeBuilder;
class FJsonSplitTreeBuilder;

/**
 * Reads the Length code units at Text as one JSON text and sends what it finds to the handler. Text must be followed by
 * a zero code unit: the reader stops at the first zero, so a text that holds one before its end fails. True when the
 * whole text was read and the handler accepted every event.
 */
bool ReadJsonText(const TCHAR* Text, int32 Length, FJsonTreeBuilder& Handler);
bool ReadJsonText(const TCHAR* Text, int32 Length, FJsonSplitTreeBuilder& Handler);
} // namespace UE::Json::Private
