#pragma once
// A network game as the main window plays it: hosting starts the headless
// server beside this program (the one host there is) and joins it over
// loopback; joining connects to another's. This machine brings its first
// players (each with its options; played with keys and pads, or by the
// computer where the settings say so), and player i of them plays the i-th
// seat the host gives it.

#include "playing/computerplayers.h"
#include "net/netclient.h"
#include "playing/gamedriver.h"
#include "playing/inputcollector.h"

#include <QProcess>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TGame;
class TGameHost;

class TNetPlay : public TGameDriver {
public:
    // The players this machine brings: the first count of the four, with
    // their options and who plays each (nothing: a person, whose keys and
    // pads press in input, which must outlive the game).
    struct TLocal {
        std::vector<std::int32_t> players;
        TPlayerOptions options;
        TSeats computer;
        TInputCollector* input = nullptr;
    };

    // Starts the server on port (with a password machines must give, if
    // not empty) and joins it; throws TNetError with the reason when it
    // cannot.
    // host hears what the game's ticks did, but for a game's end, which
    // GameOver tells.
    static std::unique_ptr<TNetPlay> Host(TGame& game, TGameHost& host, std::uint16_t port,
                                          const std::string& password, const TLocal& local,
                                          const std::filesystem::path& record_dir);
    static std::unique_ptr<TNetPlay> Join(TGame& game, TGameHost& host, const std::string& address,
                                          std::uint16_t port, const std::string& password, const TLocal& local,
                                          const std::filesystem::path& record_dir);
    // Leaves the game, and stops the server it started.
    ~TNetPlay() override;

    // Does what is due on the network, and plays the ticks that are whole.
    void Run(double real_ms) override;
    // The others play on while this machine's player is elsewhere.
    bool StandsStill() const override { return false; }
    // The end of the game the last Run's ticks ended, if they did.
    const std::optional<TGameEvent>& GameOver() const { return game_over; }
    TNetClient& Client() { return *client; }
    bool Hosting() const { return server != nullptr; }
    std::uint16_t Port() const { return port; }
    // The addresses of this machine that friends may join (not loopback).
    static std::vector<std::string> OwnAddresses();

private:
    TNetPlay(TGame& game, TGameHost& host) : TGameDriver(game), host(host) {}

    std::uint16_t port = 0;
    std::unique_ptr<QProcess> server;
    std::unique_ptr<TNetClient> client;
    TGameHost& host;
    TInputCollector* input = nullptr;
    std::optional<TGameEvent> game_over;
};
