/*
 * A condition that does not override Value holds for every sender.
 */
#include "rules/boolfunction.h"

bool TBoolFunction::Value(TParticle*)
{
    return true;
}
