#pragma once
// How a machine paces what it sends the rendezvous service and its peer.

#include <cstdint>

// A message not answered is sent again after this long, at most so often.
inline constexpr std::int64_t RENDEZVOUS_RESEND_MS = 500;
inline constexpr std::int32_t RENDEZVOUS_TRIES = 10;
// Each side punches this often, for this long after its introduction.
inline constexpr std::int64_t PUNCH_EVERY_MS = 100;
inline constexpr std::int64_t PUNCH_WINDOW_MS = 3000;
