#pragma once
// Tuning constants shared across the game.

#include <cstdint>

inline constexpr double CNT_BLACK_HOLE_WEIGHT = 1000.0;       // weight of a gravity well
inline constexpr std::int32_t CNT_BLACK_HOLE_HEALTH = 300;     // starting health of a gravity well
inline constexpr double CNT_BULLET_DESTROY_EXP_DIFF = 0.005;  // seconds back along an ending bullet's flight
inline constexpr std::int32_t CNT_BULLET_DESTROY_MS = 50;      // game ms of an ending bullet's blast
inline constexpr double CNT_BULLET_DESTROY_POWER = 1000.0;    // blast strength per unit of event power
inline constexpr double CNT_FRICTION = 0.1;                   // friction rate per second
inline constexpr double CNT_GRAVITY_POWER = 20000.0;          // strength of gravity wells
inline constexpr double CNT_GRAVITY_MIN_RADIUS = 100.0;       // smallest distance in the wells' force law
inline constexpr double CNT_MAX_PARTICLE_SPEED = 1000.0;      // speed cap, pixels per second
inline constexpr std::int32_t CNT_SPAWN_TIME_DIFF = 10000;     // game ms between periodic obstacles

// Game milliseconds per tick: the game runs in steps of exactly this much.
inline constexpr std::int32_t TICK_MS = 10;
