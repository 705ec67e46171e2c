// The fuzz targets. Each takes any bytes at all and must come back without a crash, undefined behaviour or a hang.
#pragma once

#include "protocol/Wire.h"

/// A stream from a server, in reads of changing sizes.
void fuzzFrames(wire::Bytes input);
/// The body of a web reply; the first byte says to which request.
void fuzzWeb(wire::Bytes input);
/// A `Script` of messages, touches and time, played to one screen of the real application.
void fuzzListeners(wire::Bytes input);

/// Ends the application that the last two keep running between inputs.
void endFuzzedApplication();
