#include "net/netjoin.h"

#include "game/game.h"
#include "net/netclient.h"

#include <chrono>
#include <cstdio>

namespace {

// How long joining took, for the scripts that measure it.
bool TellJoined(const TNetJoinConfig& config, std::chrono::steady_clock::time_point joining)
{
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - joining).count();
    std::fprintf(stderr, "Joined %s:%u in %.1f ms\n", config.host.c_str(), static_cast<unsigned>(config.port), ms);
    return true;
}

} // namespace

TNetReport JoinAndPlay(TGame& game, const TNetJoinConfig& config, std::unique_ptr<TTickStepper> stepper)
{
    TNetClientConfig c;
    c.host = config.host;
    c.port = config.port;
    c.invite = config.invite;
    c.via = config.via;
    c.password = config.password;
    c.record_dir = config.record_dir;
    c.lockstep = config.lockstep;
    c.input_delay = config.input_delay;
    // The machine's players are the shipped ones, as a fresh install's
    // are; the side panel says the computer plays them.
    for (std::size_t i = 0; i < config.seats.size(); ++i) {
        c.players.push_back(DefaultPlayerData(static_cast<std::int32_t>(i)));
        c.computer.emplace_back(config.seats[i]);
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point joining = Clock::now();
    std::unique_ptr<TNetClient> client;
    try {
        if (!stepper)
            stepper = std::make_unique<TGameStepper>(game);
        client = std::make_unique<TNetClient>(game, std::move(stepper), c);
    } catch (const TNetError& e) {
        TNetReport report;
        report.error = e.what();
        return report;
    }
    // No person plays here: only the computer players press anything.
    const auto produce = [] { return TInputFrame{}; };
    std::string told;
    bool joined = false;
    // Since when it is in the lobby, before the game it asks for (a plain
    // time and a flag: an optional here misleads g++'s warnings).
    Clock::time_point in_lobby{};
    bool lobby = false;
    std::int32_t asked_before = -1;             // the games played when it last asked
    while (true) {
        client->Pump(produce);
        const TNetClientState state = client->State();
        if (client->Report().games >= config.games || state == TNetClientState::FAILED ||
            state == TNetClientState::CLOSED)
            break;
        if (!joined && (state == TNetClientState::LOBBY || state == TNetClientState::PLAYING))
            joined = TellJoined(config, joining);
        if (state != TNetClientState::LOBBY) {
            lobby = false;
        } else if (!lobby) {
            lobby = true;
            in_lobby = Clock::now();
        }
        if (config.start && lobby && asked_before != client->Report().games &&
            Clock::now() - in_lobby >= std::chrono::milliseconds(TNetJoinConfig::START_AFTER_MS)) {
            asked_before = client->Report().games;
            client->Go();
        }
        for (const std::string& note : client->TakeNotes())
            std::fprintf(stderr, "%s\n", note.c_str());
        for (const std::string& news : client->TakeAnnouncements())
            std::fprintf(stderr, "%s\n", news.c_str());
        if (const std::string waiting = client->Waiting(); waiting != told) {
            if (!waiting.empty())
                std::fprintf(stderr, "%s\n", waiting.c_str());
            told = waiting;
        }
        client->WaitForPacket(1);
    }
    if (client->State() == TNetClientState::CLOSED)
        std::fprintf(stderr, "%s\n", client->Farewell().c_str());
    client->Close();
    return client->Report();
}
