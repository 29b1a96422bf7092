/*
 * Counts the log's lines and, when a message is shown, records the state of the game in ended
 * instead of waiting for anyone.
 */
#include "sim/soakhost.h"

#include "combat/bulletinfo.h"
#include "game/world.h"
#include "sim/soakmoves.h"

void TSoakHost::LogLine(const std::string& line)
{
    ++log_lines;
    if (line.starts_with("Explosion ["))
        ++explosion_lines;
}

void TSoakHost::ShowMessage(const std::string& str)
{
    TEndOfGame e;
    e.message = str;
    e.alive = LivingPlayers();
    // The survivor is named only when exactly one player lives; otherwise the name stays unset.
    for (std::int32_t i = 0; i < OpenGame().player_count; ++i)
        if (!OpenGame().dead[i] && e.alive == 1)
            e.survivor = OpenGame().Player(i)->name;
    e.bullets = BulletsInFlight();
    e.waiting = OpenGame().bullet_events.Size();
    ended = std::move(e);
}

void TSoakHost::Draw()
{
    if (frames)
        frames->Draw(OpenGame());
}
