#pragma once

#include "HeaderModel.h"
#include "ReflectorError.h"

#include <string>

/**
 * Reads the reflection markup of one header into an FHeaderModel. Only the syntax is checked here: names and
 * duplicates are checked over the model by FDeclarationChecker, and types are resolved later against the whole
 * module (FTypeResolver), because a header may use types of its siblings.
 */
class FHeaderParser final
{
public:
    /** Parses Text (the contents of Path); returns false and fills OutError on the first problem. */
    static bool Parse(const std::string& Path, const std::string& Text, FHeaderModel& OutModel,
                      FReflectorError& OutError);
};
