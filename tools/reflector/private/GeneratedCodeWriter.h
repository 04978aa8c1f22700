#pragma once

#include "HeaderModel.h"
#include "TypeResolver.h"

#include <cstdint>
#include <string>
#include <vector>

/** Names shared by all generated files of one module. */
struct FModuleInfo
{
    /** `VornlexLib`. */
    std::string Module;
    /** `/Script/VornlexLib`. */
    std::string Package;
    /** The package name as an identifier part: `_Script_VornlexLib`. */
    std::string PackageSymbol;
    /** Export macro for the module's symbols: `VORNLEXLIB_API`. */
    std::string Api;
    uint32_t BodyCrc = 0;
    uint32_t DeclarationsCrc = 0;
};

/** Writes the text of the generated files from resolved header models. */
class FGeneratedCodeWriter final
{
public:
    FGeneratedCodeWriter(const FModuleInfo& InModule, const FTypeResolver& InTypes) : Module(InModule), Types(InTypes)
    {
    }

    /** `<Name>.generated.h`: the per-line GENERATED_BODY and delegate macros of one header. */
    std::string WriteGeneratedHeader(const FHeaderModel& Header) const;

    /** `<Name>.gen.cpp`: thunks, construction functions and the registration record of one header. */
    std::string WriteGeneratedSource(const FHeaderModel& Header) const;

    /** `<Mod>.init.gen.cpp`: the package construction for all headers of the module. */
    std::string WriteInitSource(const std::vector<FHeaderModel>& Headers) const;

    /** A stable text of the declarations in a header; its CRC is the declarations checksum. */
    static std::string DescribeDeclarations(const FHeaderModel& Header);

private:
    struct FPropertyDefinition;

    std::string FileId(const FHeaderModel& Header) const;
    std::string EnumConstructName(const std::string& Enum) const;
    std::string DelegateConstructName(const std::string& Delegate) const;
    std::string PackageConstructName() const;
    std::string ClassDeclaration(const std::string& Class, bool bNoRegister) const;

    void AddTypeReferences(const FPropertyType& Type, std::vector<std::string>& Out) const;
    void DefineProperty(const FPropertyType& Type, const std::string& ReflectedName, const std::string& Member,
                        const std::string& Flags, const std::string& Container, const std::string& Field,
                        std::vector<FPropertyDefinition>& Out) const;
    /** The setter and initializer of a bool property, which is set through a function the registration calls. */
    void DefineBoolSetter(const std::string& ReflectedName, const std::string& Flags, const std::string& Container,
                          const std::string& Field, FPropertyDefinition& Definition) const;
    /** The statics-struct declarations of Definitions (bool setters, then params), and of PropPointers when asked. */
    static void DeclareProperties(std::string& Out, const std::vector<FPropertyDefinition>& Definitions,
                                  bool bHasPropPointers);
    /** The out-of-struct definitions matching DeclareProperties; PropPointers lists TopLevel when it is not empty. */
    static void DefineProperties(std::string& Out, const std::string& Statics,
                                 const std::vector<FPropertyDefinition>& Definitions,
                                 const std::vector<std::string>& TopLevel);
    void WriteFunctionLike(std::string& Out, const std::string& ConstructName, const std::string& ParmsStruct,
                           const std::vector<const FParamDecl*>& Params, const FParamDecl* Return,
                           const std::string& OuterFunc, const std::string& ReflectedName,
                           const std::string& Flags) const;
    void WriteThunk(std::string& Out, const FClassDecl& Class, const FFunctionDecl& Function) const;
    void WriteClass(std::string& Out, const FClassDecl& Class) const;
    /** The thunks of a class and the function that registers them by name; Sorted is the functions by name. */
    void WriteNatives(std::string& Out, const FClassDecl& Class, const std::vector<const FFunctionDecl*>& Sorted) const;
    /** The class's statics struct (dependencies, functions, properties, flags) and its construction function. */
    void WriteClassStatics(std::string& Out, const FClassDecl& Class,
                           const std::vector<const FFunctionDecl*>& Sorted) const;
    void WriteEnum(std::string& Out, const FEnumDecl& Enum) const;
    void WriteDelegate(std::string& Out, const FDelegateDecl& Delegate) const;
    /** The `<FileId>_<Line>_DELEGATE` macro: the parameter struct and the wrapper that broadcasts Delegate. */
    std::string DelegateMacro(const FHeaderModel& Header, const FDelegateDecl& Delegate) const;
    /** The `<FileId>_<Line>_GENERATED_BODY` macro that declares the class and its thunks inside it. */
    std::string GeneratedBodyMacro(const FHeaderModel& Header, const FClassDecl& Class) const;
    /** Declarations of every construction function a header's generated source refers to, duplicates included. */
    std::vector<std::string> CrossModuleReferences(const FHeaderModel& Header) const;
    void WriteRegistrationRecord(std::string& Out, const FHeaderModel& Header) const;

    const FModuleInfo& Module;
    const FTypeResolver& Types;
};
