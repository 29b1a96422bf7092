#pragma once
// Which program wrote a replay: the game's version ("0.1.0") and the build
// (the source's commit when it was built from a git checkout, and the
// compiler). A replay of another version still plays, with a warning.

const char* GameVersion();
const char* BuildId();
// Two builds of the same source (whatever their compilers) play the same
// game bit for bit, and may play together.
bool SameSource(const char* build, const char* other);
