#pragma once

#include "Templates/SharedPointer.h"

class FJsonValue;

namespace UE::Json::Private
{
/**
 * Drops Child, a member or element of a value or object being destroyed. Releasing an array or object value can
 * destroy it and so its own children in turn; to keep the stack flat at any depth, such a release made while another
 * one is already running on this thread is queued, and the outermost release works the queue off one value at a time.
 */
void ReleaseChild(TSharedPtr<FJsonValue>& Child);
} // namespace UE::Json::Private
