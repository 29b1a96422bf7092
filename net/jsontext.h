#pragma once
// Text in a JSON line: quoted, with what JSON does not allow inside a
// string (quotes, backslashes, control characters) escaped, so that an
// error that quotes a peer or a router cannot break the line a script reads.

#include <string>
#include <string_view>

std::string JsonQuoted(std::string_view text);
