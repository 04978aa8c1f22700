/*
 * Turns the parsed headers of a module into the text of its C++ reflection code: a header of
 * macros and a source of registration code per input header, and one init source for the package.
 * The outputs are tied together by names alone, which is why the construct names and file ids come
 * from shared helpers. Properties pass through two stages: DefineProperty collects definitions,
 * then DeclareProperties and DefineProperties print them. The model is read without being checked,
 * so the rules of DeclarationChecker, such as the prefix letters, have to hold beforehand.
 */
#include "GeneratedCodeWriter.h"

#include "Crc32.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace
{
/**
 * A parameter taken by value whose type owns memory: the thunk's local dies with the call, so the implementation gets
 * it moved instead of copied (a long string or array would otherwise be copied twice per call).
 */
bool IsMovedIntoCall(const FParamDecl& Param)
{
    const EPropertyKind Kind = Param.Type.Kind;
    // An output has to stay bound to the caller's storage and a const reference binds without a
    // copy, so neither is moved.
    return !Param.bOut && !Param.bConstRef &&
           (Kind == EPropertyKind::Str || Kind == EPropertyKind::Array || Kind == EPropertyKind::Map);
}

const char* const PropertyParams = "UECodeGen_Private::FPropertyParams";

std::string Join(const std::vector<std::string>& Parts, const char* Separator)
{
    std::string Result;
    for (size_t I = 0; I < Parts.size(); ++I)
    {
        // The separator goes in front of every part but the first, so an empty list gives an empty
        // string and a single part stands alone.
        Result += (I ? Separator : "") + Parts[I];
    }
    return Result;
}

// Copies Text as it stands, so it must hold no quote or backslash; the callers pass identifiers
// and package names.
std::string Quote(const std::string& Text)
{
    return "\"" + Text + "\"";
}

/** The reflected name of a class: its C++ name without the one-letter prefix. */
std::string ReflectedClassName(const std::string& Class)
{
    // UVX_XMLNode becomes VX_XMLNode.
    return Class.substr(1);
}

std::string AccessName(const EMemberAccess Access)
{
    switch (Access)
    {
    case EMemberAccess::Public: return "Public";
    case EMemberAccess::Protected: return "Protected";
    case EMemberAccess::Private: break;
    }
    return "Private";
}

// Every kind except a delegate gets CPF_ZeroConstructor, whether it is a member, a parameter or
// the element of a container.
bool IsZeroConstructible(const FPropertyType& Type)
{
    return Type.Kind != EPropertyKind::Delegate;
}

/** The property flags a declaration asks for; the text lists them in the order of their bits, so it is stable. */
struct FPropertyFlags
{
    bool bEdit = false;
    bool bConstParm = false;
    bool bBlueprintVisible = false;
    bool bReadOnly = false;
    bool bParm = false;
    bool bOut = false;
    bool bZeroConstructor = false;
    bool bReturn = false;
    bool bTransient = false;
    bool bInstanced = false;
    bool bAssignable = false;
    /** `Public`, `Protected` or `Private` for class members; empty for parameters. */
    std::string Access;

    // A public int member that sets only bEdit gives "CPF_Edit | CPF_ZeroConstructor |
    // CPF_NativeAccessSpecifierPublic".
    std::string ToString() const
    {
        const std::pair<bool, const char*> All[] = {
            {bEdit, "CPF_Edit"},
            {bConstParm, "CPF_ConstParm"},
            {bBlueprintVisible, "CPF_BlueprintVisible"},
            {bReadOnly, "CPF_BlueprintReadOnly"},
            {bParm, "CPF_Parm"},
            {bOut, "CPF_OutParm"},
            {bZeroConstructor, "CPF_ZeroConstructor"},
            {bReturn, "CPF_ReturnParm"},
            {bTransient, "CPF_Transient"},
            {bInstanced, "CPF_InstancedReference"},
            {bAssignable, "CPF_BlueprintAssignable"},
        };
        std::vector<std::string> Flags;
        for (const auto& [bSet, Name] : All)
        {
            if (bSet)
            {
                Flags.emplace_back(Name);
            }
        }
        if (!Access.empty())
        {
            Flags.push_back("CPF_NativeAccessSpecifier" + Access);
        }
        // The text is pasted in as an argument, so even no flags need an expression.
        return Flags.empty() ? "CPF_None" : Join(Flags, " | ");
    }
};

std::string ParamFlags(const FParamDecl& Param, const bool bReturn)
{
    // Designated initializers have to follow the order of the fields in FPropertyFlags, so a field
    // moved there has to move here too. A result counts as an output as well: a plain returned int
    // gives "CPF_Parm | CPF_OutParm | CPF_ZeroConstructor | CPF_ReturnParm".
    return FPropertyFlags{.bConstParm = Param.bConstParm,
                          .bParm = true,
                          .bOut = Param.bOut || bReturn,
                          .bZeroConstructor = IsZeroConstructible(Param.Type),
                          .bReturn = bReturn,
                          .Access = ""}
        .ToString();
}

std::string MemberFlags(const FPropertyDecl& Property)
{
    // A delegate member is marked as an instanced reference, which goes with the
    // CLASS_HasInstancedReference flag that WriteClassStatics sets on its class.
    return FPropertyFlags{.bEdit = Property.bEdit,
                          .bBlueprintVisible = Property.bBlueprintVisible,
                          .bReadOnly = Property.bBlueprintReadOnly,
                          .bZeroConstructor = IsZeroConstructible(Property.Type),
                          .bTransient = Property.bTransient,
                          .bInstanced = Property.Type.Kind == EPropertyKind::Delegate,
                          .bAssignable = Property.bBlueprintAssignable,
                          .Access = AccessName(Property.Access)}
        .ToString();
}

// The element, key or value type of a container is neither a parameter nor a member, so it carries
// no parameter, edit or access flags.
std::string NestedFlags(const FPropertyType& Type)
{
    return IsZeroConstructible(Type) ? "CPF_ZeroConstructor" : "CPF_None";
}

/** Property class used by the scalar P_GET_PROPERTY macros. */
std::string ScalarPropertyClass(const EPropertyKind Kind)
{
    // The empty result is for kinds that WriteThunk handles in cases of their own; a new scalar
    // kind has to be added here, or the thunk would name no property class.
    switch (Kind)
    {
    case EPropertyKind::Int: return "FIntProperty";
    case EPropertyKind::Float: return "FFloatProperty";
    case EPropertyKind::Double: return "FDoubleProperty";
    case EPropertyKind::Byte:
    case EPropertyKind::EnumAsByte: return "FByteProperty";
    case EPropertyKind::Str: return "FStrProperty";
    case EPropertyKind::Name: return "FNameProperty";
    default: break;
    }
    return "";
}

std::vector<std::string> EnumeratorNames(const FEnumDecl& Enum)
{
    std::vector<std::string> Names;
    for (const FEnumerator& Enumerator : Enum.Enumerators)
    {
        Names.push_back(Enumerator.Name);
    }
    return Names;
}

// Compares by character code and not by locale, so the generated text is the same on every
// machine; capitals sort before small letters.
struct FFunctionOrder
{
    bool operator()(const FFunctionDecl* A, const FFunctionDecl* B) const { return A->Name < B->Name; }
};

// The result points into Class and is valid only while the model is unchanged. The sort is not
// stable, which makes no difference as long as function names are unique within a class.
std::vector<const FFunctionDecl*> SortedFunctions(const FClassDecl& Class)
{
    std::vector<const FFunctionDecl*> Sorted;
    for (const FFunctionDecl& Function : Class.Functions)
    {
        Sorted.push_back(&Function);
    }
    std::sort(Sorted.begin(), Sorted.end(), FFunctionOrder());
    return Sorted;
}

// A public static callable function with an output gives "FUNC_Final | FUNC_Native | FUNC_Static |
// FUNC_Public | FUNC_HasOutParms | FUNC_BlueprintCallable". DescribeDeclarations uses this text
// too, so a different order or spelling changes the hash in the registration record.
std::string FunctionFlags(const FFunctionDecl& Function)
{
    bool bHasOut = false;
    // Only parameters count; a result does not set FUNC_HasOutParms, although its own property is
    // flagged as an output.
    for (const FParamDecl& Param : Function.Params)
    {
        bHasOut = bHasOut || Param.bOut;
    }
    std::vector<std::string> Flags;
    if (!Function.bVirtual)
    {
        Flags.emplace_back("FUNC_Final");
    }
    Flags.emplace_back("FUNC_Native");
    if (Function.bStatic)
    {
        Flags.emplace_back("FUNC_Static");
    }
    Flags.push_back("FUNC_" + AccessName(Function.Access));
    if (bHasOut)
    {
        Flags.emplace_back("FUNC_HasOutParms");
    }
    if (Function.bBlueprintCallable)
    {
        Flags.emplace_back("FUNC_BlueprintCallable");
    }
    if (Function.bBlueprintPure)
    {
        Flags.emplace_back("FUNC_BlueprintPure");
    }
    if (Function.bConst)
    {
        Flags.emplace_back("FUNC_Const");
    }
    return Join(Flags, " | ");
}
} // namespace

/** One `FPropertyParams` static of a statics struct, with its optional bool setter. */
struct FGeneratedCodeWriter::FPropertyDefinition
{
    // Name of the static, such as NewProp_Values, or NewProp_Values_Inner for the element type of
    // that array.
    std::string Member;
    // The right-hand side of the static's definition, without the semicolon.
    std::string Initializer;
    // Statement inside the _SetBit function. Empty for every kind but bool, and then no setter is
    // declared or defined.
    std::string SetBitBody;
};

std::string FGeneratedCodeWriter::FileId(const FHeaderModel& Header) const
{
    // Module Foo and header Bar give FID_Foo_Bar_h. The generated header defines CURRENT_FILE_ID
    // as this text and begins its macro names with it, so both have to come from here.
    return "FID_" + Module.Module + "_" + Header.BaseName + "_h";
}

std::string FGeneratedCodeWriter::EnumConstructName(const std::string& Enum) const
{
    return "Z_Construct_UEnum_" + Module.Module + "_" + Enum;
}

std::string FGeneratedCodeWriter::DelegateConstructName(const std::string& Delegate) const
{
    // FOnDone in module Foo gives Z_Construct_UDelegateFunction_Foo_OnDone__DelegateSignature. The
    // source that defines the function and the init source that lists it both depend on this
    // spelling.
    return "Z_Construct_UDelegateFunction_" + Module.Module + "_" + Delegate.substr(1) + "__DelegateSignature";
}

std::string FGeneratedCodeWriter::PackageConstructName() const
{
    return "Z_Construct_UPackage_" + Module.PackageSymbol;
}

std::string FGeneratedCodeWriter::ClassDeclaration(const std::string& Class, const bool bNoRegister) const
{
    // The _NoRegister function just returns StaticClass(), while the plain one constructs the full
    // class. Properties refer to the first, so naming a type does not construct it.
    const std::string Name = "Z_Construct_UClass_" + Class + (bNoRegister ? "_NoRegister" : "");
    if (Class == "UObject")
    {
        return "COREUOBJECT_API UClass* " + Name + "();";
    }
    if (Types.IsModuleClass(Class))
    {
        return Module.Api + " UClass* " + Name + "();";
    }
    // Another module's class: its export macro is not known here and every export macro is empty.
    return "UClass* " + Name + "();";
}

// Adds one declaration per type that needs a construct function. Repeats are allowed, because
// WriteGeneratedSource removes them; that works only while the same function is spelled the same
// way each time.
void FGeneratedCodeWriter::AddTypeReferences(const FPropertyType& Type, std::vector<std::string>& Out) const
{
    switch (Type.Kind)
    {
    case EPropertyKind::Struct:
        Out.push_back("COREUOBJECT_API UScriptStruct* Z_Construct_UScriptStruct_" + Type.TypeName + "();");
        break;
    case EPropertyKind::Object: Out.push_back(ClassDeclaration(Type.TypeName, true)); break;
    case EPropertyKind::Enum:
    case EPropertyKind::EnumAsByte:
        Out.push_back(Module.Api + " UEnum* " + EnumConstructName(Type.TypeName) + "();");
        break;
    case EPropertyKind::Delegate:
        Out.push_back(Module.Api + " UFunction* " + DelegateConstructName(Type.TypeName) + "();");
        break;
    default: break;
    }
    // A container adds no line of its own, only those of its parts: a map from strings to objects
    // of class UFoo adds just the declaration for UFoo.
    for (const FPropertyType& Inner : Type.Inner)
    {
        AddTypeReferences(Inner, Out);
    }
}

// Appends the definition for Type after those of its parts, whose addresses its initializer takes.
// An array Values adds NewProp_Values_Inner and then NewProp_Values, so one call can add several
// entries; callers keep their own list of the top-level names.
void FGeneratedCodeWriter::DefineProperty(const FPropertyType& Type, const std::string& ReflectedName,
                                          const std::string& Member, const std::string& Flags,
                                          const std::string& Container, const std::string& Field,
                                          std::vector<FPropertyDefinition>& Out) const
{
    // An empty Container marks the inside of an array or map: such a property is no field of a
    // struct, so its offset is 0.
    const std::string Offset = Container.empty() ? "0" : "STRUCT_OFFSET(" + Container + ", " + Field + ")";
    const std::string Head = Quote(ReflectedName) + ", " + Flags + ", " + Offset;
    FPropertyDefinition Definition;
    // Set before the switch, as DefineBoolSetter builds the setter's name from it.
    Definition.Member = Member;
    switch (Type.Kind)
    {
    case EPropertyKind::Bool: DefineBoolSetter(ReflectedName, Flags, Container, Field, Definition); break;
    case EPropertyKind::Int:
    case EPropertyKind::Float:
    case EPropertyKind::Double:
    case EPropertyKind::Byte:
    case EPropertyKind::Str:
    case EPropertyKind::Name:
        Definition.Initializer = "UECodeGen_Private::MakeParams<" + Type.CppType + ">(" + Head + ")";
        break;
    case EPropertyKind::EnumAsByte:
        Definition.Initializer =
            "UECodeGen_Private::MakeByteParams(" + Head + ", " + EnumConstructName(Type.TypeName) + ")";
        break;
    case EPropertyKind::Enum:
        // An enum property takes the address of a second property that describes its storage, so
        // that one is defined first, with uint8 as its type.
        Out.push_back(FPropertyDefinition{
            Member + "_Underlying", "UECodeGen_Private::MakeParams<uint8>(\"UnderlyingType\", CPF_ZeroConstructor, 0)",
            ""});
        Definition.Initializer = "UECodeGen_Private::MakeEnumParams(" + Head + ", " + EnumConstructName(Type.TypeName) +
                                 ", &" + Member + "_Underlying)";
        break;
    case EPropertyKind::Struct:
        Definition.Initializer =
            "UECodeGen_Private::MakeStructParams(" + Head + ", Z_Construct_UScriptStruct_" + Type.TypeName + ")";
        break;
    case EPropertyKind::Object:
        // Here, as for enums, structs and delegates, the construct function is passed and not
        // called, so initializing the static constructs no other type.
        Definition.Initializer =
            "UECodeGen_Private::MakeObjectParams(" + Head + ", Z_Construct_UClass_" + Type.TypeName + "_NoRegister)";
        break;
    case EPropertyKind::Array:
        // Container and Field are passed empty on purpose, which gives the element offset 0 and a
        // bool element the setter for a lone bool.
        DefineProperty(Type.Inner[0], ReflectedName, Member + "_Inner", NestedFlags(Type.Inner[0]), "", "", Out);
        Definition.Initializer =
            "UECodeGen_Private::MakeArrayParams<" + Type.CppType + ">(" + Head + ", &" + Member + "_Inner)";
        break;
    case EPropertyKind::Map:
        // The key gets a reflected name of its own, while the value keeps the map's: Scores gives
        // Scores_Key and Scores.
        DefineProperty(Type.Inner[0], ReflectedName + "_Key", Member + "_Key", NestedFlags(Type.Inner[0]), "", "", Out);
        DefineProperty(Type.Inner[1], ReflectedName, Member + "_Value", NestedFlags(Type.Inner[1]), "", "", Out);
        Definition.Initializer = "UECodeGen_Private::MakeMapParams<" + Type.CppType + ">(" + Head + ", &" + Member +
                                 "_Key, &" + Member + "_Value)";
        break;
    case EPropertyKind::Delegate:
        Definition.Initializer = "UECodeGen_Private::MakeDelegateParams<" + Type.CppType + ">(" + Head + ", " +
                                 DelegateConstructName(Type.TypeName) + ")";
        break;
    }
    Out.push_back(std::move(Definition));
}

void FGeneratedCodeWriter::DefineBoolSetter(const std::string& ReflectedName, const std::string& Flags,
                                            const std::string& Container, const std::string& Field,
                                            FPropertyDefinition& Definition) const
{
    if (Container.empty())
    {
        // For a bool inside a container, Obj is the element itself.
        Definition.SetBitBody = "*(bool*)Obj = 1;";
    }
    else if (Types.IsModuleClass(Container))
    {
        // The block holds no constructed object, so a member access through the (polymorphic) class would be
        // undefined; the setter writes at the member's offset instead.
        Definition.SetBitBody = "*(bool*)((uint8*)Obj + STRUCT_OFFSET(" + Container + ", " + Field + ")) = 1;";
    }
    else
    {
        // A parameter block is a plain struct without virtual functions, so its field can be named
        // directly.
        Definition.SetBitBody = "((" + Container + "*)Obj)->" + Field + " = 1;";
    }
    // The second size is that of whatever the setter gets a pointer to: the class, the parameter
    // block or, inside a container, the bool alone.
    Definition.Initializer = "UECodeGen_Private::MakeBoolParams(" + Quote(ReflectedName) + ", " + Flags +
                             ", sizeof(bool), sizeof(" + (Container.empty() ? std::string("bool") : Container) +
                             "), &" + Definition.Member + "_SetBit)";
}

// Prints the declarations for what DefineProperties defines. Both have to get the same
// Definitions, and bHasPropPointers has to be true exactly when TopLevel is not empty there;
// otherwise PropPointers would be declared without a definition or defined without a declaration.
void FGeneratedCodeWriter::DeclareProperties(std::string& Out, const std::vector<FPropertyDefinition>& Definitions,
                                             const bool bHasPropPointers)
{
    for (const FPropertyDefinition& Definition : Definitions)
    {
        if (!Definition.SetBitBody.empty())
        {
            Out += "    static void " + Definition.Member + "_SetBit(void* Obj);\n";
        }
    }
    for (const FPropertyDefinition& Definition : Definitions)
    {
        Out += "    static const " + std::string(PropertyParams) + " " + Definition.Member + ";\n";
    }
    if (bHasPropPointers)
    {
        Out += "    static const " + std::string(PropertyParams) + "* const PropPointers[];\n";
    }
}

void FGeneratedCodeWriter::DefineProperties(std::string& Out, const std::string& Statics,
                                            const std::vector<FPropertyDefinition>& Definitions,
                                            const std::vector<std::string>& TopLevel)
{
    for (const FPropertyDefinition& Definition : Definitions)
    {
        if (!Definition.SetBitBody.empty())
        {
            Out += "void " + Statics + "::" + Definition.Member + "_SetBit(void* Obj)\n{\n    " +
                   Definition.SetBitBody + "\n}\n";
        }
    }
    for (const FPropertyDefinition& Definition : Definitions)
    {
        Out += "const " + std::string(PropertyParams) + " " + Statics + "::" + Definition.Member + " =\n    " +
               Definition.Initializer + ";\n";
    }
    // An array cannot have zero elements, so the table is left out altogether and the callers
    // write "nullptr, 0" instead. For an array property it lists NewProp_Values but not
    // NewProp_Values_Inner, which is reached through the former.
    if (!TopLevel.empty())
    {
        std::vector<std::string> Pointers;
        for (const std::string& Member : TopLevel)
        {
            Pointers.push_back("&" + Member);
        }
        Out += "const " + std::string(PropertyParams) + "* const " + Statics + "::PropPointers[] = {\n    " +
               Join(Pointers, ",\n    ") + ",\n};\n";
    }
}

// Serves both member functions and delegate signatures. It writes a statics struct with the
// parameter block and property params, their definitions, and the function that constructs the
// UFunction on first use. Return may be null; otherwise it is placed behind the parameters, so the
// block ends with the result.
void FGeneratedCodeWriter::WriteFunctionLike(std::string& Out, const std::string& ConstructName,
                                             const std::string& ParmsStruct,
                                             const std::vector<const FParamDecl*>& Params, const FParamDecl* Return,
                                             const std::string& OuterFunc, const std::string& ReflectedName,
                                             const std::string& Flags) const
{
    const std::string Statics = ConstructName + "_Statics";
    std::vector<const FParamDecl*> All = Params;
    if (Return)
    {
        All.push_back(Return);
    }
    std::vector<FPropertyDefinition> Definitions;
    std::vector<std::string> TopLevel;
    for (const FParamDecl* Param : All)
    {
        const std::string Member = "NewProp_" + Param->Name;
        // Comparing addresses picks out the entry appended above, so only the result is flagged as
        // such, whatever the names are.
        DefineProperty(Param->Type, Param->Name, Member, ParamFlags(*Param, Param == Return), ParmsStruct, Param->Name,
                       Definitions);
        TopLevel.push_back(Member);
    }

    Out += "struct " + Statics + "\n{\n";
    // With neither parameters nor result no block is written, and FuncParams gets a null table and
    // a size of 0 further down.
    if (!All.empty())
    {
        Out += "    struct " + ParmsStruct + "\n    {\n";
        for (const FParamDecl* Param : All)
        {
            Out += "        " + Param->Type.CppType + " " + Param->Name + ";\n";
        }
        Out += "    };\n";
    }
    DeclareProperties(Out, Definitions, !TopLevel.empty());
    Out += "    static const UECodeGen_Private::FFunctionParams FuncParams;\n};\n";
    DefineProperties(Out, Statics, Definitions, TopLevel);
    std::string PropArgs = "nullptr, 0";
    std::string SizeArg = "0";
    if (!All.empty())
    {
        PropArgs = "PropPointers, UE_ARRAY_COUNT(PropPointers)";
        SizeArg = "sizeof(" + ParmsStruct + ")";
    }
    // The cast brings the class and package construct functions, which return different pointer
    // types, to the one function type the params take.
    Out += "const UECodeGen_Private::FFunctionParams " + Statics + "::FuncParams = {\n    (UObject*(*)())" + OuterFunc +
           ", " + Quote(ReflectedName) + ", " + SizeArg + ",\n    " + PropArgs + ",\n    " + Flags + " };\n";
    // The local static caches the result, so later calls return the same UFunction without
    // constructing it again.
    Out += "UFunction* " + ConstructName + "()\n{\n    static UFunction* ReturnFunction = nullptr;\n" +
           "    if (!ReturnFunction) UECodeGen_Private::ConstructUFunction(&ReturnFunction, " + Statics +
           "::FuncParams);\n    return ReturnFunction;\n}\n\n";
}

// Writes the exec function that takes a reflected call apart and makes the C++ call.
// GetFirstChild(FString ElementName) of a node class gives P_GET_PROPERTY(FStrProperty,
// Z_Param_ElementName), then P_FINISH, then the call
// P_THIS->GetFirstChild(MoveTemp(Z_Param_ElementName)), whose value is stored through
// Z_Param__Result. The reads have to follow declaration order, since the macros take the arguments
// one after another.
void FGeneratedCodeWriter::WriteThunk(std::string& Out, const FClassDecl& Class, const FFunctionDecl& Function) const
{
    Out += "DEFINE_FUNCTION(" + Class.Name + "::exec" + Function.Name + ")\n{\n";
    std::vector<std::string> Arguments;
    for (const FParamDecl& Param : Function.Params)
    {
        const FPropertyType& Type = Param.Type;
        const std::string Local = (Param.bOut ? "Z_Param_Out_" : "Z_Param_") + Param.Name;
        const std::string Ref = Param.bOut ? "_REF" : "";
        std::string Argument = Local;
        switch (Type.Kind)
        {
        case EPropertyKind::Bool:
            Out += "    P_GET_UBOOL" + Ref + "(" + Local + ");\n";
            // The macro's local for a value is an integer, and !! makes a bool of any nonzero
            // number. An output is handed on as it is, since the implementation needs a reference
            // to bind to.
            if (!Param.bOut)
            {
                Argument = "!!" + Local;
            }
            break;
        case EPropertyKind::EnumAsByte:
            Out += "    P_GET_PROPERTY" + Ref + "(FByteProperty, " + Local + ");\n";
            // The local is a raw byte. A value can simply be converted to the enum, but an output
            // needs a reference cast, or the implementation would write to a temporary and not to
            // the caller's storage.
            Argument = Param.bOut ? "(" + Type.CppType + "&)(" + Local + ")" : Type.TypeName + "(" + Local + ")";
            break;
        case EPropertyKind::Enum: Out += "    P_GET_ENUM" + Ref + "(" + Type.TypeName + ", " + Local + ");\n"; break;
        case EPropertyKind::Struct:
            Out += "    P_GET_STRUCT" + Ref + "(" + Type.TypeName + ", " + Local + ");\n";
            break;
        case EPropertyKind::Object:
            Out += "    P_GET_OBJECT" + Ref + "(" + Type.TypeName + ", " + Local + ");\n";
            break;
        case EPropertyKind::Array:
            Out += "    P_GET_TARRAY" + Ref + "(" + Type.Inner[0].CppType + ", " + Local + ");\n";
            break;
        case EPropertyKind::Map:
            // Key and value go in as two macro arguments, because the preprocessor would split the
            // full map type at its comma anyway.
            Out += "    P_GET_TMAP" + Ref + "(" + Type.Inner[0].CppType + ", " + Type.Inner[1].CppType + ", " + Local +
                   ");\n";
            break;
        case EPropertyKind::Delegate: break;
        default:
            Out += "    P_GET_PROPERTY" + Ref + "(" + ScalarPropertyClass(Type.Kind) + ", " + Local + ");\n";
            break;
        }
        if (IsMovedIntoCall(Param))
        {
            // Overwrites nothing of use: for strings, arrays and maps, Argument still is the bare
            // local name.
            Argument = "MoveTemp(" + Local + ")";
        }
        Arguments.push_back(Argument);
    }
    // All arguments have to be read by now, since P_FINISH closes the parameter list.
    Out += "    P_FINISH;\n    P_NATIVE_BEGIN;\n    ";
    if (Function.bHasReturn)
    {
        Out += "*(" + Function.Return.Type.CppType + "*)Z_Param__Result = ";
    }
    // A static function has no object and is called by its class name. The call through P_THIS
    // stays virtual, so an override in a subclass is reached through the function object of the
    // base class.
    Out += (Function.bStatic ? Class.Name + "::" : std::string("P_THIS->")) + Function.Name + "(" +
           Join(Arguments, ", ") + ");\n    P_NATIVE_END;\n}\n";
}

// Writes the code of one class in an order that matters: the class statics come last because they
// take the addresses of the function constructors and use the registration info that the
// IMPLEMENT_CLASS macro defines.
void FGeneratedCodeWriter::WriteClass(std::string& Out, const FClassDecl& Class) const
{
    const std::string& Name = Class.Name;
    const std::vector<const FFunctionDecl*> Sorted = SortedFunctions(Class);
    WriteNatives(Out, Class, Sorted);
    for (const FFunctionDecl* Function : Sorted)
    {
        std::vector<const FParamDecl*> Params;
        for (const FParamDecl& Param : Function->Params)
        {
            Params.push_back(&Param);
        }
        // For GetFirstChild of UVX_XMLNode the block is called
        // VX_XMLNode_eventGetFirstChild_Parms. The class constructor named as the outer is defined
        // only further down; the declarations from CrossModuleReferences make it known here.
        WriteFunctionLike(Out, "Z_Construct_UFunction_" + Name + "_" + Function->Name,
                          ReflectedClassName(Name) + "_event" + Function->Name + "_Parms", Params,
                          Function->bHasReturn ? &Function->Return : nullptr, "Z_Construct_UClass_" + Name,
                          Function->Name, FunctionFlags(*Function));
    }

    Out += "IMPLEMENT_CLASS_NO_AUTO_REGISTRATION(" + Name + ");\n";
    Out += "UClass* Z_Construct_UClass_" + Name + "_NoRegister() { return " + Name + "::StaticClass(); }\n";

    WriteClassStatics(Out, Class, Sorted);
}

void FGeneratedCodeWriter::WriteNatives(std::string& Out, const FClassDecl& Class,
                                        const std::vector<const FFunctionDecl*>& Sorted) const
{
    const std::string& Name = Class.Name;
    // Thunks in reverse declaration order, as the natives are looked up by name and order does not matter to them.
    for (auto It = Class.Functions.rbegin(); It != Class.Functions.rend(); ++It)
    {
        WriteThunk(Out, Class, *It);
    }
    Out += "void " + Name + "::StaticRegisterNatives" + Name + "()\n{\n";
    // A class without functions still gets the registration function, with an empty body, because
    // its GENERATED_BODY macro declares one.
    if (!Sorted.empty())
    {
        Out += "    UClass* Class = " + Name + "::StaticClass();\n    static const FNameNativePtrPair Funcs[] = {\n";
        for (const FFunctionDecl* Function : Sorted)
        {
            Out += "        { " + Quote(Function->Name) + ", &" + Name + "::exec" + Function->Name + " },\n";
        }
        Out += "    };\n    FNativeFunctionRegistrar::RegisterFunctions(Class, Funcs, UE_ARRAY_COUNT(Funcs));\n";
    }
    Out += "}\n\n";
}

void FGeneratedCodeWriter::WriteClassStatics(std::string& Out, const FClassDecl& Class,
                                             const std::vector<const FFunctionDecl*>& Sorted) const
{
    const std::string& Name = Class.Name;
    const std::string Statics = "Z_Construct_UClass_" + Name + "_Statics";
    std::vector<FPropertyDefinition> Definitions;
    std::vector<std::string> TopLevel;
    bool bHasDelegate = false;
    for (const FPropertyDecl& Property : Class.Properties)
    {
        bHasDelegate = bHasDelegate || Property.Type.Kind == EPropertyKind::Delegate;
        const std::string Member = "NewProp_" + Property.Name;
        // The class is its own container here, so offsets are taken on its members. That works for
        // private ones because GeneratedBodyMacro makes this statics struct a friend; the struct's
        // name has to agree in both places.
        DefineProperty(Property.Type, Property.Name, Member, MemberFlags(Property), Name, Property.Name, Definitions);
        TopLevel.push_back(Member);
    }
    Out += "struct " + Statics + "\n{\n    static UObject* (*const DependentSingletons[])();\n";
    if (!Sorted.empty())
    {
        Out += "    static const FClassFunctionLinkInfo FuncInfo[];\n";
    }
    DeclareProperties(Out, Definitions, !TopLevel.empty());
    Out += "    static const UECodeGen_Private::FClassParams ClassParams;\n};\n";
    // The superclass and the package are what this class depends on, hence listed by their
    // construct functions.
    Out += "UObject* (*const " + Statics + "::DependentSingletons[])() = {\n    (UObject* (*)())Z_Construct_UClass_" +
           Class.SuperName + ",\n    (UObject* (*)())" + PackageConstructName() + ",\n};\n";
    // Same name order as the native table, and left out under the same condition as its
    // declaration above.
    if (!Sorted.empty())
    {
        Out += "const FClassFunctionLinkInfo " + Statics + "::FuncInfo[] = {\n";
        for (const FFunctionDecl* Function : Sorted)
        {
            Out +=
                "    { &Z_Construct_UFunction_" + Name + "_" + Function->Name + ", " + Quote(Function->Name) + " },\n";
        }
        Out += "};\n";
    }
    DefineProperties(Out, Statics, Definitions, TopLevel);
    std::string ClassFlags = "CLASS_Native | CLASS_MatchedSerializers";
    if (Class.bRequiredAPI)
    {
        ClassFlags += " | CLASS_RequiredAPI";
    }
    // One delegate member is enough to flag the whole class.
    if (bHasDelegate)
    {
        ClassFlags += " | CLASS_HasInstancedReference";
    }
    // A table that was not declared for lack of entries is replaced by "nullptr, 0"; these
    // conditions have to match the ones that decide about the declarations.
    Out += "const UECodeGen_Private::FClassParams " + Statics + "::ClassParams = {\n    &" + Name +
           "::StaticClass,\n    DependentSingletons, UE_ARRAY_COUNT(DependentSingletons),\n    " +
           (Sorted.empty() ? std::string("nullptr, 0") : std::string("FuncInfo, UE_ARRAY_COUNT(FuncInfo)")) +
           ",\n    " +
           (TopLevel.empty() ? std::string("nullptr, 0") : std::string("PropPointers, UE_ARRAY_COUNT(PropPointers)")) +
           ",\n    " + ClassFlags + " };\n";
    const std::string Info = "Z_Registration_Info_UClass_" + Name;
    // The registration info caches the class: ConstructUClass gets the slot to fill, and once it
    // is set the function only returns it.
    Out += "UClass* Z_Construct_UClass_" + Name + "()\n{\n    if (!" + Info + ".OuterSingleton)\n" +
           "        UECodeGen_Private::ConstructUClass(" + Info + ".OuterSingleton, " + Statics + "::ClassParams);\n" +
           "    return " + Info + ".OuterSingleton;\n}\n";
    Out +=
        "template<> " + Module.Api + " UClass* StaticClass<" + Name + ">() { return " + Name + "::StaticClass(); }\n\n";
}

// Uses two slots of one registration info. The construct function fills InnerSingleton from
// EnumParams, while the StaticEnum function fills OuterSingleton through GetStaticEnum, to which
// it passes that construct function.
void FGeneratedCodeWriter::WriteEnum(std::string& Out, const FEnumDecl& Enum) const
{
    const std::string& Name = Enum.Name;
    const std::string Info = "Z_Registration_Info_UEnum_" + Name;
    const std::string Construct = EnumConstructName(Name);
    const std::string Statics = Construct + "_Statics";
    // Static to this source, so the registration record that takes its address has to be written
    // into the same source, below it.
    Out += "static FEnumRegistrationInfo " + Info + ";\n";
    Out += "static UEnum* " + Name + "_StaticEnum()\n{\n    if (!" + Info + ".OuterSingleton)\n        " + Info +
           ".OuterSingleton = GetStaticEnum(" + Construct + ", " + PackageConstructName() + "(), TEXT(" + Quote(Name) +
           "));\n    return " + Info + ".OuterSingleton;\n}\n";
    Out += "template<> " + Module.Api + " UEnum* StaticEnum<" + Name + ">() { return " + Name + "_StaticEnum(); }\n";
    Out += "struct " + Statics + "\n{\n";
    if (!Enum.Enumerators.empty())
    {
        Out += "    static const UECodeGen_Private::FEnumeratorParam Enumerators[];\n";
    }
    Out += "    static const UECodeGen_Private::FEnumParams EnumParams;\n};\n";
    if (!Enum.Enumerators.empty())
    {
        Out += "const UECodeGen_Private::FEnumeratorParam " + Statics + "::Enumerators[] = {\n";
        for (const FEnumerator& Enumerator : Enum.Enumerators)
        {
            // Red of an enum class EColor is written as EColor::Red, of a plain enum as Red. The
            // same text is the reflected name and the expression for the value, so it has to
            // compile as C++.
            const std::string Qualified = Enum.bEnumClass ? Name + "::" + Enumerator.Name : Enumerator.Name;
            Out += "    { " + Quote(Qualified) + ", (int64)" + Qualified + " },\n";
        }
        Out += "};\n";
    }
    Out += "const UECodeGen_Private::FEnumParams " + Statics + "::EnumParams = {\n    (UObject*(*)())" +
           PackageConstructName() + ", " + Quote(Name) + ", " + Quote(Name) + ",\n    " +
           (Enum.Enumerators.empty() ? std::string("nullptr, 0")
                                     : std::string("Enumerators, UE_ARRAY_COUNT(Enumerators)")) +
           ", EEnumFlags::None, UEnum::ECppForm::" + (Enum.bEnumClass ? "EnumClass" : "Regular") + " };\n";
    Out += "UEnum* " + Construct + "()\n{\n    if (!" + Info +
           ".InnerSingleton)\n        UECodeGen_Private::ConstructUEnum(" + Info + ".InnerSingleton, " + Statics +
           "::EnumParams);\n    return " + Info + ".InnerSingleton;\n}\n\n";
}

void FGeneratedCodeWriter::WriteDelegate(std::string& Out, const FDelegateDecl& Delegate) const
{
    std::vector<const FParamDecl*> Params;
    for (const FParamDecl& Param : Delegate.Params)
    {
        Params.push_back(&Param);
    }
    const std::string ShortName = Delegate.Name.substr(1);
    // The delegate has no result and belongs to the package, not to a class. Name and fields of
    // the block match the struct that DelegateMacro puts into the header, which the broadcast
    // fills, so the offsets taken here fit that memory.
    WriteFunctionLike(Out, DelegateConstructName(Delegate.Name), Module.PackageSymbol + "_event" + ShortName + "_Parms",
                      Params, nullptr, PackageConstructName(), ShortName + "__DelegateSignature",
                      "FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate");
}

void FGeneratedCodeWriter::WriteRegistrationRecord(std::string& Out, const FHeaderModel& Header) const
{
    // A header with nothing but delegates needs no record, as WriteInitSource lists the delegates
    // of all headers in the package.
    if (Header.Classes.empty() && Header.Enums.empty())
    {
        return;
    }
    const std::string Statics = "Z_CompiledInDeferFile_" + FileId(Header) + "_Statics";
    Out += "struct " + Statics + "\n{\n";
    if (!Header.Classes.empty())
    {
        Out += "    static const FClassRegisterCompiledInInfo ClassInfo[];\n";
    }
    if (!Header.Enums.empty())
    {
        Out += "    static const FEnumRegisterCompiledInInfo EnumInfo[];\n";
    }
    Out += "};\n";
    if (!Header.Classes.empty())
    {
        Out += "const FClassRegisterCompiledInInfo " + Statics + "::ClassInfo[] = {\n";
        for (const FClassDecl& Class : Header.Classes)
        {
            // Registered under the C++ name with its prefix, unlike the parameter blocks, which
            // use the reflected name.
            Out += "    { Z_Construct_UClass_" + Class.Name + ", " + Class.Name + "::StaticClass, TEXT(" +
                   Quote(Class.Name) + "), &Z_Registration_Info_UClass_" + Class.Name + " },\n";
        }
        Out += "};\n";
    }
    if (!Header.Enums.empty())
    {
        Out += "const FEnumRegisterCompiledInInfo " + Statics + "::EnumInfo[] = {\n";
        for (const FEnumDecl& Enum : Header.Enums)
        {
            Out += "    { " + Enum.Name + "_StaticEnum, TEXT(" + Quote(Enum.Name) + "), &Z_Registration_Info_UEnum_" +
                   Enum.Name + " },\n";
        }
        Out += "};\n";
    }
    // Ends up in the name of the record variable, so that name changes with the declarations but
    // not with comments or line numbers, which the description leaves out.
    const uint32_t Hash = FCrc32::Compute(DescribeDeclarations(Header));
    Out += "static FRegisterCompiledInInfo Z_CompiledInDeferFile_" + FileId(Header) + "_" + std::to_string(Hash) +
           "(TEXT(" + Quote(Module.Package) + "),\n    " +
           (Header.Classes.empty() ? std::string("nullptr, 0")
                                   : Statics + "::ClassInfo, UE_ARRAY_COUNT(" + Statics + "::ClassInfo)") +
           ",\n    " +
           (Header.Enums.empty() ? std::string("nullptr, 0")
                                 : Statics + "::EnumInfo, UE_ARRAY_COUNT(" + Statics + "::EnumInfo)") +
           ");\n";
}

std::string FGeneratedCodeWriter::DelegateMacro(const FHeaderModel& Header, const FDelegateDecl& Delegate) const
{
    const std::string Parms = Module.PackageSymbol + "_event" + Delegate.Name.substr(1) + "_Parms";
    // The line is part of the macro name, since the delegate macro in the header finds it through
    // CURRENT_FILE_ID and its own line. Every line but the last has to end in a backslash, or the
    // definition would stop early.
    std::string Text = "#define " + FileId(Header) + "_" + std::to_string(Delegate.Line) + "_DELEGATE \\\n";
    std::vector<std::string> Signature = {"const FMulticastScriptDelegate& D"};
    std::string Body;
    std::string WriteBack;
    if (!Delegate.Params.empty())
    {
        Text += "struct " + Parms + " {";
        Body = " " + Parms + " Parms;";
        for (const FParamDecl& Param : Delegate.Params)
        {
            Text += " " + Param.Type.CppType + " " + Param.Name + ";";
            // Syntax gives the type for the signature and CppType the type for the block: an
            // output is a reference in the first and a value in the second.
            Signature.push_back(Param.Syntax.ToString() + " " + Param.Name);
            Body += " Parms." + Param.Name + " = " + Param.Name +
                    (Param.Type.Kind == EPropertyKind::Bool ? " ? true : false;" : ";");
            // The block holds copies, so after the broadcast an output is copied back for the
            // caller to see what was written to it.
            if (Param.bOut)
            {
                WriteBack += " " + Param.Name + " = Parms." + Param.Name + ";";
            }
        }
        Text += " }; \\\n";
    }
    // The order inside the wrapper is fixed: fill the block, broadcast, write back. Without
    // parameters there is no block, so nullptr goes in its place.
    Text += "static inline void " + Delegate.Name + "_DelegateWrapper(" + Join(Signature, ", ") + ") \\\n{" + Body +
            " D.ProcessMulticastDelegate<UObject>(" + (Delegate.Params.empty() ? "nullptr" : "&Parms") + ");" +
            WriteBack + " }\n";
    return Text;
}

std::string FGeneratedCodeWriter::GeneratedBodyMacro(const FHeaderModel& Header, const FClassDecl& Class) const
{
    // Uses the line of GENERATED_BODY() and not that of the class, because the macro in the header
    // looks its expansion up by its own line.
    std::string Text = "#define " + FileId(Header) + "_" + std::to_string(Class.GeneratedBodyLine) +
                       "_GENERATED_BODY \\\npublic: \\\n    DECLARE_CLASS(" + Class.Name + ", " + Class.SuperName +
                       ", TEXT(" + Quote(Module.Package) + ")) \\\n    static void StaticRegisterNatives" + Class.Name +
                       "(); \\\n    friend struct Z_Construct_UClass_" + Class.Name + "_Statics; \\\n";
    for (const FFunctionDecl* Function : SortedFunctions(Class))
    {
        Text += "    DECLARE_FUNCTION(exec" + Function->Name + "); \\\n";
    }
    // Ends in private access, so members that follow GENERATED_BODY() without a specifier have the
    // access a class gives by default.
    Text += "private:\n";
    return Text;
}

std::string FGeneratedCodeWriter::WriteGeneratedHeader(const FHeaderModel& Header) const
{
    // GAME_API and header Bar give the guard GAME_Bar_generated_h. The length test comes first, as
    // the subtraction would wrap around for a shorter text, and it keeps a bare "_API" whole.
    const bool bApiSuffix = Module.Api.size() > 4 && Module.Api.compare(Module.Api.size() - 4, 4, "_API") == 0;
    const std::string Guard = (bApiSuffix ? Module.Api.substr(0, Module.Api.size() - 4) : Module.Api) + "_" +
                              Header.BaseName + "_generated_h";
    const std::string File = Header.BaseName + ".h";
    std::string Out = "// generated\n#include \"UObject/ObjectMacros.h\"\n#include \"UObject/ScriptMacros.h\"\n";
    // A second inclusion is an error instead of being skipped. CURRENT_FILE_ID is undefined first
    // because generated headers included earlier have set it; it has to name this header when the
    // markup macros expand, which is why the generated header comes last among the includes.
    Out += "#ifdef " + Guard + "\n#error \"" + Header.BaseName +
           ".generated.h already included, missing '#pragma once' in " + File + "\"\n#endif\n#define " + Guard +
           "\n#undef CURRENT_FILE_ID\n#define CURRENT_FILE_ID " + FileId(Header) + "\n";

    // Macros in line order, so the file reads like the header.
    std::vector<std::pair<int, std::string>> Macros;
    for (const FDelegateDecl& Delegate : Header.Delegates)
    {
        Macros.emplace_back(Delegate.Line, DelegateMacro(Header, Delegate));
    }
    for (const FClassDecl& Class : Header.Classes)
    {
        // Sorted by the line of the body macro, which is also the number in its name, while
        // delegates go by their own line.
        Macros.emplace_back(Class.GeneratedBodyLine, GeneratedBodyMacro(Header, Class));
    }
    std::stable_sort(Macros.begin(), Macros.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    for (const auto& Macro : Macros)
    {
        Out += "\n" + Macro.second;
    }
    return Out;
}

std::vector<std::string> FGeneratedCodeWriter::CrossModuleReferences(const FHeaderModel& Header) const
{
    // The package comes first because classes, enums and delegates in the source all name its
    // construct function.
    std::vector<std::string> References = {"UPackage* " + PackageConstructName() + "();"};
    for (const FClassDecl& Class : Header.Classes)
    {
        // The superclass is needed in its plain form for the list of dependencies. The class
        // itself is needed in both forms, as its functions refer to its constructor before the
        // definition. If the superclass is in the same header, its line turns up twice.
        References.push_back(ClassDeclaration(Class.SuperName, false));
        References.push_back(ClassDeclaration(Class.Name, true));
        References.push_back(ClassDeclaration(Class.Name, false));
        for (const FFunctionDecl& Function : Class.Functions)
        {
            for (const FParamDecl& Param : Function.Params)
            {
                AddTypeReferences(Param.Type, References);
            }
            if (Function.bHasReturn)
            {
                AddTypeReferences(Function.Return.Type, References);
            }
        }
        for (const FPropertyDecl& Property : Class.Properties)
        {
            AddTypeReferences(Property.Type, References);
        }
    }
    for (const FEnumDecl& Enum : Header.Enums)
    {
        References.push_back(Module.Api + " UEnum* " + EnumConstructName(Enum.Name) + "();");
    }
    for (const FDelegateDecl& Delegate : Header.Delegates)
    {
        References.push_back(Module.Api + " UFunction* " + DelegateConstructName(Delegate.Name) + "();");
        for (const FParamDecl& Param : Delegate.Params)
        {
            AddTypeReferences(Param.Type, References);
        }
    }
    return References;
}

std::string FGeneratedCodeWriter::WriteGeneratedSource(const FHeaderModel& Header) const
{
    std::string Out =
        "// generated\n#include \"UObject/GeneratedCppIncludes.h\"\n#include \"" + Header.IncludeName + "\"\n";
    // Parameter blocks and classes hold non-trivial members; their offsets are still well defined for this compiler.
    Out += "#pragma GCC diagnostic ignored \"-Winvalid-offsetof\"\n";

    const std::vector<std::string> References = CrossModuleReferences(Header);
    // The set drops repeated declarations and sorts the rest, so the block does not depend on the
    // order in which types are first used.
    const std::set<std::string> Unique(References.begin(), References.end());
    Out += "// cross-module references\n";
    for (const std::string& Reference : Unique)
    {
        Out += Reference + "\n";
    }
    Out += "\n";

    // Classes can come before the enums and delegates their properties use, because the
    // declarations above already cover those construct functions.
    for (const FClassDecl& Class : Header.Classes)
    {
        WriteClass(Out, Class);
    }
    for (const FEnumDecl& Enum : Header.Enums)
    {
        WriteEnum(Out, Enum);
    }
    for (const FDelegateDecl& Delegate : Header.Delegates)
    {
        WriteDelegate(Out, Delegate);
    }
    // Has to stay last: the record takes the addresses of the enum functions and registration
    // infos, which are static to this source and must be defined above it.
    WriteRegistrationRecord(Out, Header);
    return Out;
}

// Writes the one source per module that constructs the package. Each header's source calls or
// passes this construct function by the name from PackageConstructName.
std::string FGeneratedCodeWriter::WriteInitSource(const std::vector<FHeaderModel>& Headers) const
{
    std::vector<std::string> Delegates;
    for (const FHeaderModel& Header : Headers)
    {
        for (const FDelegateDecl& Delegate : Header.Delegates)
        {
            Delegates.push_back(Delegate.Name);
        }
    }
    // Sorting makes the output independent of the order in which headers are passed and delegates
    // are declared.
    std::sort(Delegates.begin(), Delegates.end());
    const std::string Info = "Z_Registration_Info_UPackage_" + Module.PackageSymbol;
    const std::string Construct = PackageConstructName();
    std::string Out = "// generated\n#include \"UObject/GeneratedCppIncludes.h\"\n";
    for (const std::string& Delegate : Delegates)
    {
        Out += "UFunction* " + DelegateConstructName(Delegate) + "();\n";
    }
    Out += "static FPackageRegistrationInfo " + Info + ";\n";
    Out += "UPackage* " + Construct + "()\n{\n    if (!" + Info + ".OuterSingleton)\n    {\n";
    // Left out when there are no delegates, since the array would be empty; PackageParams then
    // gets "nullptr, 0".
    if (!Delegates.empty())
    {
        Out += "        static UObject* (*const SingletonFuncArray[])() = {\n";
        for (const std::string& Delegate : Delegates)
        {
            Out += "            (UObject* (*)())" + DelegateConstructName(Delegate) + ",\n";
        }
        Out += "        };\n";
    }
    char Checksums[64];
    // Two values of ten characters, the separator of two and the terminator take 23 of the 64
    // bytes. The padding to eight digits keeps the width the same for small checksums.
    std::snprintf(Checksums, sizeof(Checksums), "0x%08X, 0x%08X", Module.BodyCrc, Module.DeclarationsCrc);
    Out += "        static const UECodeGen_Private::FPackageParams PackageParams = {\n            " +
           Quote(Module.Package) + ", " +
           (Delegates.empty() ? std::string("nullptr, 0")
                              : std::string("SingletonFuncArray, UE_ARRAY_COUNT(SingletonFuncArray)")) +
           ",\n            PKG_CompiledIn, " + Checksums + " };\n";
    Out += "        UECodeGen_Private::ConstructUPackage(" + Info +
           ".OuterSingleton, PackageParams);\n    }\n    return " + Info + ".OuterSingleton;\n}\n";
    // Registers the package itself, beside the records WriteRegistrationRecord writes for the
    // classes and enums of each header.
    Out += "static FRegisterCompiledInInfo Z_CompiledInDeferPackage_UPackage_" + Module.PackageSymbol + "(\n    " +
           Construct + ", TEXT(" + Quote(Module.Package) + "), " + Info + ");\n";
    return Out;
}

// Builds the text whose checksum WriteRegistrationRecord uses. It holds no line numbers, so moving
// a declaration without reordering its kind leaves the text alone, while any change to the wording
// below changes the hash of every header it touches.
std::string FGeneratedCodeWriter::DescribeDeclarations(const FHeaderModel& Header)
{
    std::string Out = "header " + Header.BaseName + "\n";
    const auto DescribeParam = [](const FParamDecl& Param) { return Param.Syntax.ToString() + " " + Param.Name; };
    for (const FClassDecl& Class : Header.Classes)
    {
        Out += "class " + Class.Name + " : " + Class.SuperName + (Class.bRequiredAPI ? " api" : "") + "\n";
        for (const FFunctionDecl& Function : Class.Functions)
        {
            std::vector<std::string> Params;
            for (const FParamDecl& Param : Function.Params)
            {
                Params.push_back(DescribeParam(Param));
            }
            // A public, non-virtual Reset without parameters, result or markup flags gives
            // "function FUNC_Final | FUNC_Native | FUNC_Public void Reset()", indented by two
            // spaces.
            Out += "  function " + FunctionFlags(Function) + " " +
                   (Function.bHasReturn ? Function.Return.Syntax.ToString() : std::string("void")) + " " +
                   Function.Name + "(" + Join(Params, ", ") + ")\n";
        }
        for (const FPropertyDecl& Property : Class.Properties)
        {
            // The words for the flags come in a fixed order, so the order of specifiers in the
            // header does not matter.
            Out += "  property " + AccessName(Property.Access) + " " + Property.Syntax.ToString() + " " +
                   Property.Name + (Property.bEdit ? " edit" : "") + (Property.bBlueprintVisible ? " visible" : "") +
                   (Property.bBlueprintReadOnly ? " readonly" : "") +
                   (Property.bBlueprintAssignable ? " assignable" : "") + (Property.bTransient ? " transient" : "") +
                   "\n";
        }
    }
    for (const FEnumDecl& Enum : Header.Enums)
    {
        // An enum class EColor over uint8 gives "enum class EColor : uint8 {Red,Green}"; swapping
        // two enumerators changes the text.
        Out += std::string(Enum.bEnumClass ? "enum class " : "enum ") + Enum.Name + " : " + Enum.UnderlyingType + " {" +
               Join(EnumeratorNames(Enum), ",") + "}\n";
    }
    for (const FDelegateDecl& Delegate : Header.Delegates)
    {
        std::vector<std::string> Params;
        for (const FParamDecl& Param : Delegate.Params)
        {
            Params.push_back(DescribeParam(Param));
        }
        Out += "delegate " + Delegate.Name + "(" + Join(Params, ", ") + ")\n";
    }
    return Out;
}
