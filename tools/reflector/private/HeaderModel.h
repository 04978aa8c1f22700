#pragma once

#include <string>
#include <vector>

/** Access section a member was declared in. */
enum class EMemberAccess
{
    Public,
    Protected,
    Private,
};

/** A type as written: `const TArray<UFoo*>&` is base TArray, one template argument, const, reference. */
struct FTypeSyntax
{
    std::string BaseName;
    std::vector<FTypeSyntax> TemplateArgs;
    bool bConst = false;
    int PointerCount = 0;
    bool bReference = false;
    bool bRvalueReference = false;
    bool bConstPointer = false;
    int Line = 0;

    /** The type as it is spelled back in generated code, `const` and `&` included. */
    std::string ToString() const;
};

/** What a reflected type turns into: the property kind and the names generated code needs for it. */
enum class EPropertyKind
{
    Bool,
    Int,
    Float,
    Double,
    Byte,
    EnumAsByte,
    Enum,
    Str,
    Name,
    Struct,
    Object,
    Array,
    Map,
    Delegate,
};

/** A resolved value type, with `const` and `&` already split off into the owning parameter. */
struct FPropertyType
{
    EPropertyKind Kind = EPropertyKind::Int;
    /** The value type in generated code: `int32`, `TArray<FString>`, `UFoo*`, `const UFoo*`. */
    std::string CppType;
    /** Class for Object, struct for Struct (`FVector`), enum for Enum/EnumAsByte, delegate type for Delegate. */
    std::string TypeName;
    /** Element type of an Array; key then value of a Map. */
    std::vector<FPropertyType> Inner;
};

/** A function or delegate parameter, or a return value. */
struct FParamDecl
{
    std::string Name;
    FTypeSyntax Syntax;
    FPropertyType Type;
    /** `const T` by value, or a const object pointer. */
    bool bConstParm = false;
    /** `const T&`: passed as the stepped-in local. */
    bool bConstRef = false;
    /** `T&`: written back to the caller. */
    bool bOut = false;
    int Line = 0;
};

/** A UFUNCTION of a class. */
struct FFunctionDecl
{
    std::string Name;
    int Line = 0;
    EMemberAccess Access = EMemberAccess::Private;
    bool bStatic = false;
    bool bVirtual = false;
    bool bConst = false;
    bool bBlueprintCallable = false;
    bool bBlueprintPure = false;
    std::vector<FParamDecl> Params;
    bool bHasReturn = false;
    FParamDecl Return;
};

/** A UPROPERTY member of a class. */
struct FPropertyDecl
{
    std::string Name;
    int Line = 0;
    EMemberAccess Access = EMemberAccess::Private;
    FTypeSyntax Syntax;
    FPropertyType Type;
    bool bEdit = false;
    bool bBlueprintVisible = false;
    bool bBlueprintReadOnly = false;
    bool bBlueprintAssignable = false;
    bool bTransient = false;
};

/** A UCLASS. */
struct FClassDecl
{
    std::string Name;
    std::string SuperName;
    int Line = 0;
    int GeneratedBodyLine = 0;
    bool bRequiredAPI = false;
    std::vector<FFunctionDecl> Functions;
    std::vector<FPropertyDecl> Properties;
};

/** One enumerator of a UENUM, with the line it is named on. */
struct FEnumerator
{
    std::string Name;
    int Line = 0;
};

/** A UENUM, plain or `enum class`. */
struct FEnumDecl
{
    std::string Name;
    int Line = 0;
    bool bEnumClass = false;
    /** Underlying type as written (`uint8`), empty when none is given. */
    std::string UnderlyingType;
    std::vector<FEnumerator> Enumerators;
};

/** A DECLARE_DYNAMIC_MULTICAST_DELEGATE* declaration. */
struct FDelegateDecl
{
    std::string Name;
    int Line = 0;
    std::vector<FParamDecl> Params;
};

/** An `#include` directive of a header, kept to check where the generated include stands. */
struct FIncludeDirective
{
    std::string Path;
    int Line = 0;
};

/** Everything reflected in one header, in declaration order per kind. */
struct FHeaderModel
{
    std::string Path;
    std::string Text;
    /** File name without folder and extension: `VX_Math`. */
    std::string BaseName;
    /** How generated code includes the header: the path below its `public/` folder, or the file name. */
    std::string IncludeName;
    std::vector<FClassDecl> Classes;
    std::vector<FEnumDecl> Enums;
    std::vector<FDelegateDecl> Delegates;
    std::vector<FIncludeDirective> Includes;

    bool HasMarkup() const { return !Classes.empty() || !Enums.empty() || !Delegates.empty(); }
};
