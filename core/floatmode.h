#pragma once
// The processor's treatment of numbers too small to be normal. The game
// computes with IEEE 754 subnormals; a library built for speed may have
// switched the calling thread to flush them to zero (x86's FTZ and DAZ bits),
// which would change the game's results. Each thread has its own mode, and a
// new thread takes its creator's.

// Clears flush-to-zero and denormals-are-zero on the calling thread; true if
// either was set. Does nothing on processors without them.
bool ClearFlushToZero();
