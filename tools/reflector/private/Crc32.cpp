/*
 * Computes a table-driven CRC-32 one byte at a time.
 */
#include "Crc32.h"

#include <array>

namespace
{
std::array<uint32_t, 256> MakeTable()
{
    std::array<uint32_t, 256> Table{};
    for (uint32_t I = 0; I < 256; ++I)
    {
        uint32_t Value = I;
        for (int Bit = 0; Bit < 8; ++Bit)
        {
            Value = (Value & 1u) ? (0xEDB88320u ^ (Value >> 1)) : (Value >> 1);
        }
        Table[I] = Value;
    }
    return Table;
}
} // namespace

uint32_t FCrc32::Compute(const std::string_view Data, const uint32_t Previous)
{
    static const std::array<uint32_t, 256> Table = MakeTable();
    // Undoes the final inversion of the previous result, so Compute(B, Compute(A)) equals the
    // checksum of A followed by B; 0 starts at all ones.
    uint32_t Crc = ~Previous;
    for (const char C : Data)
    {
        Crc = Table[(Crc ^ static_cast<unsigned char>(C)) & 0xFFu] ^ (Crc >> 8);
    }
    return ~Crc;
}
