#pragma once

#include "CoreTypes.h"

/** The kind of a JSON value. */
enum class EJson : uint8
{
    Null,
    String,
    Number,
    Boolean,
    Array,
    Object,
};
