#pragma once

class UClass;
class UEnum;
class UScriptStruct;

/** The class object of T; generated code defines a specialization for each reflected class. */
template<class T>
UClass* StaticClass();

/** The enum object of T; generated code defines a specialization for each reflected enum. */
template<class T>
UEnum* StaticEnum();

/** The struct object of T; generated code defines a specialization for each reflected struct. */
template<class T>
UScriptStruct* StaticStruct();
