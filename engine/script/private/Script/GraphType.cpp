#include "Script/GraphType.h"

#include "Containers/StringConv.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace
{
using EKind = FGraphType::EKind;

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
    case EKind::Enum: return !Type.bEnumClass;
    default: return false;
    }
}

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
    Type.bEnumClass = Enum->GetCppForm() == UEnum::ECppForm::EnumClass;
    return Type;
}

FGraphType FGraphType::FromProperty(const FProperty* Property)
{
    if (!Property)
    {
        return Of(EKind::Void);
    }
    if (CastField<FBoolProperty>(Property))
    {
        return Of(EKind::Bool);
    }
    if (const FByteProperty* Byte = CastField<FByteProperty>(Property))
    {
        if (!Byte->Enum)
        {
            return Of(EKind::Byte);
        }
        FGraphType Type = Of(EKind::Enum);
        Type.Enum = Byte->Enum;
        return Type;
    }
    if (CastField<FIntProperty>(Property))
    {
        return Of(EKind::Int);
    }
    if (CastField<FFloatProperty>(Property))
    {
        return Of(EKind::Float);
    }
    if (CastField<FDoubleProperty>(Property))
    {
        return Of(EKind::Double);
    }
    if (CastField<FStrProperty>(Property))
    {
        return Of(EKind::String);
    }
    if (CastField<FNameProperty>(Property))
    {
        return Of(EKind::Name);
    }
    if (const FObjectProperty* Object = CastField<FObjectProperty>(Property))
    {
        return OfClass(Object->PropertyClass ? Object->PropertyClass : UObject::StaticClass());
    }
    if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
    {
        if (Struct->Struct == TBaseStructure<FVector>::Get())
        {
            return Of(EKind::Vector);
        }
        if (Struct->Struct == TBaseStructure<FVector2D>::Get())
        {
            return Of(EKind::Vector2D);
        }
    }
    if (const FEnumProperty* Enum = CastField<FEnumProperty>(Property))
    {
        if (CastField<FByteProperty>(Enum->GetUnderlyingProperty()))
        {
            FGraphType Type = Of(EKind::Enum);
            Type.Enum = Enum->GetEnum();
            Type.bEnumClass = true;
            return Type;
        }
    }
    if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
    {
        FGraphType Inner = FromProperty(Array->Inner);
        if (IsArrayElementKind(Inner))
        {
            FGraphType Type = Of(EKind::Array);
            Type.Arguments.push_back(std::move(Inner));
            return Type;
        }
    }
    if (const FMapProperty* Map = CastField<FMapProperty>(Property))
    {
        FGraphType Key = FromProperty(Map->KeyProp);
        FGraphType Value = FromProperty(Map->ValueProp);
        if (IsMapKeyKind(Key) && IsMapValueKind(Value))
        {
            FGraphType Type = Of(EKind::Map);
            Type.Arguments.push_back(std::move(Key));
            Type.Arguments.push_back(std::move(Value));
            return Type;
        }
    }
    FGraphType Type = Of(EKind::Unsupported);
    Type.NativeName = StringToUTF8(Property->GetCPPType());
    return Type;
}

bool FGraphType::operator==(const FGraphType& Other) const
{
    if (Kind != Other.Kind)
    {
        return false;
    }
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
    case EKind::Array: return "array<" + (Arguments.empty() ? std::string("?") : Arguments[0].Describe()) + ">";
    case EKind::Map:
        return "map<" + (Arguments.size() < 2 ? std::string("?, ?")
                                               : Arguments[0].Describe() + ", " + Arguments[1].Describe()) +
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
        if (Type.bEnumClass)
        {
            return new FEnumProperty(Owner, Name, Flags, 0, Type.Enum);
        }
        return new FByteProperty(Owner, Name, Flags, 0, Type.Enum);
    case EKind::Array:
    {
        FProperty* Inner = NewProperty(Type.Arguments[0], Owner, Name, CPF_None);
        // Looked up here and handed over: the constructor refuses element types without operations.
        const FScriptArrayOps* const Ops = FArrayProperty::FindOpsForInner(Inner);
        if (!Ops)
        {
            delete Inner;
            return nullptr;
        }
        return new FArrayProperty(Owner, Name, Flags, 0, Inner, Ops);
    }
    case EKind::Map:
    {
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
        Owner->AddProperty(Property);
    }
    return Property;
}
