#pragma once

#include <cstdint>
#include <string_view>

/** CRC-32 (the zlib polynomial), used for the package checksums and record names. */
class FCrc32 final
{
public:
    /** Checksum of Data, continuing from a previous result (0 to start). */
    static uint32_t Compute(std::string_view Data, uint32_t Previous = 0);
};
