#pragma once

#include "CoreTypes.h"

/**
 * The engine's wave-file header parser. ParseWaveInfo reads a RIFF image's "fmt " and "data" chunks; the fields
 * below then describe it, SampleDataStart pointing into the parsed image (valid while the image is).
 */
struct ENGINE_API FWaveModInfo
{
    /** The format tag of the "fmt " chunk (1 PCM, 2 MS ADPCM, 0x11 IMA ADPCM, 0xFFFE extensible). */
    uint16 FormatTag = 0;
    uint16 Channels = 0;
    uint32 SamplesPerSec = 0;
    uint16 BitsPerSample = 0;
    /** The "data" chunk's length field, cut back to the bytes that the image holds. */
    uint32 WaveDataSize = 0;
    /** First byte of the sample data; null before a successful parse. */
    const uint8* SampleDataStart = nullptr;
    /** Bytes of sample data that the image holds. */
    uint32 SampleDataSize = 0;

    /**
     * Parses the whole image of WaveDataSize bytes at WaveData. Accepts an image whose form type at bytes 8 to 11 is
     * "WAVE" and whose chunks (walked from byte 12, each padded to an even length) hold a "fmt " chunk with the
     * format tag of PCM, MS ADPCM or IMA ADPCM, or the extensible tag with one of those as its subformat, and a
     * "data" chunk. A data chunk that claims more bytes than the image holds is cut back to the image's end, in
     * WaveDataSize and SampleDataSize and in its length field inside the image. Returns false for anything else,
     * leaving the image unchanged.
     */
    bool ParseWaveInfo(uint8* WaveData, uint32 InWaveDataSize);

    /**
     * Checks the image of Size bytes at RawWaveData, from byte Offset on, without changing it: true only when it
     * parses as ParseWaveInfo accepts it and holds one or two channels of exactly 16-bit samples. The sample data is
     * limited to the bytes present either way.
     */
    bool ParseWaveHeader(const uint8* RawWaveData, uint32 Size, uint32 Offset);

private:
    /** Parses without writing; sets OutDataLengthField to the data chunk's length field when it must be cut back. */
    bool ParseImage(const uint8* Image, uint32 ImageSize, const uint8** OutDataLengthField);
};
