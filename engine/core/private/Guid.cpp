/*
 * Prints 128-bit identifiers as 32 hex digits and makes random ones.
 */
#include "Misc/Guid.h"

#include <random>

FString FGuid::ToString() const
{
    return FString::Printf("%08X%08X%08X%08X", A, B, C, D);
}

FGuid FGuid::NewGuid()
{
    // One generator per thread, seeded on its first call, so no lock is needed.
    thread_local std::mt19937_64 Generator{std::random_device{}()};
    FGuid Result;
    do
    {
        const uint64 High = Generator();
        const uint64 Low = Generator();
        Result = FGuid(static_cast<uint32>(High >> 32), static_cast<uint32>(High), static_cast<uint32>(Low >> 32),
                       static_cast<uint32>(Low));
    } while (!Result.IsValid());
    return Result;
}
