#pragma once
// Whether a sweep of some size is faster split between the threads of the
// game's pool or run on the caller alone, as this machine has shown so far
// (core/sweepshares.h). Handing out shares and learning of their end costs
// about a microsecond on one processor and several on another (a virtual
// machine whose cores sit far apart), and a sweep of 2048 slots lasts about
// two: the same split that gains a third of a tick on one machine loses
// half of one on another, and on the same machine the split may win for a
// while and lose after, as the system moves threads between processors and
// other programs come and go. So each game times its own sweeps now and
// then, both ways, and splits only the sizes where the split is clearly
// faster.
//
// The times choose only how a sweep is shared between threads, never what
// it computes: every slot is swept the same way either way, so every choice
// gives the same bits (core/sweepshares.h), and the game stays a function of
// its seed, settings and input.
//
// Sweeps fall into classes by their work, powers of two of slots times the
// rules swept over each (core/sweepshares.h). A class first learns: a run
// of sweeps alone, then a run of split ones, every one timed, until it has
// LEARNING_SAMPLES settled times of each way. Then it runs the cheaper way,
// times one in TIME_CHOSEN_EVERY of those sweeps, and after PERIOD of them
// runs the other way until it has one settled time of it. A sample of
// either way that would change the choice starts the learning again; each
// run of the other way that does not doubles the wait for the next, up to
// MOST_PERIOD.
//
// Only settled sweeps are times of their way. A sweep alone right after a
// split one of its class first pulls back the slots that the workers swept,
// and a split one right after a sweep alone first hands them out (some
// microseconds on a machine whose cores sit far apart); workers that were
// asleep take a few sweeps to come up to speed; and a split that no worker
// came to help in time was the caller's alone. (Sweeps of other classes in
// between that ran the other way move the slots too: their cost is then
// part of the way's, as it is in the game.) So a run of the other way costs
// some tens of microseconds, which is why such runs are rare: once in 1024
// sweeps of 2 µs at first, once in 8192 while the choice holds.

#include <array>
#include <cstdint>

class TSweepChooser {
public:
    // Nanoseconds since some fixed moment, never going back: the steady
    // clock, or a test's own.
    struct TClock {
        std::int64_t (*read)(const void* context) = SteadyNanoseconds;
        const void* context = nullptr;
        std::int64_t Now() const { return read(context); }
    };
    static std::int64_t SteadyNanoseconds(const void*);

    // How to run the next sweep: split or alone, and whether to time it.
    struct TPlan {
        bool split = false;
        bool timed = false;
    };
    // How a sweep ran: alone (also when the plan said split but another
    // game held the pool), split with the workers' help, or posted to the
    // workers but swept by the caller alone, no worker having come in time.
    enum class TRan : std::uint8_t { ALONE, SPLIT, UNHELPED };
    static constexpr std::int64_t UNTIMED = -1;

    // The next sweep of the given work on pool. A pool other than the one
    // learnt on starts the learning again.
    TPlan Plan(const void* pool, std::int32_t work);
    // How the sweep that Plan planned ran, and how long it took when the
    // plan said to time it. Every sweep that Plan planned is told here.
    void Ran(std::int32_t work, TRan how, std::int64_t nanoseconds = UNTIMED);

    // The way the class of a work runs once learnt (alone while it learns).
    bool Splits(std::int32_t work) const;
    bool Learning(std::int32_t work) const;
    // Whether a class splits now, or is in a run of split sweeps: whether
    // the pool's workers should stay ready for the next split.
    bool WantsWorkers() const;

    static constexpr std::uint32_t PERIOD = 1024;
    static constexpr std::uint32_t MOST_PERIOD = 8 * PERIOD;
    static constexpr std::uint32_t TIME_CHOSEN_EVERY = 8;
    static constexpr std::uint8_t LEARNING_SAMPLES = 3;
    // A run that has not found its settled samples after this many sweeps
    // gives up: workers that never come in time make the split useless for
    // now.
    static constexpr std::uint8_t MOST_RUN = 32;
    // A split sweep is settled after this many split ones in a row with
    // the workers' help: workers that were asleep take a few sweeps to
    // come up to speed.
    static constexpr std::uint8_t SETTLING_SPLITS = 2;

private:
    struct TClass {
        // Smoothed nanoseconds per unit of work, alone ([0]) and split
        // ([1]).
        std::array<float, 2> cost{};
        // Samples of each way since the class began to learn, up to
        // LEARNING_SAMPLES.
        std::array<std::uint8_t, 2> samples{};
        bool split = false;
        // The run in progress, of one way, every sweep timed: the samples
        // it still wants and the sweeps it has left; none when it wants
        // none.
        bool run_split = false;
        std::uint8_t run_wants = 0;
        std::uint8_t run_left = 0;
        // Sweeps of the chosen way since the class learnt, and those left
        // before the next run of the other way.
        std::uint32_t sweeps = 0;
        std::uint32_t until_probe = PERIOD;
        std::uint32_t period = PERIOD;
        // Its last sweeps in a row that were split with the workers' help
        // (the slots they swept are with them now), up to SETTLING_SPLITS.
        std::uint8_t splits_in_a_row = 0;
    };
    static std::size_t ClassOf(std::int32_t work);
    static bool Learning(const TClass& c);
    // Whether these costs, alone and split, make a class split.
    static bool SplitsAt(const std::array<float, 2>& cost);
    static void StartRun(TClass& c, bool split, std::uint8_t samples);
    // Chooses a way (anew: the next run of the other way comes after
    // PERIOD sweeps), or keeps it and waits twice as long for the next.
    static void Choose(TClass& c, bool split);
    static void WaitLonger(TClass& c);
    static void LearnAgain(TClass& c);
    static void Sample(TClass& c, bool split, float per_unit);

    std::array<TClass, 32> classes{};
    const void* learnt_on = nullptr;
};
