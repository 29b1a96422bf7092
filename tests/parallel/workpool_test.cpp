// The pool runs every share of a job exactly once, on the caller and its
// workers, and the caller returns only when all of them have finished.

#include "core/threads.h"
#include "core/workpool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Each share counts its runs and lingers a little, so that a caller that
// returned early would find shares not yet counted.
void RunCounting(TWorkPool& pool, std::vector<std::atomic<std::int32_t>>& runs)
{
    const auto shares = static_cast<std::int32_t>(runs.size());
    pool.Run(shares, [&](std::int32_t i) {
        if (i % 2 == 1)
            std::this_thread::sleep_for(20us);
        runs[static_cast<std::size_t>(i)].fetch_add(1, std::memory_order_relaxed);
    });
}

// Waits up to a few seconds for the condition; whether it came true.
template <class Condition>
bool Eventually(Condition condition)
{
    const auto give_up = std::chrono::steady_clock::now() + 5s;
    while (!condition())
        if (std::chrono::steady_clock::now() > give_up)
            return false;
    return true;
}

} // namespace

TEST(WorkPool, EveryShareRunsOnceAndTheCallerWaitsForAll)
{
    struct {
        std::int32_t threads, shares, jobs;
    } const cases[] = {
        {1, 5, 3}, {2, 1, 3}, {2, 2, 300}, {2, 7, 100}, {4, 4, 300}, {4, 64, 20}, {3, 0, 3},
    };
    for (const auto& c : cases) {
        TWorkPool pool(c.threads);
        EXPECT_EQ(pool.Threads(), c.threads);
        std::vector<std::atomic<std::int32_t>> runs(static_cast<std::size_t>(c.shares));
        for (std::int32_t job = 1; job <= c.jobs; ++job) {
            RunCounting(pool, runs);
            // Checked right after each return, by the caller.
            for (std::size_t i = 0; i < runs.size(); ++i)
                ASSERT_EQ(runs[i].load(std::memory_order_relaxed), job)
                    << c.threads << " threads, " << c.shares << " shares, share " << i;
        }
    }
}

TEST(WorkPool, WorkersRunSharesAlongsideTheCaller)
{
    // Share 0, always the caller's, waits until another thread has started
    // share 1: only a worker can.
    TWorkPool pool(2);
    for (int job = 0; job < 50; ++job) {
        std::atomic<bool> started{false};
        std::atomic<bool> seen{false};
        std::thread::id runner;
        pool.Run(2, [&](std::int32_t i) {
            if (i == 1) {
                runner = std::this_thread::get_id();
                started.store(true);
            } else {
                seen.store(Eventually([&] { return started.load(); }));
            }
        });
        ASSERT_TRUE(seen.load());
        EXPECT_NE(runner, std::this_thread::get_id());
    }
}

TEST(WorkPool, SharesSeeWhatTheCallerWroteAndTheCallerSeesWhatTheyWrote)
{
    // As a sweep uses it: each share reads all of a shared input and writes
    // its own part of the output, in plain memory.
    TWorkPool pool(4);
    std::vector<std::int32_t> input(64), output(64);
    for (std::int32_t job = 1; job <= 200; ++job) {
        for (std::size_t i = 0; i < input.size(); ++i)
            input[i] = job + static_cast<std::int32_t>(i);
        pool.Run(8, [&](std::int32_t share) {
            std::int32_t sum = 0;
            for (std::int32_t x : input)
                sum += x;
            for (std::size_t i = static_cast<std::size_t>(share) * 8; i < static_cast<std::size_t>(share + 1) * 8; ++i)
                output[i] = input[i] * 2 + sum;
        });
        const std::int32_t sum = 64 * job + 63 * 64 / 2;
        for (std::size_t i = 0; i < output.size(); ++i)
            ASSERT_EQ(output[i], (job + static_cast<std::int32_t>(i)) * 2 + sum) << "job " << job << ", slot " << i;
    }
}

TEST(WorkPool, TellsWhetherTheCallerWaitedForAWorker)
{
    TWorkPool pool(2);
    for (const bool worker_last : {true, false}) {
        std::atomic<bool> started{false}, ended{false};
        const bool waited = pool.Run(2, [&](std::int32_t i) {
            if (i == 1) {
                started.store(true);
                if (worker_last)
                    std::this_thread::sleep_for(20ms);
                ended.store(true);
            } else {
                ASSERT_TRUE(Eventually([&] { return (worker_last ? started : ended).load(); }));
                // Long enough for the worker to count its share as done.
                if (!worker_last)
                    std::this_thread::sleep_for(50ms);
            }
        });
        EXPECT_EQ(waited, worker_last);
    }
    TWorkPool alone(1);
    EXPECT_FALSE(alone.Run(3, [](std::int32_t) {}));
}

TEST(WorkPool, TellsWhetherAWorkerRanAShare)
{
    TWorkPool pool(3);
    for (int job = 0; job < 20; ++job) {
        // Share 0, the caller's, waits until a worker has started another.
        std::atomic<std::int32_t> started{0};
        pool.Run(3, [&](std::int32_t i) {
            if (i == 0)
                ASSERT_TRUE(Eventually([&] { return started.load() > 0; }));
            else
                started.fetch_add(1);
        });
        EXPECT_TRUE(pool.WorkersHelped());
        // A job of one share runs on the caller.
        pool.Run(1, [](std::int32_t) {});
        EXPECT_FALSE(pool.WorkersHelped());
    }
    TWorkPool alone(1);
    alone.Run(3, [](std::int32_t) {});
    EXPECT_FALSE(alone.WorkersHelped());
}

TEST(WorkPool, APoolOfOneRunsEverythingOnTheCaller)
{
    TWorkPool pool(1);
    std::vector<std::thread::id> runners(6);
    pool.Run(6, [&](std::int32_t i) { runners[static_cast<std::size_t>(i)] = std::this_thread::get_id(); });
    for (const std::thread::id& id : runners)
        EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(WorkPool, SleepingWorkersWakeForTheNextJob)
{
    // No spinning: the workers fall asleep right after each job.
    TWorkPool pool(3, 0us);
    std::vector<std::atomic<std::int32_t>> runs(3);
    for (std::int32_t job = 1; job <= 20; ++job) {
        std::this_thread::sleep_for(1ms);
        std::atomic<std::int32_t> others{0};
        pool.Run(3, [&](std::int32_t i) {
            if (i == 0)
                // The caller waits until the workers have run the others.
                ASSERT_TRUE(Eventually([&] { return others.load() == 2; }));
            else
                others.fetch_add(1);
            runs[static_cast<std::size_t>(i)].fetch_add(1);
        });
        for (const auto& r : runs)
            ASSERT_EQ(r.load(), job);
    }
}

TEST(WorkPool, RestingWorkersSleepAtOnceAndWakeForTheNextJob)
{
    // Workers that would spin for a minute after each job.
    TWorkPool pool(3, std::chrono::minutes(1));
    std::vector<std::atomic<std::int32_t>> runs(3);
    for (std::int32_t job = 1; job <= 5; ++job) {
        RunCounting(pool, runs);
        pool.Rest();
        ASSERT_TRUE(Eventually([&] { return pool.Sleeping() == 2; })) << "job " << job;
        for (const auto& r : runs)
            ASSERT_EQ(r.load(), job);
    }
}

TEST(Threads, OneThreadHasNoPoolAndMoreHaveOneOfThatMany)
{
    EXPECT_GE(DefaultThreadCount(), 1);
    EXPECT_LE(DefaultThreadCount(), MAX_THREADS);
    for (const std::int32_t none : {-1, 0, 1})
        EXPECT_EQ(MakeSweepPool(none), nullptr) << none << " threads";
    for (const std::int32_t threads : {2, 3, 5}) {
        const std::unique_ptr<TWorkPool> pool = MakeSweepPool(threads);
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->Threads(), threads);
        std::vector<std::atomic<std::int32_t>> runs(static_cast<std::size_t>(threads));
        RunCounting(*pool, runs);
        for (const auto& r : runs)
            EXPECT_EQ(r.load(), 1);
    }
}
