#include "HeaderModel.h"

std::string FTypeSyntax::ToString() const
{
    std::string Result = bConst ? "const " : "";
    Result += BaseName;
    if (!TemplateArgs.empty())
    {
        Result += '<';
        for (size_t I = 0; I < TemplateArgs.size(); ++I)
        {
            Result += (I ? ", " : "") + TemplateArgs[I].ToString();
        }
        Result += '>';
    }
    Result += std::string(static_cast<size_t>(PointerCount), '*');
    if (bConstPointer)
    {
        Result += " const";
    }
    if (bReference)
    {
        Result += '&';
    }
    if (bRvalueReference)
    {
        Result += "&&";
    }
    return Result;
}
