#pragma once
// The main window as the program creates it, in a folder of its own with the
// shipped files. Its timers are held: each test drives every tick and redraw
// itself, and every game starts from seed 1. Errors are collected instead of
// shown.

#include "engine/canvas.h"
#include "game/game.h"
#include "input/keyboard.h"
#include "shell/gameloop.h"
#include "shell/particlesystemform.h"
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
        saved_reporter = TForm1::ErrorReporter();
        saved_seeds = TForm1::SeedSource();
        TForm1::SeedSource() = [] { return std::uint64_t{1}; };
        TForm1::ErrorReporter() = [this](const QString& text) { errors.push_back(text); };
        Open();
    }

    void TearDown() override
    {
        form.reset();
        TForm1::ErrorReporter() = saved_reporter;
        TForm1::SeedSource() = saved_seeds;
        TempDirTest::TearDown();
    }

    void Open()
    {
        form = std::make_unique<TForm1>();
        form->Timer1->stop();
        form->Timer3->stop();
    }

    void Tick() { form->Loop().Tick(); }

    void Press(Qt::Key key) { QTest::keyPress(form.get(), key); }
    void Release(Qt::Key key) { QTest::keyRelease(form.get(), key); }

    std::unique_ptr<TForm1> form;
    std::vector<QString> errors;
    std::function<void(const QString&)> saved_reporter;
    std::function<std::uint64_t()> saved_seeds;
};

