#pragma once
// A game without a window: a fresh folder holding the shipped files, a game
// session with the options read, as the main window starts, and a host that
// records the log and the messages.

#include "combat/bullet.h"
#include "combat/bulletinfo.h"
#include "combat/weapon.h"
#include "engine/random.h"
#include "engine/zozoviriroduva.h"
#include "options/options.h"
#include "shell/gamehost.h"
#include "game/game.h"
#include "game/gametick.h"
#include "engine/mytime.h"
#include "game/world.h"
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
    void EasyPopup(const std::string& str) override
    {
        popups.push_back(str);
        if (while_open)
            while_open();
    }

    std::vector<std::string> log;
    int clears = 0;
    std::vector<std::string> popups;
    std::function<void()> while_open;  // runs while the message is "open"
};

class WorldTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        CopyShippedFiles();
        session.emplace(2024);
        LoadGameData();
    }

    void TearDown() override
    {
        session.reset();
        TempDirTest::TearDown();
    }

    // Two clock events and one tick, as the timers deliver them.
    void Tick()
    {
        ClockTick();
        ClockTick();
        GameTick(host);
    }

    // A tick with the redraw of every third one, which is where a player's
    // reload runs down.
    void TickAndDraw()
    {
        Tick();
        if (++ticks % 3 == 0) {
            RecordingCanvas panel(192, 382), arena;
            Redraw(panel, arena);
        }
    }

    // Keeps the players of a running world still and apart, and the
    // obstacles gone, so that only the test moves anything.
    static void Calm()
    {
        for (std::int32_t i = 0; i < 4; ++i) {
            Player(i)->pos = TVektor(60 + 120 * i, 480);
            Player(i)->vel = TVektor(0, 0);
        }
        for (TParticle* o : Members(G_OBSTACLE))
            o->KillMe();
        PS->Cleanup();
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

    std::optional<TGameSession> session;
    RecordingHost host;
    std::int32_t ticks = 0;
};
