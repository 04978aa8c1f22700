#pragma once

#include "HeaderModel.h"
#include "ReflectorError.h"
#include "Token.h"

#include <string>
#include <vector>

/**
 * Splits header text into tokens. Comments, string/char literals' contents and preprocessor lines are never
 * mistaken for markup; the include directives are recorded on the side.
 */
class FTokenizer final
{
public:
    /** Tokenizes Text; returns false and fills OutError on an unterminated comment or literal. */
    static bool Tokenize(const std::string& FileName, const std::string& Text, std::vector<FToken>& OutTokens,
                         std::vector<FIncludeDirective>& OutIncludes, FReflectorError& OutError);
};
