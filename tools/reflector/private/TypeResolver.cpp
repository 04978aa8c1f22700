/*
 * Checks the written types of a module's declarations against what reflection supports and fills
 * in their kind, type name and normalized C++ spelling. AddModuleTypes must first see all the
 * module's headers, since ResolveHeader looks names up in the maps it fills. ResolveHeader then
 * sends each parameter, result and property through ResolveValue, which picks a resolver by the
 * type's shape and is called again for container elements. The inner resolvers report plain text,
 * to which the outer ones add the declaration's name, and ResolveHeader the path and line.
 */
#include "TypeResolver.h"

namespace
{
// Judges by spelling alone, which is how a class of another module can be accepted without its
// declaration. "UFoo" passes; a lone "U" and a qualified "UFoo::Bar" don't.
bool LooksLikeObjectClass(const std::string& Name)
{
    return Name.size() >= 2 && (Name[0] == 'U' || Name[0] == 'A') && Name.find("::") == std::string::npos;
}

// Maps a spelling found in a header to its kind and to the spelling used from then on: "int" and
// "int32" both become "int32".
struct FScalarType
{
    const char* Written;
    EPropertyKind Kind;
    const char* CppType;
};

constexpr FScalarType ScalarTypes[] = {
    {"bool", EPropertyKind::Bool, "bool"},         {"int32", EPropertyKind::Int, "int32"},
    {"int", EPropertyKind::Int, "int32"},          {"float", EPropertyKind::Float, "float"},
    {"double", EPropertyKind::Double, "double"},   {"uint8", EPropertyKind::Byte, "uint8"},
    {"FString", EPropertyKind::Str, "FString"},    {"FName", EPropertyKind::Name, "FName"},
    {"FVector", EPropertyKind::Struct, "FVector"}, {"FVector2D", EPropertyKind::Struct, "FVector2D"},
};
} // namespace

// The maps keep pointers to the declarations inside Headers, so those vectors must stay alive and
// must not be resized while the resolver is in use.
bool FTypeResolver::AddModuleTypes(const std::vector<FHeaderModel>& Headers, FReflectorError& OutError)
{
    // One table serves all three kinds of declaration, so an enum and a class with the same name
    // clash too.
    std::map<std::string, std::pair<std::string, int>> Seen;
    const auto Add = [&](const std::string& Name, const FHeaderModel& Header, const int Line)
    {
        // When the name is taken, emplace inserts nothing and It points at the earlier entry. The
        // error is therefore placed at the second declaration and quotes the position of the
        // first.
        const auto [It, bInserted] = Seen.emplace(Name, std::make_pair(Header.Path, Line));
        if (!bInserted)
        {
            OutError = FReflectorError{Header.Path, Line,
                                       "type '" + Name + "' is already declared at " + It->second.first + ":" +
                                           std::to_string(It->second.second)};
        }
        return bInserted;
    };
    for (const FHeaderModel& Header : Headers)
    {
        for (const FClassDecl& Class : Header.Classes)
        {
            if (!Add(Class.Name, Header, Class.Line))
            {
                return false;
            }
            Classes[Class.Name] = &Class;
        }
        for (const FEnumDecl& Enum : Header.Enums)
        {
            if (!Add(Enum.Name, Header, Enum.Line))
            {
                return false;
            }
            Enums[Enum.Name] = &Enum;
        }
        for (const FDelegateDecl& Delegate : Header.Delegates)
        {
            if (!Add(Delegate.Name, Header, Delegate.Line))
            {
                return false;
            }
            Delegates[Delegate.Name] = &Delegate;
        }
    }
    return true;
}

// Apart from the const that ResolvePointer writes into the spelling, const and reference marks on
// Syntax aren't judged here. The rules differ for parameters, results, properties and elements, so
// each caller checks them itself. Out is reset first, so nothing from an earlier resolve remains.
bool FTypeResolver::ResolveValue(const FTypeSyntax& Syntax, const EUse Use, FPropertyType& Out,
                                 std::string& OutError) const
{
    Out = FPropertyType{};
    if (Syntax.bConstPointer)
    {
        OutError = "const pointer '" + Syntax.ToString() + "' is not supported";
        return false;
    }
    if (Syntax.PointerCount > 1)
    {
        OutError = "pointer to pointer '" + Syntax.ToString() + "' is not supported";
        return false;
    }
    // Pointers leave before the template names are compared, so a pointer to a TArray is refused
    // by ResolvePointer as a non-UObject type.
    if (Syntax.PointerCount == 1)
    {
        return ResolvePointer(Syntax, Out, OutError);
    }
    const std::string& Base = Syntax.BaseName;
    if (Base == "TArray" || Base == "TMap" || Base == "TEnumAsByte")
    {
        const size_t Expected = Base == "TMap" ? 2 : 1;
        // ResolveEnumAsByte reads TemplateArgs[0] without a check and relies on this count.
        if (Syntax.TemplateArgs.size() != Expected)
        {
            OutError =
                "'" + Base + "' needs " + std::to_string(Expected) + " template argument" + (Expected == 1 ? "" : "s");
            return false;
        }
        return Base == "TEnumAsByte" ? ResolveEnumAsByte(Syntax, Out, OutError)
                                     : ResolveContainer(Syntax, Use, Out, OutError);
    }
    if (!Syntax.TemplateArgs.empty())
    {
        OutError = "unknown type '" + Syntax.ToString() + "'";
        return false;
    }
    return ResolveNamed(Syntax, Use, Out, OutError);
}

bool FTypeResolver::ResolvePointer(const FTypeSyntax& Syntax, FPropertyType& Out, std::string& OutError) const
{
    const std::string& Base = Syntax.BaseName;
    // The prefix test alone would let through a module enum or delegate whose name starts with U
    // or A, so known ones are excluded. A name unknown to the module is accepted as a class from
    // elsewhere.
    const bool bKnownNonObject = Enums.count(Base) || Delegates.count(Base);
    if (!LooksLikeObjectClass(Base) || bKnownNonObject || !Syntax.TemplateArgs.empty())
    {
        OutError = "pointer to non-UObject type '" + Syntax.ToString() + "' is not supported";
        return false;
    }
    Out.Kind = EPropertyKind::Object;
    Out.TypeName = Base;
    // The const of the pointed-to object stays in the spelling but not in the name: "const
    // AActor*" has TypeName "AActor".
    Out.CppType = std::string(Syntax.bConst ? "const " : "") + Base + "*";
    return true;
}

bool FTypeResolver::ResolveEnumAsByte(const FTypeSyntax& Syntax, FPropertyType& Out, std::string& OutError) const
{
    const FTypeSyntax& Arg = Syntax.TemplateArgs[0];
    const auto Enum = Enums.find(Arg.BaseName);
    // The argument must be the bare name of an enum collected by AddModuleTypes; an enum from
    // another module is refused.
    if (Enum == Enums.end() || Arg.PointerCount || Arg.bConst || Arg.bReference || !Arg.TemplateArgs.empty())
    {
        OutError = "'" + Syntax.ToString() + "' does not name a UENUM of this module";
        return false;
    }
    Out.Kind = EPropertyKind::EnumAsByte;
    Out.TypeName = Arg.BaseName;
    Out.CppType = "TEnumAsByte<" + Arg.BaseName + ">";
    return true;
}

bool FTypeResolver::ResolveContainer(const FTypeSyntax& Syntax, const EUse Use, FPropertyType& Out,
                                     std::string& OutError) const
{
    // Elements are resolved with EUse::Element, so a container inside a container ends here and
    // nesting never goes deeper than one level.
    if (Use == EUse::Element)
    {
        OutError = "nested container '" + Syntax.ToString() + "' is not supported";
        return false;
    }
    Out.Kind = Syntax.BaseName == "TArray" ? EPropertyKind::Array : EPropertyKind::Map;
    Out.CppType = Syntax.BaseName + "<";
    for (size_t I = 0; I < Syntax.TemplateArgs.size(); ++I)
    {
        const FTypeSyntax& Arg = Syntax.TemplateArgs[I];
        // Const before a pointer belongs to the object, not to the element, so TArray<const UFoo*>
        // passes while TArray<const int32> is refused.
        if ((Arg.bConst && Arg.PointerCount == 0) || Arg.bReference || Arg.bRvalueReference)
        {
            OutError = "container element '" + Arg.ToString() + "' cannot be const or a reference";
            return false;
        }
        FPropertyType Element;
        if (!ResolveValue(Arg, EUse::Element, Element, OutError))
        {
            return false;
        }
        // The spelling is built from the resolved elements: TMap<FName, int> becomes "TMap<FName,
        // int32>". Inner keeps the written order, key before value. Element's CppType must be read
        // before the move on the next line.
        Out.CppType += (I ? ", " : "") + Element.CppType;
        Out.Inner.push_back(std::move(Element));
    }
    Out.CppType += ">";
    return true;
}

bool FTypeResolver::ResolveNamed(const FTypeSyntax& Syntax, const EUse Use, FPropertyType& Out,
                                 std::string& OutError) const
{
    const std::string& Base = Syntax.BaseName;
    const auto NameType = [&](const EPropertyKind Kind)
    {
        Out.Kind = Kind;
        Out.TypeName = Base;
        Out.CppType = Base;
        return true;
    };
    // Built-in names are tried first, so they win over a module type of the same name. TypeName is
    // set just for the struct kinds and stays empty for the others.
    for (const FScalarType& Scalar : ScalarTypes)
    {
        if (Base == Scalar.Written)
        {
            Out.Kind = Scalar.Kind;
            Out.CppType = Scalar.CppType;
            if (Scalar.Kind == EPropertyKind::Struct)
            {
                Out.TypeName = Scalar.CppType;
            }
            return true;
        }
    }
    if (const auto Enum = Enums.find(Base); Enum != Enums.end())
    {
        if (!Enum->second->bEnumClass)
        {
            OutError = "plain enum '" + Base + "' must be used as TEnumAsByte<" + Base + ">";
            return false;
        }
        if (Enum->second->UnderlyingType != "uint8")
        {
            OutError = "enum class '" + Base + "' needs 'uint8' as its underlying type to be reflected";
            return false;
        }
        return NameType(EPropertyKind::Enum);
    }
    if (Delegates.count(Base))
    {
        // This also refuses a delegate as a container element, even within a property, because the
        // element is resolved with EUse::Element.
        if (Use != EUse::Property)
        {
            OutError = "delegate type '" + Base + "' is only supported as a UPROPERTY";
            return false;
        }
        return NameType(EPropertyKind::Delegate);
    }
    // Only adds a clearer message. An object class of another module used by value isn't known
    // here and ends as an unknown type.
    if (Classes.count(Base) || Base == "UObject")
    {
        OutError = "object type '" + Base + "' must be used through a pointer";
        return false;
    }
    OutError = "unknown type '" + Syntax.ToString() + "'";
    return false;
}

// Resolves the type into Param.Type, then applies the reference rules. With bReturn set, the bOut,
// bConstRef and bConstParm flags are left untouched.
bool FTypeResolver::ResolveParam(FParamDecl& Param, const bool bReturn, std::string& OutError) const
{
    const FTypeSyntax& Syntax = Param.Syntax;
    if (Syntax.bRvalueReference)
    {
        OutError = "rvalue reference '" + Syntax.ToString() + "' is not supported";
        return false;
    }
    if (!ResolveValue(Syntax, EUse::Parameter, Param.Type, OutError))
    {
        return false;
    }
    const bool bObject = Param.Type.Kind == EPropertyKind::Object;
    if (bReturn)
    {
        // A result may be a reference only when it is const and not an object pointer: "const
        // FString&" passes, while "FString&" and "UFoo*&" are refused.
        if (Syntax.bReference && !(Syntax.bConst && !bObject))
        {
            OutError = "reference result '" + Syntax.ToString() + "' is not supported";
            return false;
        }
        return true;
    }
    // In "const UFoo*&" the const covers the object while the pointer itself stays writable. The
    // flags below can't tell this apart from a const reference, so the form is refused.
    if (bObject && Syntax.bConst && Syntax.bReference)
    {
        OutError = "reference to a const object pointer '" + Syntax.ToString() + "' is not supported";
        return false;
    }
    // At most one flag is set: "int32&" gives bOut, "const FString&" bConstRef, "const UFoo*"
    // bConstParm, and a plain "int32" none.
    Param.bOut = Syntax.bReference && !Syntax.bConst;
    Param.bConstRef = Syntax.bReference && Syntax.bConst;
    Param.bConstParm = Syntax.bConst && !Syntax.bReference;
    return true;
}

bool FTypeResolver::ResolveProperty(FPropertyDecl& Property, std::string& OutError) const
{
    const FTypeSyntax& Syntax = Property.Syntax;
    // A const with a pointer is let through, since it applies to the object: "const UFoo*" is a
    // valid property, "const int32" isn't.
    if (Syntax.bReference || Syntax.bRvalueReference || (Syntax.bConst && Syntax.PointerCount == 0))
    {
        OutError = "property '" + Property.Name + "' cannot be const or a reference";
        return false;
    }
    if (!ResolveValue(Syntax, EUse::Property, Property.Type, OutError))
    {
        OutError = "property '" + Property.Name + "': " + OutError;
        return false;
    }
    return true;
}

// Stops at the first error. Types resolved before it stay written in Header, so a failed header is
// only partly resolved.
bool FTypeResolver::ResolveHeader(FHeaderModel& Header, FReflectorError& OutError) const
{
    // Shared by the lambdas and the resolvers. Fail copies its current text, so the message must
    // be complete before Fail is called.
    std::string Message;
    const auto Fail = [&](const int Line)
    {
        OutError = FReflectorError{Header.Path, Line, Message};
        return false;
    };
    const auto ResolveParams = [&](std::vector<FParamDecl>& Params, const std::string& Owner)
    {
        for (FParamDecl& Param : Params)
        {
            if (!ResolveParam(Param, false, Message))
            {
                // Puts the context in front of the inner text, giving for example: parameter 'X'
                // of 'Run': unknown type 'FFoo'.
                Message = "parameter '" + Param.Name + "' of " + Owner + ": " + Message;
                return Fail(Param.Line);
            }
        }
        return true;
    };
    for (FClassDecl& Class : Header.Classes)
    {
        // Only names known to be an enum or delegate are refused. Any other super class name is
        // accepted, as it may belong to another module.
        if (Enums.count(Class.SuperName) || Delegates.count(Class.SuperName))
        {
            Message = "super class '" + Class.SuperName + "' of '" + Class.Name + "' is not a UObject class";
            return Fail(Class.Line);
        }
        for (FFunctionDecl& Function : Class.Functions)
        {
            // ResolveParams has already filled OutError with the parameter's own line, so the
            // callers just pass the failure on.
            if (!ResolveParams(Function.Params, "'" + Function.Name + "'"))
            {
                return false;
            }
            if (Function.bHasReturn && !ResolveParam(Function.Return, true, Message))
            {
                Message = "result of '" + Function.Name + "': " + Message;
                return Fail(Function.Return.Line);
            }
        }
        for (FPropertyDecl& Property : Class.Properties)
        {
            if (!ResolveProperty(Property, Message))
            {
                return Fail(Property.Line);
            }
        }
    }
    for (FDelegateDecl& Delegate : Header.Delegates)
    {
        if (!ResolveParams(Delegate.Params, "delegate '" + Delegate.Name + "'"))
        {
            return false;
        }
    }
    return true;
}
