#pragma once
// A game without a window: a fresh folder holding the shipped files, a game
// with the options read, as the main window starts, its loop, and a host
// that records the log and the messages.

#include "app/desktop/endmessage.h"
#include "game/bullet.h"
#include "game/bulletinfo.h"
#include "game/weapon.h"
#include "core/worldcontext.h"
#include "core/random.h"
#include "core/particleworld.h"
#include "game/game.h"
#include "view/gamedraw.h"
#include "game/gametick.h"
#include "game/world.h"
#include "playing/inputcollector.h"
#include "playing/keyboard.h"
#include "formats/options.h"
#include "playing/gamehost.h"
#include "playing/gameloop.h"
#include "playing/localgame.h"
#include "support/recordingcanvas.h"
#include "support/tempdir.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class RecordingHost : public TGameHost {
public:
    void LogLine(const std::string& line) override { log.push_back(line); }
    void ClearLog() override
    {
        log.clear();
        ++clears;
    }
    // The message the window shows.
    void GameOver(const TGameState& game, const TGameEvent& over) override
    {
        popups.push_back(GameOverMessage(game, over));
        if (while_open)
            while_open();
    }

    std::vector<std::string> log;
    int clears = 0;
    std::vector<std::string> popups;
    TSoundSink* Sounds() override { return sounds; }

    std::function<void()> while_open;  // runs while the message is "open"
    TSoundSink* sounds = nullptr;
};

class WorldTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        CopyShippedFiles();
        session.emplace(2024);
        loop.emplace(*session, host, input);
        LoadOptions(loop->Options());
    }

    void TearDown() override
    {
        loop.reset();
        session.reset();
        TempDirTest::TearDown();
    }

    // The fixture's game, its state and its context.
    TGameState& Game() { return session->State(); }
    TWorldContext& Context() { return session->State().context; }

    // Start, as the window's button does, with the fixture's seed.
    std::string StartGame() { return loop->Start(kSeed); }

    // One tick of the loop: the frame collected since the last one, the
    // step, and what happened told to the host.
    void Tick() { loop->Tick(); }

    // The keyboard, as the window hands it the game's keys.
    bool KeyDown(std::int32_t key) { return input.KeyDown(key, session->Phase()); }
    void KeyUp(std::int32_t key) { input.KeyUp(key); }
    // A key held without a press, as one held down since before.
    void HoldKey(std::int32_t key) { input.KeyRepeated(key); }
    // The player's key for the action, and a new one for it.
    std::int32_t Key(std::int32_t player, std::int32_t action) const { return input.Bindings()[player][action]; }
    void Bind(std::int32_t player, std::int32_t action, std::int32_t key)
    {
        TKeyBindings keys = input.Bindings();
        keys[player][action] = static_cast<std::uint8_t>(key);
        input.SetBindings(keys);
    }
    TInputFrame TakeInputFrame() { return input.TakeFrame(); }

    // Keeps the players of a running world still and apart, and the
    // obstacles gone, so that only the test moves anything.
    void Calm()
    {
        for (std::int32_t i = 0; i < 4; ++i) {
            Game().Player(i)->pos = TVector2(60 + 120 * i, 480);
            Game().Player(i)->vel = TVector2(0, 0);
        }
        for (TParticle* o : Members(Game().obstacles))
            o->KillMe();
        Game().world->Cleanup();
    }

    static std::int32_t Count(const TGroup* g) { return g->GetParticleDelList().Size(); }

    static std::vector<TParticle*> Members(const TGroup* g)
    {
        std::vector<TParticle*> out;
        const DL_PARTICLE& l = g->GetParticleDelList();
        for (auto* p = l.First(); p; DL_PARTICLE::Next(p))
            out.push_back(DL_PARTICLE::GetElement(p));
        return out;
    }

    static constexpr std::uint64_t kSeed = 2024;
    std::optional<TGame> session;
    RecordingHost host;
    TInputCollector input;
    std::optional<TGameLoop> loop;
};
