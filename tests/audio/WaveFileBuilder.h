#pragma once

// Builds WAV file images byte by byte, so each test states exactly the header it needs.
#include "CoreTypes.h"

#include <cstring>
#include <string>
#include <vector>

/** One RIFF chunk: a four-character id and its payload; Length overrides the length field when not negative. */
struct FWaveChunk
{
    std::string Id;
    std::vector<uint8> Payload;
    int64 Length = -1;
};

/** The fields of a "fmt " chunk; the byte rate and block align follow from them. */
struct FWaveFormat
{
    uint16 FormatTag = 1;
    uint16 Channels = 1;
    uint32 SampleRate = 1000;
    uint16 BitsPerSample = 16;
    /** For FormatTag 0xFFFE: the subformat's format code (the rest of its identifier is the standard one). */
    uint16 SubFormat = 1;
};

inline void AppendU16(std::vector<uint8>& Out, const uint32 Value)
{
    Out.push_back(static_cast<uint8>(Value));
    Out.push_back(static_cast<uint8>(Value >> 8));
}

inline void AppendU32(std::vector<uint8>& Out, const uint32 Value)
{
    AppendU16(Out, Value & 0xFFFF);
    AppendU16(Out, Value >> 16);
}

inline uint32 ReadU32At(const std::vector<uint8>& Bytes, const size_t Offset)
{
    uint32 Value = 0;
    for (int32 Index = 3; Index >= 0; --Index)
    {
        Value = (Value << 8) | Bytes[Offset + Index];
    }
    return Value;
}

/** 16-bit little-endian samples as bytes. */
inline std::vector<uint8> Pcm16(const std::vector<int16>& Samples)
{
    std::vector<uint8> Bytes;
    for (const int16 Sample : Samples)
    {
        AppendU16(Bytes, static_cast<uint16>(Sample));
    }
    return Bytes;
}

/** The "fmt " chunk of Format: 16 bytes, or 40 for the extensible tag. */
inline FWaveChunk FormatChunk(const FWaveFormat& Format)
{
    FWaveChunk Chunk{"fmt ", {}};
    const uint32 BlockAlign = Format.Channels * ((Format.BitsPerSample + 7u) / 8u);
    AppendU16(Chunk.Payload, Format.FormatTag);
    AppendU16(Chunk.Payload, Format.Channels);
    AppendU32(Chunk.Payload, Format.SampleRate);
    AppendU32(Chunk.Payload, Format.SampleRate * BlockAlign);
    AppendU16(Chunk.Payload, BlockAlign);
    AppendU16(Chunk.Payload, Format.BitsPerSample);
    if (Format.FormatTag == 0xFFFE)
    {
        AppendU16(Chunk.Payload, 22);
        AppendU16(Chunk.Payload, Format.BitsPerSample);
        AppendU32(Chunk.Payload, Format.Channels == 2 ? 3u : 4u);
        AppendU16(Chunk.Payload, Format.SubFormat);
        const uint8 Tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        Chunk.Payload.insert(Chunk.Payload.end(), Tail, Tail + sizeof(Tail));
    }
    return Chunk;
}

/** "RIFF", the total length, "WAVE", then the chunks in order, each padded to an even length. */
inline std::vector<uint8> RiffImage(const std::vector<FWaveChunk>& Chunks)
{
    std::vector<uint8> Body;
    for (const FWaveChunk& Chunk : Chunks)
    {
        Body.insert(Body.end(), Chunk.Id.begin(), Chunk.Id.end());
        AppendU32(Body,
                  Chunk.Length >= 0 ? static_cast<uint32>(Chunk.Length) : static_cast<uint32>(Chunk.Payload.size()));
        Body.insert(Body.end(), Chunk.Payload.begin(), Chunk.Payload.end());
        if (Chunk.Payload.size() % 2 != 0)
        {
            Body.push_back(0);
        }
    }
    std::vector<uint8> Image = {'R', 'I', 'F', 'F'};
    AppendU32(Image, static_cast<uint32>(Body.size() + 4));
    Image.insert(Image.end(), {'W', 'A', 'V', 'E'});
    Image.insert(Image.end(), Body.begin(), Body.end());
    return Image;
}

/** A plain wave file: a "fmt " chunk of Format followed by a "data" chunk of Samples. */
inline std::vector<uint8> WaveImage(const FWaveFormat& Format, const std::vector<uint8>& Samples)
{
    return RiffImage({FormatChunk(Format), FWaveChunk{"data", Samples}});
}

/** Offset of the first byte of the "data" chunk's payload in an image made by RiffImage. */
inline size_t DataPayloadOffset(const std::vector<uint8>& Image)
{
    size_t Offset = 12;
    while (Offset + 8 <= Image.size() && std::memcmp(&Image[Offset], "data", 4) != 0)
    {
        const uint32 Length = ReadU32At(Image, Offset + 4);
        Offset += 8 + Length + (Length & 1u);
    }
    return Offset + 8;
}
