#pragma once

#include "CoreTypes.h"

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
	 * The defaults, overridden by the command line's -HttpTimeout=<seconds>, -HttpMaxRetries=<count> and
	 * -HttpRetryDelay=<seconds>. Values out of range keep their default.
	 */
	static FHttpSettings FromCommandLine(const TCHAR* CommandLine);
};
