#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

#include <atomic>

/** Identifies one binding added to a multicast delegate, so that it can be removed later. */
class FDelegateHandle
{
public:
    enum EGenerateNewHandleType
    {
        GenerateNewHandle
    };

    /** An invalid handle. */
    FDelegateHandle() = default;
    /** A handle unique within the process. */
    explicit FDelegateHandle(EGenerateNewHandleType) : ID(NextID()) {}

    bool IsValid() const { return ID != 0; }
    void Reset() { ID = 0; }
    bool operator==(const FDelegateHandle& Other) const { return ID == Other.ID; }

    friend uint32 GetTypeHash(const FDelegateHandle& Handle) { return GetTypeHash(Handle.ID); }

private:
    static uint64 NextID()
    {
        static std::atomic<uint64> Counter{0};
        return Counter.fetch_add(1, std::memory_order_relaxed) + 1;
    }

    uint64 ID = 0;
};
