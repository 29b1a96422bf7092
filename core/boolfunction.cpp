/*
 * A condition that does not override Value holds for every sender.
 */
#include "core/boolfunction.h"

bool TBoolFunction::Value(TParticle*)
{
    return true;
}
