#pragma once
// A game played at this machine, for the window, the simulator, the soak and
// the tests: the loop keeps the players' options, and takes their input
// from the input collector its owner gathers keys, pads or a script in,
// where it adds the computer players' holds. A tick takes the frame
// collected, steps the game by it and carries out what happened:
// sounds, the log, and at the end of a game its message, then Stop. The
// window feeds it real time and it runs whole ticks of exactly TICK_MS;
// every third tick is drawn.

#include "game/playerdata.h"
#include "playing/gamedriver.h"
#include "playing/inputcollector.h"
#include "playing/tickstepper.h"

#include <cstdint>
#include <string>
#include <vector>

struct TGameEvent;
struct TGameState;
class TComputerPlayers;
class TGameHost;
class TReplayRecorder;

class TGameLoop : public TGameDriver {
public:
    TGameLoop(TGame& game, TGameHost& host, TInputCollector& input, TComputerPlayers* bots = nullptr);

    // A new game from its own seed, with the keys of "controls.txt" (its
    // errors are thrown, and the game stays as it was): nothing collected
    // before it counts, and the computer players start afresh from that
    // seed. The game is this machine's (StartLocalGame), whose note it
    // returns.
    std::string Start(std::uint64_t seed);
    // Ends the game now and writes the options (StopLocalGame); its
    // recording ends as stopped.
    void Stop();
    // The players' options the games are played with, and written after
    // each ("options.txt"); the shipped ones until whoever made the loop
    // reads the file into them (LoadOptions).
    TPlayerOptions& Options() { return options; }
    const TPlayerOptions& Options() const { return options; }
    // Where every source of the players' input presses and lets go.
    TInputCollector& Input() { return input; }
    // From the next Start on, the games are played on stepper (the
    // simulator's sync test), which must outlive the loop's games; the game
    // itself by default.
    void PlayOn(TTickStepper& stepper) { played_on = &stepper; }
    // From now on every game is recorded (nothing for nullptr). The
    // recorder is the caller's and must outlive the loop's games.
    void Record(TReplayRecorder* recorder);
    // One tick of a running or paused game; nothing otherwise.
    void Tick();
    // Real time has passed: runs the whole ticks it makes up, at most
    // MAX_CATCH_UP at once (a stalled machine slows the game rather than
    // racing it), and keeps the remainder for the next call.
    std::int32_t Advance(double real_ms);
    void Run(double real_ms) override { Advance(real_ms); }
    // Forgets the real time not yet run (the game stood still meanwhile).
    void ResetClock() { pending_ms = 0.0; }
    // Ticks run since the loop was made.
    std::int64_t Ticks() const { return ticks; }

    static constexpr std::int32_t MAX_CATCH_UP = 5;
    static constexpr std::int32_t TICKS_PER_FRAME = 3;

private:
    TGameHost& host;
    TComputerPlayers* bots;
    TReplayRecorder* recorder = nullptr;
    TInputCollector& input;
    TPlayerOptions options = DefaultPlayerOptions();
    TGameStepper itself{Game()};
    TTickStepper* played_on = &itself;
    bool header_due = false;  // the game's first tick begins its recording
    double pending_ms = 0.0;
    std::int64_t ticks = 0;
};
