#pragma once

#include "HeaderModel.h"
#include "ReflectorError.h"

#include <map>
#include <string>
#include <vector>

/**
 * Turns the written types of a module's declarations into property types. It knows the module's classes,
 * enums and delegates from all its headers; any other `U`/`A` pointer is an object class of another module.
 */
class FTypeResolver final
{
public:
    /** Collects the module's type names; fails on a name declared twice. */
    bool AddModuleTypes(const std::vector<FHeaderModel>& Headers, FReflectorError& OutError);

    /** Resolves every parameter, result and property type in place; fails on the first unsupported one. */
    bool ResolveHeader(FHeaderModel& Header, FReflectorError& OutError) const;

    bool IsModuleClass(const std::string& Name) const { return Classes.count(Name) != 0; }

private:
    enum class EUse
    {
        Parameter,
        Property,
        Element,
    };

    bool ResolveValue(const FTypeSyntax& Syntax, EUse Use, FPropertyType& Out, std::string& OutError) const;
    bool ResolvePointer(const FTypeSyntax& Syntax, FPropertyType& Out, std::string& OutError) const;
    bool ResolveEnumAsByte(const FTypeSyntax& Syntax, FPropertyType& Out, std::string& OutError) const;
    bool ResolveContainer(const FTypeSyntax& Syntax, EUse Use, FPropertyType& Out, std::string& OutError) const;
    /** A type without pointer or template arguments: a scalar, a module enum or delegate, else an error. */
    bool ResolveNamed(const FTypeSyntax& Syntax, EUse Use, FPropertyType& Out, std::string& OutError) const;
    bool ResolveParam(FParamDecl& Param, bool bReturn, std::string& OutError) const;
    /** On failure OutError is the whole message, the property's name included. */
    bool ResolveProperty(FPropertyDecl& Property, std::string& OutError) const;

    std::map<std::string, const FClassDecl*> Classes;
    std::map<std::string, const FEnumDecl*> Enums;
    std::map<std::string, const FDelegateDecl*> Delegates;
};
