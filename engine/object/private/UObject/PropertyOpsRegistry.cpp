// Container operations for arrays and maps whose element types are only known at run time (graph
// variables): pre-built for the common element types, plus every type generated code has used.

#include "ObjectInternals.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace
{
// Every object pointer and every one-byte enum shares a layout, so they share operations.
std::u16string ContainerKey(const FProperty* Property)
{
    if (CastField<FObjectProperty>(Property))
    {
        return u"UObject*";
    }
    if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
    {
        // An enum takes the key of its underlying property: one stored as a byte becomes "uint8"
        // through the branch below, while a wider one ends up under its C++ type name.
        return ContainerKey(EnumProperty->GetUnderlyingProperty());
    }
    if (CastField<FByteProperty>(Property))
    {
        return u"uint8";
    }
    // For the pre-built types this text has to equal the literals in the FOpsRegistry constructor,
    // otherwise the lookup misses.
    return std::u16string(Property->GetCPPType().View());
}

struct FOpsRegistry
{
    // Held around each lookup and registration. The constructor fills the maps without it because
    // no other thread can reach the registry until it is built.
    std::mutex Lock;
    std::unordered_map<std::u16string, const FScriptArrayOps*> ArrayOps;
    std::unordered_map<std::u16string, const FScriptMapOps*> MapOps;

    template<class T>
    void AddArray(const char16_t* Key)
    {
        ArrayOps.emplace(Key, &TScriptArrayOps<T>::Ops);
    }

    template<class K>
    void AddMapsWithKey(const std::u16string& KeyName)
    {
        AddMap<K, bool>(KeyName, u"bool");
        AddMap<K, int32>(KeyName, u"int32");
        AddMap<K, float>(KeyName, u"float");
        AddMap<K, double>(KeyName, u"double");
        AddMap<K, uint8>(KeyName, u"uint8");
        AddMap<K, FString>(KeyName, u"FString");
        AddMap<K, FName>(KeyName, u"FName");
        AddMap<K, UObject*>(KeyName, u"UObject*");
        AddMap<K, FVector>(KeyName, u"FVector");
        AddMap<K, FVector2D>(KeyName, u"FVector2D");
    }

    template<class K, class V>
    void AddMap(const std::u16string& KeyName, const char16_t* ValueName)
    {
        // The comma joins key and value in that order, so a map from int32 to FString is stored as
        // "int32,FString". FindOpsForKeyValue and RegisterMapOps must build the same text.
        MapOps.emplace(KeyName + u"," + ValueName, &TScriptMapOps<K, V>::Ops);
    }

    // Seeds ten array element types and five key types with ten value types each, giving fifty map
    // entries. A map keyed by bool, float or a vector is found only after RegisterMapOps has added
    // it.
    FOpsRegistry()
    {
        AddArray<bool>(u"bool");
        AddArray<int32>(u"int32");
        AddArray<float>(u"float");
        AddArray<double>(u"double");
        AddArray<uint8>(u"uint8");
        AddArray<FString>(u"FString");
        AddArray<FName>(u"FName");
        AddArray<UObject*>(u"UObject*");
        AddArray<FVector>(u"FVector");
        AddArray<FVector2D>(u"FVector2D");
        AddMapsWithKey<int32>(u"int32");
        AddMapsWithKey<uint8>(u"uint8");
        AddMapsWithKey<FString>(u"FString");
        AddMapsWithKey<FName>(u"FName");
        AddMapsWithKey<UObject*>(u"UObject*");
    }
};

FOpsRegistry& GetOpsRegistry()
{
    // Built on first use and never deleted, so code that runs during static destruction can still
    // look up operations.
    static FOpsRegistry* Registry = new FOpsRegistry();
    return *Registry;
}
} // namespace

// Returns null when no operations are known for the element type, so callers have to handle that
// case.
const FScriptArrayOps* FArrayProperty::FindOpsForInner(const FProperty* Inner)
{
    if (!Inner)
    {
        return nullptr;
    }
    if (const FStructProperty* StructProperty = CastField<FStructProperty>(Inner))
    {
        if (UScriptStruct::ICppStructOps* StructOps = StructProperty->Struct->GetCppStructOps())
        {
            // The struct's own answer is final and needs no lock. Only a struct without C++
            // operations falls through to the lookup by type name.
            return StructOps->GetArrayOps();
        }
    }
    FOpsRegistry& Registry = GetOpsRegistry();
    std::lock_guard<std::mutex> Guard(Registry.Lock);
    auto It = Registry.ArrayOps.find(ContainerKey(Inner));
    return It == Registry.ArrayOps.end() ? nullptr : It->second;
}

// Structs get no shortcut here: a struct key or value is found by its C++ type name, like other
// types.
const FScriptMapOps* FMapProperty::FindOpsForKeyValue(const FProperty* Key, const FProperty* Value)
{
    if (!Key || !Value)
    {
        return nullptr;
    }
    FOpsRegistry& Registry = GetOpsRegistry();
    std::lock_guard<std::mutex> Guard(Registry.Lock);
    auto It = Registry.MapOps.find(ContainerKey(Key) + u"," + ContainerKey(Value));
    return It == Registry.MapOps.end() ? nullptr : It->second;
}

namespace UE::CoreUObject::Private
{
void RegisterArrayOps(const FProperty* Inner, const FScriptArrayOps* Ops)
{
    FOpsRegistry& Registry = GetOpsRegistry();
    std::lock_guard<std::mutex> Guard(Registry.Lock);
    // The first entry for a key wins, so registering an already pre-built type such as int32
    // changes nothing. Only the pointer is stored, so Ops must stay valid for the rest of the
    // process, and Inner must not be null.
    Registry.ArrayOps.emplace(ContainerKey(Inner), Ops);
}

void RegisterMapOps(const FProperty* Key, const FProperty* Value, const FScriptMapOps* Ops)
{
    FOpsRegistry& Registry = GetOpsRegistry();
    std::lock_guard<std::mutex> Guard(Registry.Lock);
    Registry.MapOps.emplace(ContainerKey(Key) + u"," + ContainerKey(Value), Ops);
}
} // namespace UE::CoreUObject::Private
