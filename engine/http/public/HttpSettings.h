#pragma once

#include "CoreTypes.h"

class FConfigFile;

/** How the HTTP module treats every request. */
struct FHttpSettings
{
    /** Longest time one attempt of a request may take, connecting and redirects included; 0 or less: no limit. */
    float TimeoutSeconds = 30.0f;

    /** Further attempts after a failed one (no response at all); 0, the default, retries nothing. */
    int32 MaxRetries = 0;

    /** Wait before each retry, announced to the request's will-retry notification. */
    float RetryDelaySeconds = 2.0f;

    /**
     * The defaults, then the [HTTP] section of EngineIni (HttpTimeout=<seconds>, HttpMaxRetries=<count>,
     * HttpRetryDelay=<seconds>), then the command line's switches of the same names (-HttpTimeout=<seconds> and so
     * on), which win over the ini. A value out of range (a time-out of 0 or less, a negative count or delay) keeps
     * what stood before it.
     */
    static FHttpSettings Read(const FConfigFile& EngineIni, const TCHAR* CommandLine);
};
