#pragma once
// A few worker threads that help the calling thread with one short job at a
// time, cut into shares.
//
// A job lasts microseconds (one sweep of a rule over all partners), so a
// worker spins for a while after each job, ready for the next one, and only
// then sleeps (std::atomic::wait): a tick that runs job after job never pays
// for a wake-up, and an idle game costs no processor time. Shares are taken
// in turn by whoever comes first, the caller included, so a worker that the
// system has not scheduled yet delays nothing it has not started.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <stop_token>
#include <thread>
#include <type_traits>
#include <vector>

class TWorkPool {
public:
    // How long a worker spins, of its own processor time, after a job before
    // it sleeps: far longer than the gap between two sweeps of a tick (about
    // a microsecond), far shorter than the gap between two ticks. Split
    // sweeps of 2048 slots take about a sixth longer without it
    // (BM_SplitSweeps in bench/poolbench.cpp).
    static constexpr std::chrono::microseconds DEFAULT_SPIN{200};

    // threads counts the caller: a pool of one has no worker and runs every
    // job on the caller alone.
    explicit TWorkPool(std::int32_t threads, std::chrono::microseconds spin = DEFAULT_SPIN);
    ~TWorkPool();
    TWorkPool(const TWorkPool&) = delete;
    TWorkPool& operator=(const TWorkPool&) = delete;

    std::int32_t Threads() const { return static_cast<std::int32_t>(workers.size()) + 1; }

    // Runs share(i) once for every i in [0, shares), on the caller (share 0
    // always) and the workers, and returns when all have finished: whether
    // the caller, done with its own, had to wait for a worker's share. share
    // must not throw nor run a job on this pool; one caller at a time.
    template <class Share>
    bool Run(std::int32_t shares, Share&& share)
    {
        using S = std::remove_reference_t<Share>;
        void* context = const_cast<void*>(static_cast<const void*>(&share));
        return Run(shares, [](void* s, std::int32_t i) { (*static_cast<S*>(s))(i); }, context);
    }

    bool Run(std::int32_t shares, void (*share)(void*, std::int32_t), void* context);

    // One caller at a time: a caller that claims the pool runs its jobs on
    // it until it gives it back; another (a second game on a thread of its
    // own) finds it taken and runs its job alone. The claimer alone reads
    // and moves the lead, the head start it keeps between jobs.
    bool Claim() { return !claimed.exchange(true, std::memory_order_acquire); }
    void GiveBack() { claimed.store(false, std::memory_order_release); }
    std::int32_t& Lead() { return lead; }

    // Jobs of more than one share run so far.
    std::uint64_t JobsShared() const { return generation; }
    // Whether a worker ran a share of the last job: workers that were
    // asleep may wake only after the caller has taken every share itself.
    // For the pool's claimer, between its job and giving the pool back.
    bool WorkersHelped() const { return helped; }

    // Lets the workers sleep now rather than spin for a next job: for a
    // claimer with none coming soon, so that idle workers take no
    // processor from the caller or anyone else. The next job wakes them.
    void Rest() { resting.store(true, std::memory_order_relaxed); }
    // Workers asleep now.
    std::uint32_t Sleeping() const { return sleepers.load(std::memory_order_relaxed); }

    // At most this many shares per job.
    static constexpr std::int32_t MAX_SHARES = 0xffff;

private:
    void Work(std::stop_token stop);
    // Spins, then sleeps, until a job after seen is posted; its generation.
    std::uint32_t AwaitJob(std::uint32_t seen);
    // Makes a job of the given shares, share 0 taken, the next generation.
    void Post(std::int32_t shares);
    // Takes and runs shares of the job of the given generation until none
    // is left; how many.
    std::uint32_t TakeShares(std::uint32_t generation);

    // The job: its generation (32 bits), its number of shares (16) and the
    // next share to take (16), in one word, so that taking a share also
    // proves that the job is still the one the taker saw. Its generation
    // alone is what idle workers watch, as a word of its own: on Linux,
    // std::atomic::wait sleeps on a 32-bit word directly. A worker reads the
    // job's function right after, from the same line.
    alignas(64) std::atomic<std::uint64_t> claims{0};
    std::atomic<std::uint32_t> posted{0};
    std::atomic<std::uint32_t> sleepers{0};  // workers asleep on posted
    std::atomic<bool> resting{false};        // until the next job
    void (*job)(void*, std::int32_t) = nullptr;
    void* job_context = nullptr;
    // Shares of the job that workers finished, watched by the caller.
    alignas(64) std::atomic<std::uint32_t> finished{0};
    alignas(64) std::uint64_t generation = 0;
    std::atomic<bool> claimed{false};
    std::int32_t lead = 0;
    bool helped = false;
    std::chrono::microseconds spin;
    std::vector<std::jthread> workers;
};
