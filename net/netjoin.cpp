#include "net/netjoin.h"

#include "game/game.h"
#include "input/actions.h"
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
        c.computer.emplace_back(config.seats[i]);
    }
    std::unique_ptr<TNetClient> client;
    try {
        client = std::make_unique<TNetClient>(game, c);
    } catch (const TNetError& e) {
        TNetReport report;
        report.error = e.what();
        return report;
    }
    // No person plays here: only the computer players press anything.
    const auto produce = [] { return TInputFrame{}; };
    std::string told;
    while (true) {
        client->Pump(produce);
        if (client->Report().games >= config.games || client->State() == TNetClientState::FAILED)
            break;
        for (const std::string& note : client->TakeNotes())
            std::fprintf(stderr, "%s\n", note.c_str());
        if (const std::string waiting = client->Waiting(); waiting != told) {
            if (!waiting.empty())
                std::fprintf(stderr, "%s\n", waiting.c_str());
            told = waiting;
        }
        client->WaitForPacket(1);
    }
    client->Close();
    return client->Report();
}
