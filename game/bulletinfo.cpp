/*
 * Slots below size hold the waiting events; popping or clearing empties a slot, so those above are
 * null.
 */
#include "game/bulletinfo.h"

void TBulletInfoStack::Push(std::unique_ptr<TBulletInfo> b)
{
    if (b && size < CAPACITY)
        s[size++] = std::move(b);
}

std::unique_ptr<TBulletInfo> TBulletInfoStack::Pop()
{
    if (size == 0)
        return nullptr;
    return std::move(s[--size]);
}

void TBulletInfoStack::Clear()
{
    while (size > 0)
        s[--size].reset();
}
