#pragma once
// A pool of some threads, a split threshold and a way of splitting (by
// default: every sweep from the threshold on) for one game's sweeps, for as
// long as it lives; the game's earlier settings come back after.

#include "core/threads.h"
#include "core/worldcontext.h"

#include <cstdint>
#include <memory>

class TThreadSetting {
public:
    TThreadSetting(TWorldContext& game, std::int32_t threads, std::int32_t split_slots,
                   TSplitting splitting = TSplitting::ALWAYS)
        : context(game), before(game.sweeps), pool(MakeSweepPool(threads))
    {
        context.sweeps.pool = pool.get();
        context.sweeps.split_slots = split_slots;
        context.sweeps.splitting = splitting;
    }
    ~TThreadSetting() { context.sweeps = before; }
    TThreadSetting(const TThreadSetting&) = delete;
    TThreadSetting& operator=(const TThreadSetting&) = delete;

    // The pool the game sweeps on; none with one thread.
    TWorkPool* Pool() const { return pool.get(); }

private:
    TWorldContext& context;
    TSweepSettings before;
    std::unique_ptr<TWorkPool> pool;
};
