#include "core/workpool.h"

#include <cassert>

namespace {

using Clock = std::chrono::steady_clock;

std::uint64_t Claims(std::uint64_t generation, std::int32_t shares, std::int32_t next)
{
    return generation << 32 | static_cast<std::uint64_t>(shares) << 16 |
           static_cast<std::uint64_t>(next);
}

std::uint32_t Generation(std::uint64_t claims)
{
    return static_cast<std::uint32_t>(claims >> 32);
}

std::int32_t Shares(std::uint64_t claims)
{
    return static_cast<std::int32_t>(claims >> 16 & 0xffff);
}

std::int32_t Next(std::uint64_t claims)
{
    return static_cast<std::int32_t>(claims & 0xffff);
}

// Tells the processor that this is a spin loop: the other hardware thread
// of the core runs meanwhile, and leaving the loop costs no misprediction.
void Pause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Spin loops read the clock only now and then: some microseconds apart,
// unless the system took the processor away meanwhile.
constexpr std::uint32_t kSpinsPerClockRead = 64;
constexpr std::chrono::microseconds kMostSpinsBetweenClockReads{50};

} // namespace

TWorkPool::TWorkPool(std::int32_t threads, std::chrono::microseconds spin_time) : spin(spin_time)
{
    assert(threads >= 1);
    for (std::int32_t i = 1; i < threads; ++i)
        workers.emplace_back([this](std::stop_token stop) { Work(stop); });
}

TWorkPool::~TWorkPool()
{
    for (std::jthread& w : workers)
        w.request_stop();
    // A job with no share wakes every worker, which then sees the stop.
    Post(0);
    workers.clear();
}

bool TWorkPool::Run(std::int32_t shares, void (*share)(void*, std::int32_t), void* context)
{
    assert(shares <= MAX_SHARES);
    if (workers.empty() || shares <= 1) {
        for (std::int32_t i = 0; i < shares; ++i)
            share(context, i);
        helped = false;
        return false;
    }
    // No share of the last job is still running: the workers read these only
    // after taking a share of the new one.
    job = share;
    job_context = context;
    finished.store(0, std::memory_order_relaxed);
    // The caller has share 0 without taking it, the workers the others.
    Post(shares);
    share(context, 0);
    const std::uint32_t mine = TakeShares(static_cast<std::uint32_t>(generation));
    const std::uint32_t others = static_cast<std::uint32_t>(shares - 1) - mine;
    helped = others != 0;
    // What is left runs on workers that took it, for microseconds; one that
    // the system took off its processor is let back on.
    std::uint32_t i = 0;
    Clock::time_point yield_after;
    while (finished.load(std::memory_order_acquire) != others) {
        if (++i % kSpinsPerClockRead == 0) {
            if (i == kSpinsPerClockRead)
                yield_after = Clock::now() + spin;
            else if (Clock::now() >= yield_after)
                std::this_thread::yield();
        }
        Pause();
    }
    return i > 0;
}

void TWorkPool::Post(std::int32_t shares)
{
    ++generation;
    resting.store(false, std::memory_order_relaxed);
    claims.store(Claims(generation, shares, 1), std::memory_order_release);
    posted.store(static_cast<std::uint32_t>(generation), std::memory_order_seq_cst);
    // A worker counts itself among the sleepers, then looks at posted once
    // more: either this sees it and wakes it, or it sees the new job. (The
    // count cannot be reset here: a worker that took this very job may be
    // counting itself now, and then needs waking at the next one.) Once the
    // sleepers have left std::atomic::wait, waking costs no system call.
    if (sleepers.load(std::memory_order_seq_cst) != 0)
        posted.notify_all();
}

std::uint32_t TWorkPool::TakeShares(std::uint32_t gen)
{
    std::uint32_t taken = 0;
    std::uint64_t c = claims.load(std::memory_order_acquire);
    while (Generation(c) == gen && Next(c) < Shares(c)) {
        if (!claims.compare_exchange_weak(c, c + 1, std::memory_order_acq_rel, std::memory_order_acquire))
            continue;
        job(job_context, Next(c));
        ++taken;
        ++c;
    }
    return taken;
}

std::uint32_t TWorkPool::AwaitJob(std::uint32_t seen)
{
    // Only the time this thread spent spinning counts, not the time the
    // system gave its processor to others: a worker that was taken off keeps
    // spinning when it comes back, ready for the rest of the tick.
    Clock::duration spun{};
    Clock::time_point last = Clock::now();
    for (std::uint32_t i = 1; spin.count() > 0; ++i) {
        const std::uint32_t p = posted.load(std::memory_order_acquire);
        if (p != seen)
            return p;
        if (resting.load(std::memory_order_relaxed))
            break;
        if (i % kSpinsPerClockRead == 0) {
            const Clock::time_point now = Clock::now();
            if (now - last < kMostSpinsBetweenClockReads)
                spun += now - last;
            last = now;
            if (spun >= spin)
                break;
        }
        Pause();
    }
    sleepers.fetch_add(1, std::memory_order_seq_cst);
    std::uint32_t p = posted.load(std::memory_order_seq_cst);
    for (; p == seen; p = posted.load(std::memory_order_seq_cst))
        posted.wait(seen, std::memory_order_seq_cst);
    sleepers.fetch_sub(1, std::memory_order_relaxed);
    return p;
}

void TWorkPool::Work(std::stop_token stop)
{
    // No job was posted before the pool was made; any since, even one
    // posted before this thread started, is new to it.
    std::uint32_t seen = 0;
    for (;;) {
        seen = AwaitJob(seen);
        if (stop.stop_requested())
            return;
        if (const std::uint32_t taken = TakeShares(seen))
            finished.fetch_add(taken, std::memory_order_release);
    }
}
