/*
 * Creates a wave without samples, frees its decoded samples, and keeps its rate flags and
 * cooked-data identity in step with changes.
 */
#include "Sound/SoundWave.h"

#include "HAL/UnrealMemory.h"

USoundWave::USoundWave()
    : Duration(0.0f), NumChannels(0), SoundGroup(SOUNDGROUP_Default), RawPCMData(nullptr), RawPCMDataSize(0),
      SampleRate(0), bCachedSampleRateFromPlatformSettings(true), bSampleRateManuallyReset(false),
      CompressedDataGuid(FGuid::NewGuid())
{
}

USoundWave::~USoundWave()
{
    FMemory::Free(RawPCMData);
}

void USoundWave::SetSampleRate(const uint32 InSampleRate)
{
    SampleRate = static_cast<int32>(InSampleRate);
    bCachedSampleRateFromPlatformSettings = false;
    bSampleRateManuallyReset = true;
}

void USoundWave::InvalidateCompressedData()
{
    // The new GUID differs from the old one, so data cooked earlier no longer matches.
    CompressedDataGuid = FGuid::NewGuid();
    CompressedData.Empty();
}
