#pragma once
// What painting text needs in a program that never shows a window: a
// QGuiApplication on the offscreen platform, for as long as this lives.

#include <memory>

class QGuiApplication;

class TOffscreenGui {
public:
    TOffscreenGui(int& argc, char** argv);
    ~TOffscreenGui();
    TOffscreenGui(const TOffscreenGui&) = delete;
    TOffscreenGui& operator=(const TOffscreenGui&) = delete;

private:
    std::unique_ptr<QGuiApplication> app;
};
