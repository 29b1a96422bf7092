#include "core/sweepchooser.h"

#include <algorithm>
#include <bit>
#include <chrono>

namespace {

// Splitting must be this much cheaper to be chosen: the two ways' costs
// wobble by a few hundredths from sample to sample, and a split sweep
// leaves its slots with the workers, for the caller's next work to fetch.
constexpr float kClearly = 7.0f / 8.0f;
// Once learnt, a new sample moves the smoothed cost by this part of the
// difference.
constexpr float kSmoothing = 1.0f / 8.0f;
// A sample counts as at most this many times the smoothed cost: a sweep
// that the system interrupted for a millisecond says nothing about the next
// one, while a lasting rise still comes through, an eighth per sample.
constexpr float kMostRise = 2.0f;
// The cost of a way that a run gave up on: higher than any time, low enough
// that smoothing it stays a number.
constexpr float kUseless = 1e30f;

} // namespace

std::int64_t TSweepChooser::SteadyNanoseconds(const void*)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::size_t TSweepChooser::ClassOf(std::int32_t work)
{
    const auto width = std::bit_width(static_cast<std::uint32_t>(std::max(work, 1)));
    return static_cast<std::size_t>(width - 1);
}

bool TSweepChooser::Learning(const TClass& c)
{
    return c.samples[0] < LEARNING_SAMPLES || c.samples[1] < LEARNING_SAMPLES;
}

bool TSweepChooser::Learning(std::int32_t work) const
{
    return Learning(classes[ClassOf(work)]);
}

bool TSweepChooser::Splits(std::int32_t work) const
{
    const TClass& c = classes[ClassOf(work)];
    return !Learning(c) && c.split;
}

bool TSweepChooser::WantsWorkers() const
{
    return std::any_of(classes.begin(), classes.end(), [](const TClass& c) {
        return c.run_wants > 0 ? c.run_split : !Learning(c) && c.split;
    });
}

bool TSweepChooser::SplitsAt(const std::array<float, 2>& cost)
{
    return cost[1] < kClearly * cost[0];
}

void TSweepChooser::StartRun(TClass& c, bool split, std::uint8_t samples)
{
    c.run_split = split;
    c.run_wants = samples;
    c.run_left = MOST_RUN;
}

void TSweepChooser::Choose(TClass& c, bool split)
{
    c.split = split;
    c.period = PERIOD;
    c.until_probe = PERIOD;
}

void TSweepChooser::LearnAgain(TClass& c)
{
    c.samples = {};
    c.run_wants = 0;
}

void TSweepChooser::WaitLonger(TClass& c)
{
    c.period = std::min(2 * c.period, MOST_PERIOD);
    c.until_probe = c.period;
}

TSweepChooser::TPlan TSweepChooser::Plan(const void* pool, std::int32_t work)
{
    // Another pool may have other threads, on other processors.
    if (pool != learnt_on) {
        classes = {};
        learnt_on = pool;
    }
    TClass& c = classes[ClassOf(work)];
    if (c.run_wants == 0) {
        if (c.samples[0] < LEARNING_SAMPLES) {
            StartRun(c, false, static_cast<std::uint8_t>(LEARNING_SAMPLES - c.samples[0]));
        } else if (c.samples[1] < LEARNING_SAMPLES) {
            StartRun(c, true, static_cast<std::uint8_t>(LEARNING_SAMPLES - c.samples[1]));
        } else if (c.until_probe > 0) {
            --c.until_probe;
            return {c.split, c.sweeps++ % TIME_CHOSEN_EVERY == 0};
        } else {
            StartRun(c, !c.split, 1);
        }
    }
    return {c.run_split, true};
}

void TSweepChooser::Ran(std::int32_t work, TRan how, std::int64_t nanoseconds)
{
    TClass& c = classes[ClassOf(work)];
    const bool split = how == TRan::SPLIT;
    const bool settled = split ? c.splits_in_a_row >= SETTLING_SPLITS : how == TRan::ALONE && c.splits_in_a_row == 0;
    c.splits_in_a_row = split ? static_cast<std::uint8_t>(std::min(c.splits_in_a_row + 1, +SETTLING_SPLITS)) : 0;
    if (nanoseconds == UNTIMED)
        return;
    const float per_unit = static_cast<float>(nanoseconds) / static_cast<float>(std::max(work, 1));
    if (c.run_wants == 0) {
        // A timed sweep of the chosen way.
        if (settled && split == c.split)
            Sample(c, split, per_unit);
        return;
    }
    --c.run_left;
    if (settled && split == c.run_split) {
        --c.run_wants;
        Sample(c, split, per_unit);
        return;
    }
    if (c.run_left > 0)
        return;
    // Given up: while the class learns, that way is useless for now (a
    // later run of it may find otherwise); a run of the way not chosen
    // leaves the choice as it is.
    c.run_wants = 0;
    if (Learning(c)) {
        const std::size_t way = c.run_split ? 1 : 0;
        c.cost[way] = kUseless;
        c.samples[way] = LEARNING_SAMPLES;
        if (!Learning(c))
            Choose(c, SplitsAt(c.cost));
    } else {
        WaitLonger(c);
    }
}

void TSweepChooser::Sample(TClass& c, bool split, float per_unit)
{
    const std::size_t way = split ? 1 : 0;
    const bool was_learnt = !Learning(c);
    float& cost = c.cost[way];
    std::uint8_t& samples = c.samples[way];
    if (samples == 0) {
        cost = per_unit;
    } else {
        const float sample = std::min(per_unit, kMostRise * cost);
        // While learning, the mean of the samples so far.
        cost += (sample - cost) * (samples < LEARNING_SAMPLES ? 1.0f / static_cast<float>(samples + 1) : kSmoothing);
    }
    if (samples < LEARNING_SAMPLES)
        ++samples;
    if (Learning(c))
        return;
    if (!was_learnt) {
        // Learnt just now.
        Choose(c, SplitsAt(c.cost));
        return;
    }
    // The choice changes only after both ways have been timed anew, one
    // right after the other: the other programs on the machine make both
    // ways dearer or cheaper together, by half at times, and the smoothed
    // cost of the way chosen would otherwise be weighed against an old one
    // of the other way.
    if (split == c.split) {
        // A timed sweep of the way chosen, which now looks no better.
        if (SplitsAt(c.cost) != c.split)
            LearnAgain(c);
        return;
    }
    // The end of a run of the way not chosen. A sample that, taken at its
    // word, would change the choice: the load has changed (or the other
    // programs on the machine have, or where the system runs the workers).
    // Otherwise the choice holds, and the next such run waits longer.
    std::array<float, 2> taken_at_its_word = c.cost;
    taken_at_its_word[way] = per_unit;
    if (SplitsAt(taken_at_its_word) != c.split)
        LearnAgain(c);
    else
        WaitLonger(c);
}
