#pragma once
// A replay's header as a record of numbered fields, each with its length,
// so that a reader skips the fields it does not know: a later version may
// add fields, and an older reader still plays the file.

#include "formats/bytestream.h"
#include "formats/replay.h"

void WriteHeader(const TReplayHeader& header, TByteWriter& out);
// Throws TReplayError for a field that is missing or out of its range.
TReplayHeader ReadHeader(TByteReader& in);
