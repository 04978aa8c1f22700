#pragma once

#include "HeaderModel.h"
#include "ReflectorError.h"

/**
 * Checks the meaning of one parsed header that its grammar cannot: the naming prefixes of reflected types,
 * names declared twice within a class, an enum or a delegate, generated macros that would share a line, and
 * that the generated header is the last include. Types are checked later, against the whole module.
 */
class FDeclarationChecker final
{
public:
    /** Returns false and fills OutError with the first problem in declaration order. */
    static bool Check(const FHeaderModel& Header, FReflectorError& OutError);
};
