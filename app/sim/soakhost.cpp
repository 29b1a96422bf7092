/*
 * Explosion lines are tallied by their prefix, so the soak can compare the rise over one tick with
 * the events that waited before it. The end of a game is copied into a record for the soak to
 * take.
 */
#include "app/sim/soakhost.h"

#include "app/desktop/endmessage.h"
#include "game/bulletinfo.h"
#include "game/world.h"
#include "app/sim/soakmoves.h"

void TSoakHost::LogLine(const std::string& line)
{
    ++log_lines;
    if (line.starts_with("Explosion ["))
        ++explosion_lines;
}

void TSoakHost::GameOver(const TGameState& game, const TGameEvent& over)
{
    TEndOfGame e;
    e.message = GameOverMessage(game, over);
    e.alive = LivingPlayers(game);
    // Needs the count above: the name stays empty unless exactly one player lives.
    for (std::int32_t i = 0; i < game.player_count; ++i)
        if (!game.dead[i] && e.alive == 1)
            e.survivor = game.Player(i)->name;
    e.bullets = BulletsInFlight(game);
    e.waiting = game.bullet_events.Size();
    ended = std::move(e);
}

void TSoakHost::Draw()
{
    if (frames)
        frames->Draw(game);
}
