#pragma once
// A replay's header as a record of numbered fields, each with its length,
// so that a reader skips the fields it does not know: a later version may
// add fields, and an older reader still plays the file.

#include "formats/bytestream.h"
#include "formats/replay.h"

void WriteHeader(const TReplayHeader& header, TByteWriter& out);
// Throws TByteError, naming what is wrong, for a field that is missing or
// out of its range (DecodeReplay passes it on as a TReplayError).
TReplayHeader ReadHeader(TByteReader& in);
