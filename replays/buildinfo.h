#pragma once
// Which program wrote a replay: the game's version ("0.1.0") and the build
// (the source's commit when it was built from a git checkout, and the
// compiler). A replay of another version still plays, with a warning.

const char* GameVersion();
const char* BuildId();
