#pragma once
// What a saved part of the game is: the tag written before its fields, so
// that reading it back knows which class to build. The numbers are part of
// the saved bytes and never change meaning; a new class takes a new number.

#include <cstdint>

enum class TStateKind : std::uint8_t {
    NONE = 0,  // an absent part

    // particles
    PARTICLE = 1,
    PLAYER = 2,
    BULLET = 3,

    // shapes (their ID() plus 10; the plain shape, -1, is 9)
    SHAPE = 9,
    POINT = 11,
    CIRCLE = 12,
    RECTANGLE = 13,

    // conditions
    CONDITION = 20,  // the plain one, always true
    ALWAYS = 21,
    EACH_MS = 22,
    FOR_MS = 23,
    COL_INDEX = 24,

    // pair predicates
    PAIR = 30,  // the plain one, always true
    TOUCHING = 31,

    // selectors
    SELECTOR = 40,  // the plain one, without partners
    BY_CONDITION = 41,

    // changes
    CHANGE = 50,  // the plain one, which does nothing
    MOVE = 51,
    SPEED_LIMIT = 52,
    STAY_IN_BOX = 53,
    GRAVITY = 54,
    FOLLOW = 55,
    COLLISION = 56,
    DAMAGE = 57,
    KILL = 58,
    COLOUR_BY_HEALTH = 59,
    EMIT = 60,

    // emitters
    EMITTER = 70,  // the plain one, which emits nothing
    BLOOD = 71,
};
