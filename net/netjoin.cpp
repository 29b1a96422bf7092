#include "net/netjoin.h"

#include "bots/computerplayers.h"
#include "game/game.h"
#include "input/actions.h"
#include "game/world.h"
#include "net/netclient.h"

#include <cstdio>

TNetReport JoinAndPlay(TGame& game, const TNetJoinConfig& config)
{
    TNetClientConfig c;
    c.host = config.host;
    c.port = config.port;
    c.password = config.password;
    c.record_dir = config.record_dir;
    c.astray_at = config.astray_at;
    for (std::size_t i = 0; i < config.seats.size(); ++i) {
        TPlayerData p = DefaultPlayerData(static_cast<std::int32_t>(i));
        p.name = ComputerSeatName(config.seats[i]);
        c.players.push_back(p);
    }
    std::unique_ptr<TNetClient> client;
    try {
        client = std::make_unique<TNetClient>(game, c);
    } catch (const TNetError& e) {
        TNetReport report;
        report.error = e.what();
        return report;
    }
    TComputerPlayers bots;
    const auto produce = [&bots] {
        bots.Play();
        return TakeInputFrame();
    };
    std::string told;
    bool seated = false;
    while (true) {
        client->Pump(produce);
        if (client->Report().games >= config.games || client->State() == TNetClientState::FAILED)
            break;
        if (client->TakeGameEnded())
            seated = false;
        if (client->State() == TNetClientState::PLAYING && !seated && !END_GAME) {
            // Each game, this machine's computer players take its seats.
            TSeats levels;
            std::size_t next_level = 0;
            for (std::int32_t s = 0; s < FRAME_SEATS; ++s)
                if (client->Seats() >> s & 1U)
                    levels[static_cast<std::size_t>(s)] = config.seats[next_level++ % config.seats.size()];
            bots.Seat(levels, game.Seed());
            ReleaseAllInput();
            DropCollectedInput();
            seated = true;
        }
        if (const std::string waiting = client->Waiting(); waiting != told) {
            if (!waiting.empty())
                std::fprintf(stderr, "%s\n", waiting.c_str());
            told = waiting;
        }
        client->WaitForPacket(1);
    }
    bots.Seat({}, 0);
    client->Close();
    return client->Report();
}
