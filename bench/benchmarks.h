#pragma once
// The benchmarks of zozo_bench, registered in pairs so that each engine
// figure sits next to its yardstick in the output.

// BM_EngineTick/n/blasts next to BM_FlatTick/n/blasts.
void RegisterTickBenchmarks();
// BM_Sweep/slots/threads: one blast's sweep, split or not.
void RegisterSweepBenchmarks();
// BM_SplitSweeps/spin_us:s: split sweeps back to back, workers spinning s
// microseconds before they sleep.
void RegisterPoolBenchmarks();
// BM_Redraw/n next to BM_RawDraw/n.
void RegisterDrawBenchmarks();
// BM_ComputerPlayers/500/level: four computer players' part of a tick.
void RegisterBotBenchmarks();
// BM_Mix/480/n: the mixer's cost for 10 ms of sound with n voices.
void RegisterAudioBenchmarks();
// BM_StateHashShare/skirmish: the state hash after each skirmish tick, and
// its cost as a share of the tick.
void RegisterHashBenchmarks();
// BM_SnapshotSave/500 next to BM_SnapshotRestore/500: saving and restoring
// a busy game of 500 particles.
void RegisterSnapshotBenchmarks();
// BM_ReplayIndexPass/600s and BM_ReplaySeek/600s: opening a ten-minute
// replay to watch, and moving to any moment of it.
void RegisterReplayBenchmarks();
// BM_Rollback/skirmish/20 and BM_RollbackKept/skirmish/20: a busy
// skirmish's state brought back and 20 ticks played again, bare and as a
// machine ahead of the host plays them (each tick's state kept).
void RegisterRollbackBenchmarks();
// BM_RendezvousFlood and BM_RendezvousRelay/300: the rendezvous service's
// cost per datagram of a flood from new addresses, and per datagram a relay
// forwards.
void RegisterRendezvousBenchmarks();
