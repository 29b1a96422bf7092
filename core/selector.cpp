/*
 * The base selector adds no partners itself. Evaluate and Deselect both empty llpo, so a derived
 * class that keeps partners from one sender to the next must override Deselect.
 */
#include "core/selector.h"

TSelector::TSelector(std::unique_ptr<TPairBoolFunction> pair_function) : pair_fn(std::move(pair_function)) {}

TSelector::~TSelector() = default;

void TSelector::Evaluate(const TWorldContext&)
{
    llpo.Clear();
}

bool TSelector::IsDead(const TWorldContext&)
{
    return false;
}

void TSelector::Select(TParticle*) {}

TLE_POINTER* TSelector::First()
{
    return llpo.B();
}

void TSelector::Next(TLE_POINTER*& position)
{
    LL_POINTER::Plus(position);
}

void TSelector::Deselect()
{
    llpo.Clear();
}
