#pragma once
// The main window as the program creates it, in a folder of its own with the
// shipped files. Its timers are held: each test drives every tick and redraw
// itself, and every game starts from seed 1. Errors are collected instead of
// shown.

#include "core/canvas.h"
#include "game/game.h"
#include "game/gamestate.h"
#include "playing/keyboard.h"
#include "playing/gameloop.h"
#include "app/desktop/mainwindow.h"
#include "gui/named.h"
#include "support/tempdir.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

inline TColor At(const QImage& img, int x, int y)
{
    const QRgb c = img.pixel(x, y);
    return RGBToColor(qRed(c), qGreen(c), qBlue(c));
}

class MainWindowTest : public TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        CopyShippedFiles();
        saved_reporter = TMainWindow::ErrorReporter();
        saved_seeds = TMainWindow::SeedSource();
        TMainWindow::SeedSource() = [] { return std::uint64_t{1}; };
        TMainWindow::ErrorReporter() = [this](const QString& text) { errors.push_back(text); };
        Open();
    }

    void TearDown() override
    {
        form.reset();
        TMainWindow::ErrorReporter() = saved_reporter;
        TMainWindow::SeedSource() = saved_seeds;
        TempDirTest::TearDown();
    }

    void Open()
    {
        form = std::make_unique<TMainWindow>();
        Child<QTimer>("redraw timer")->stop();
        Child<QTimer>("tick timer")->stop();
    }

    // The main window's control or timer of that name.
    template <class T>
    T* Child(const char* name) const
    {
        return Named<T>(form.get(), QString::fromLatin1(name));
    }

    void Tick() { form->Loop().Tick(); }
    // The window's game, its state and its context.
    TGameState& Game() { return form->Game().State(); }
    TWorldContext& Context() { return form->Game().State().context; }
    // Whether the window's game holds the key down.
    bool KeyHeld(std::int32_t key) { return form->Input().KeyHeld(key); }
    std::int32_t Key(std::int32_t player, TControlSlot action) { return form->Input().Bindings()[player][action]; }
    void Bind(std::int32_t player, TControlSlot action, std::int32_t key)
    {
        TKeyBindings keys = form->Input().Bindings();
        keys[player][action] = static_cast<std::uint8_t>(key);
        form->Input().SetBindings(keys);
    }

    void Press(Qt::Key key) { QTest::keyPress(form.get(), key); }
    void Release(Qt::Key key) { QTest::keyRelease(form.get(), key); }

    std::unique_ptr<TMainWindow> form;
    std::vector<QString> errors;
    std::function<void(const QString&)> saved_reporter;
    std::function<std::uint64_t()> saved_seeds;
};

