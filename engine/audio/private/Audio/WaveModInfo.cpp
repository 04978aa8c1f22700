/*
 * Walks the chunks of a RIFF wave image in memory, checks that its format is one of the accepted
 * ones and fills the struct with what the headers say. ParseImage does the reading for both public
 * parsers and never writes to the image; it hands back the address of a data length field that
 * claims too much. ParseWaveInfo then corrects that field in the caller's buffer, while
 * ParseWaveHeader leaves it alone and adds its own limits on channels and sample width.
 */
#include "Audio/WaveModInfo.h"

#include <cstring>

namespace
{
constexpr uint16 WaveFormatPcm = 0x0001;
constexpr uint16 WaveFormatAdpcm = 0x0002;
constexpr uint16 WaveFormatImaAdpcm = 0x0011;
constexpr uint16 WaveFormatExtensible = 0xFFFE;

/** The "fmt " fields every format has: tag, channels, rate, byte rate, block align, bits per sample. */
constexpr uint32 BasicFormatSize = 16;
/** The extensible format adds cbSize, valid bits, channel mask and the 16-byte subformat identifier. */
constexpr uint32 ExtensibleFormatSize = 40;
// 16 basic bytes, then cbSize (2), valid bits (2) and channel mask (4) put the subformat at 24.
constexpr uint32 SubFormatOffset = 24;
/** The subformat identifier's bytes after its two-byte format code. */
constexpr uint8 SubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                     0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

constexpr uint32 RiffHeaderSize = 12;
constexpr uint32 ChunkHeaderSize = 8;

uint16 ReadU16(const uint8* Bytes)
{
    return static_cast<uint16>(Bytes[0] | (Bytes[1] << 8));
}

// Each byte is widened before its shift, because a top byte of 0x80 or more moved up by 24 bits
// does not fit a signed int.
uint32 ReadU32(const uint8* Bytes)
{
    return static_cast<uint32>(Bytes[0]) | (static_cast<uint32>(Bytes[1]) << 8) |
           (static_cast<uint32>(Bytes[2]) << 16) | (static_cast<uint32>(Bytes[3]) << 24);
}

// Compares four bytes and leaves out the literal's terminator; Header must have four readable
// bytes.
bool IsChunk(const uint8* Header, const char (&Id)[5])
{
    return std::memcmp(Header, Id, 4) == 0;
}

bool IsKnownFormat(const uint16 Tag)
{
    return Tag == WaveFormatPcm || Tag == WaveFormatAdpcm || Tag == WaveFormatImaAdpcm;
}

/**
 * True for a "fmt " chunk that claims Length bytes, of which Present are in the image, whose format the engine
 * plays; it must hold at least the fields that its format has.
 */
bool IsAcceptedFormat(const uint8* Format, const uint32 Length, const uint64 Present)
{
    // Length is what the chunk claims and Present is what can be read, so both must cover the
    // fields before any is read.
    if (Length < BasicFormatSize || Present < BasicFormatSize)
    {
        return false;
    }
    const uint16 Tag = ReadU16(Format);
    if (Tag != WaveFormatExtensible)
    {
        return IsKnownFormat(Tag);
    }
    if (Length < ExtensibleFormatSize || Present < ExtensibleFormatSize)
    {
        return false;
    }
    const uint8* const SubFormat = Format + SubFormatOffset;
    return IsKnownFormat(ReadU16(SubFormat)) && std::memcmp(SubFormat + 2, SubFormatTail, sizeof(SubFormatTail)) == 0;
}
} // namespace

bool FWaveModInfo::ParseImage(const uint8* const Image, const uint32 ImageSize, const uint8** const OutDataLengthField)
{
    *this = FWaveModInfo();
    *OutDataLengthField = nullptr;
    // The size test comes before the read of bytes 8 to 11, which a shorter image would not hold.
    if (!Image || ImageSize < RiffHeaderSize || !IsChunk(Image + 8, "WAVE"))
    {
        return false;
    }

    const uint8* FormatChunk = nullptr;
    const uint8* DataChunk = nullptr;
    // 64-bit offsets: a chunk length near 4 GiB must step past the end, not wrap back into the image.
    uint64 Offset = RiffHeaderSize;
    // The walk needs a whole chunk header inside the image and stops once both chunks are found,
    // in either order. The first chunk of each kind wins.
    while (Offset + ChunkHeaderSize <= ImageSize && !(FormatChunk && DataChunk))
    {
        const uint8* const Chunk = Image + Offset;
        const uint32 Length = ReadU32(Chunk + 4);
        if (!FormatChunk && IsChunk(Chunk, "fmt "))
        {
            FormatChunk = Chunk;
        }
        else if (!DataChunk && IsChunk(Chunk, "data"))
        {
            DataChunk = Chunk;
        }
        // An odd length is followed by a pad byte: a chunk at 12 with length 5 puts the next one
        // at 12 + 8 + 5 + 1 = 26.
        Offset += ChunkHeaderSize + static_cast<uint64>(Length) + (Length & 1u);
    }
    if (!FormatChunk || !DataChunk)
    {
        return false;
    }

    const uint8* const Format = FormatChunk + ChunkHeaderSize;
    const uint64 FormatPresent = ImageSize - static_cast<uint64>(Format - Image);
    if (!IsAcceptedFormat(Format, ReadU32(FormatChunk + 4), FormatPresent))
    {
        return false;
    }

    const uint8* const Samples = DataChunk + ChunkHeaderSize;
    // Cannot wrap, since the loop accepted this chunk only with its whole header inside the image;
    // 0 when the header ends the image.
    const uint32 SamplesPresent = ImageSize - static_cast<uint32>(Samples - Image);
    const uint32 DataLength = ReadU32(DataChunk + 4);
    if (DataLength > SamplesPresent)
    {
        *OutDataLengthField = DataChunk + 4;
    }

    // Fields are filled only after every check has passed, so a rejected image leaves the defaults
    // set above. An extensible image keeps the tag 0xFFFE here, not its subformat's code.
    FormatTag = ReadU16(Format);
    Channels = ReadU16(Format + 2);
    SamplesPerSec = ReadU32(Format + 4);
    BitsPerSample = ReadU16(Format + 14);
    // With samples starting at byte 44 of a 1000-byte image and a claimed length of 2000, this
    // becomes 956.
    WaveDataSize = DataLength > SamplesPresent ? SamplesPresent : DataLength;
    SampleDataStart = Samples;
    SampleDataSize = WaveDataSize;
    return true;
}

bool FWaveModInfo::ParseWaveInfo(uint8* const WaveData, const uint32 InWaveDataSize)
{
    const uint8* DataLengthField = nullptr;
    if (!ParseImage(WaveData, InWaveDataSize, &DataLengthField))
    {
        return false;
    }
    if (DataLengthField)
    {
        // Rebuilds a writable pointer from the field's distance into the caller's own buffer, then
        // stores the length low byte first, as ReadU32 reads it.
        uint8* const Field = WaveData + (DataLengthField - WaveData);
        Field[0] = static_cast<uint8>(WaveDataSize);
        Field[1] = static_cast<uint8>(WaveDataSize >> 8);
        Field[2] = static_cast<uint8>(WaveDataSize >> 16);
        Field[3] = static_cast<uint8>(WaveDataSize >> 24);
    }
    return true;
}

bool FWaveModInfo::ParseWaveHeader(const uint8* const RawWaveData, const uint32 Size, const uint32 Offset)
{
    const uint8* DataLengthField = nullptr;
    // Offset must be below Size before the subtraction, which would otherwise wrap to a huge size.
    if (!RawWaveData || Size == 0 || Offset >= Size ||
        !ParseImage(RawWaveData + Offset, Size - Offset, &DataLengthField))
    {
        return false;
    }
    // A false result from this test still leaves the fields describing the parsed image.
    return (Channels == 1 || Channels == 2) && BitsPerSample == 16;
}
