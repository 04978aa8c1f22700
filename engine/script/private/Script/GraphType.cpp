/*
 * Translates between engine properties and graph value types in both directions, and answers the
 * questions asked about those types. FromProperty tries scalars, then structs and enums, then
 * containers, recursing into element types, and falls back to Unsupported. CreateProperty goes the
 * other way: it builds the whole property first and attaches it to its owner last. Reading a
 * property and IsStorable share the same element, key and value checks, so both admit the same
 * containers.
 */
#include "Script/GraphType.h"

#include "Containers/StringConv.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace
{
using EKind = FGraphType::EKind;

// Containers are not in the list, so they cannot nest: an array of arrays or an array of maps is
// refused.
bool IsArrayElementKind(const FGraphType& Type)
{
    switch (Type.Kind)
    {
    case EKind::Bool:
    case EKind::Int:
    case EKind::Float:
    case EKind::Double:
    case EKind::Byte:
    case EKind::String:
    case EKind::Name:
    case EKind::Vector:
    case EKind::Vector2D:
    case EKind::Object: return true;
    // Only an enum held in a plain byte property may be an element; an enum class is refused here
    // although it can be a variable by itself.
    case EKind::Enum: return !Type.bEnumClass;
    default: return false;
    }
}

// Narrower than the element check: bool, float, double and both vector kinds can be map values but
// not keys.
bool IsMapKeyKind(const FGraphType& Type)
{
    switch (Type.Kind)
    {
    case EKind::Int:
    case EKind::Byte:
    case EKind::String:
    case EKind::Name:
    case EKind::Object: return true;
    case EKind::Enum: return !Type.bEnumClass;
    default: return false;
    }
}

bool IsMapValueKind(const FGraphType& Type)
{
    return IsArrayElementKind(Type);
}
} // namespace

FGraphType FGraphType::OfEnum(UEnum* const Enum)
{
    FGraphType Type = Of(EKind::Enum);
    Type.Enum = Enum;
    // Reads the enum's declaration, so Enum must not be null. The flag matters later: it takes
    // part in equality and decides which property class NewProperty makes.
    Type.bEnumClass = Enum->GetCppForm() == UEnum::ECppForm::EnumClass;
    return Type;
}

namespace
{
/** The type of a property that holds no other type (numbers, strings, names, objects); false for other kinds. */
bool FromScalarProperty(const FProperty* Property, FGraphType& Out)
{
    if (const FByteProperty* Byte = CastField<FByteProperty>(Property))
    {
        // A byte property serves both raw bytes and plain enums, told apart by its Enum pointer.
        // bEnumClass stays false, so NewProperty turns the type back into a byte property.
        Out = Byte->Enum ? FGraphType::Of(EKind::Enum) : FGraphType::Of(EKind::Byte);
        Out.Enum = Byte->Enum;
        return true;
    }
    if (const FObjectProperty* Object = CastField<FObjectProperty>(Property))
    {
        // A property without a class counts as holding any UObject, which keeps Class non-null for
        // the IsChildOf test in Accepts.
        Out = FGraphType::OfClass(Object->PropertyClass ? Object->PropertyClass : UObject::StaticClass());
        return true;
    }
    const EKind Kind = CastField<FBoolProperty>(Property)     ? EKind::Bool
                       : CastField<FIntProperty>(Property)    ? EKind::Int
                       : CastField<FFloatProperty>(Property)  ? EKind::Float
                       : CastField<FDoubleProperty>(Property) ? EKind::Double
                       : CastField<FStrProperty>(Property)    ? EKind::String
                       : CastField<FNameProperty>(Property)   ? EKind::Name
                                                              : EKind::Unsupported;
    // Out is overwritten even when the result is false, so callers must go by the return value.
    Out = FGraphType::Of(Kind);
    return Kind != EKind::Unsupported;
}

/** The type of a vector struct or a byte enum class property; false for other structs and enums. */
bool FromStructOrEnumProperty(const FProperty* Property, FGraphType& Out)
{
    if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
    {
        const bool bVector = Struct->Struct == TBaseStructure<FVector>::Get();
        const bool bVector2D = Struct->Struct == TBaseStructure<FVector2D>::Get();
        // Any other struct is labelled Vector2D here too, but the false result below makes
        // FromProperty discard it.
        Out = FGraphType::Of(bVector ? EKind::Vector : EKind::Vector2D);
        return bVector || bVector2D;
    }
    const FEnumProperty* const Enum = CastField<FEnumProperty>(Property);
    // Enum classes with an underlying type other than a byte are turned away and end up
    // Unsupported.
    if (!Enum || !CastField<FByteProperty>(Enum->GetUnderlyingProperty()))
    {
        return false;
    }
    Out = FGraphType::Of(EKind::Enum);
    Out.Enum = Enum->GetEnum();
    Out.bEnumClass = true;
    return true;
}

/** The type of an array or map property whose elements graphs can hold; false for other containers. */
bool FromContainerProperty(const FProperty* Property, FGraphType& Out)
{
    if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
    {
        Out = FGraphType::Of(EKind::Array);
        // An element that graphs cannot use comes back as Unsupported and fails the check below.
        // For an array of int arrays the element comes back as Array, which fails as well, so the
        // outer type becomes Unsupported.
        Out.Arguments.push_back(FGraphType::FromProperty(Array->Inner));
        return IsArrayElementKind(Out.Arguments[0]);
    }
    if (const FMapProperty* Map = CastField<FMapProperty>(Property))
    {
        Out = FGraphType::Of(EKind::Map);
        Out.Arguments.push_back(FGraphType::FromProperty(Map->KeyProp));
        Out.Arguments.push_back(FGraphType::FromProperty(Map->ValueProp));
        return IsMapKeyKind(Out.Arguments[0]) && IsMapValueKind(Out.Arguments[1]);
    }
    return false;
}
} // namespace

FGraphType FGraphType::FromProperty(const FProperty* Property)
{
    if (!Property)
    {
        return Of(EKind::Void);
    }
    FGraphType Type;
    // The first helper to return true wins, and the later ones are then not run.
    if (FromScalarProperty(Property, Type) || FromStructOrEnumProperty(Property, Type) ||
        FromContainerProperty(Property, Type))
    {
        return Type;
    }
    // Starting from a fresh type drops whatever the failed helpers left behind, such as Arguments.
    Type = Of(EKind::Unsupported);
    Type.NativeName = StringToUTF8(Property->GetCPPType());
    return Type;
}

bool FGraphType::operator==(const FGraphType& Other) const
{
    if (Kind != Other.Kind)
    {
        return false;
    }
    // Only the fields that matter for the kind are compared; arrays and maps recurse through their
    // arguments.
    switch (Kind)
    {
    case EKind::Object: return Class == Other.Class;
    case EKind::Enum: return Enum == Other.Enum && bEnumClass == Other.bEnumClass;
    case EKind::Array:
    case EKind::Map: return Arguments == Other.Arguments;
    case EKind::Unsupported: return NativeName == Other.NativeName;
    default: return true;
    }
}

// Nothing is converted: an int is not accepted as a float. Objects may be of a derived class, but
// this does not reach into containers, so an array of a derived class does not fit an array of its
// base.
bool FGraphType::Accepts(const FGraphType& Value) const
{
    if (*this == Value)
    {
        return true;
    }
    if (Kind == EKind::Object)
    {
        return Value.Kind == EKind::NullObject || (Value.Kind == EKind::Object && Value.Class->IsChildOf(Class));
    }
    return false;
}

// Strings, arrays and maps are left out because they own memory that a bitwise copy would share.
bool FGraphType::IsPlain() const
{
    switch (Kind)
    {
    case EKind::Bool:
    case EKind::Int:
    case EKind::Float:
    case EKind::Double:
    case EKind::Byte:
    case EKind::Name:
    case EKind::Vector:
    case EKind::Vector2D:
    case EKind::Object:
    case EKind::Enum: return true;
    default: return false;
    }
}

bool FGraphType::IsStorable() const
{
    switch (Kind)
    {
    case EKind::Void:
    case EKind::NullObject:
    case EKind::Unsupported: return false;
    // The size is tested before indexing, so a container type without its arguments is reported as
    // not storable.
    case EKind::Array: return Arguments.size() == 1 && IsArrayElementKind(Arguments[0]);
    case EKind::Map: return Arguments.size() == 2 && IsMapKeyKind(Arguments[0]) && IsMapValueKind(Arguments[1]);
    default: return true;
    }
}

std::string FGraphType::Describe() const
{
    switch (Kind)
    {
    case EKind::Void: return "nothing";
    case EKind::Bool: return "bool";
    case EKind::Int: return "int";
    case EKind::Float: return "float";
    case EKind::Double: return "double";
    case EKind::Byte: return "byte";
    case EKind::String: return "string";
    case EKind::Name: return "name";
    case EKind::Vector: return "Vector";
    case EKind::Vector2D: return "Vector2D";
    case EKind::Object: return Class ? StringToUTF8(Class->GetName()) : "Object";
    case EKind::Enum: return Enum ? StringToUTF8(Enum->GetName()) : "enum";
    // Missing arguments print as question marks, so a half-filled type can still appear in a
    // message.
    case EKind::Array: return "array<" + (Arguments.empty() ? std::string("?") : Arguments[0].Describe()) + ">";
    case EKind::Map:
        return "map<" +
               (Arguments.size() < 2 ? std::string("?, ?") : Arguments[0].Describe() + ", " + Arguments[1].Describe()) +
               ">";
    case EKind::NullObject: return "none";
    case EKind::Unsupported: return NativeName;
    }
    return "?";
}

namespace
{
/** A property of Type that is not yet attached to a struct. */
FProperty* NewProperty(const FGraphType& Type, const FFieldVariant Owner, const FName Name, EPropertyFlags Flags)
{
    // Every type graphs can store is valid when zero-filled.
    Flags |= CPF_ZeroConstructor;
    switch (Type.Kind)
    {
    case EKind::Bool: return new FBoolProperty(Owner, Name, Flags);
    case EKind::Int: return new FIntProperty(Owner, Name, Flags);
    case EKind::Float: return new FFloatProperty(Owner, Name, Flags);
    case EKind::Double: return new FDoubleProperty(Owner, Name, Flags);
    case EKind::Byte: return new FByteProperty(Owner, Name, Flags);
    case EKind::String: return new FStrProperty(Owner, Name, Flags);
    case EKind::Name: return new FNameProperty(Owner, Name, Flags);
    case EKind::Vector: return new FStructProperty(Owner, Name, Flags, 0, TBaseStructure<FVector>::Get());
    case EKind::Vector2D: return new FStructProperty(Owner, Name, Flags, 0, TBaseStructure<FVector2D>::Get());
    case EKind::Object: return new FObjectProperty(Owner, Name, Flags, 0, Type.Class);
    case EKind::Enum:
        // An enum class needs its own property class; a plain enum is a byte property that carries
        // the enum, mirroring how FromScalarProperty reads it.
        if (Type.bEnumClass)
        {
            return new FEnumProperty(Owner, Name, Flags, 0, Type.Enum);
        }
        return new FByteProperty(Owner, Name, Flags, 0, Type.Enum);
    case EKind::Array:
    {
        // Arguments is indexed unchecked, so the type must already have its element.
        FProperty* Inner = NewProperty(Type.Arguments[0], Owner, Name, CPF_None);
        // Looked up here and handed over: the constructor refuses element types without operations.
        const FScriptArrayOps* const Ops = FArrayProperty::FindOpsForInner(Inner);
        if (!Ops)
        {
            // No array property has taken the element yet, so it must be freed here or it would
            // leak.
            delete Inner;
            return nullptr;
        }
        return new FArrayProperty(Owner, Name, Flags, 0, Inner, Ops);
    }
    case EKind::Map:
    {
        // The suffix keeps the key's name apart from the value's: for a map named Scores they are
        // Scores_Key and Scores.
        FProperty* Key = NewProperty(Type.Arguments[0], Owner, FName(*(Name.ToString() + TEXT("_Key"))), CPF_None);
        FProperty* Value = NewProperty(Type.Arguments[1], Owner, Name, CPF_None);
        const FScriptMapOps* const Ops = FMapProperty::FindOpsForKeyValue(Key, Value);
        if (!Ops)
        {
            delete Key;
            delete Value;
            return nullptr;
        }
        return new FMapProperty(Owner, Name, Flags, 0, Key, Value, Ops);
    }
    default: return nullptr;
    }
}
} // namespace

FProperty* FGraphType::CreateProperty(UStruct* Owner, const FName Name, const EPropertyFlags Flags) const
{
    FProperty* Property = NewProperty(*this, Owner, Name, Flags);
    if (Property)
    {
        // Only the outermost property is attached, and only once it is complete, so a failure
        // leaves Owner unchanged.
        Owner->AddProperty(Property);
    }
    return Property;
}
