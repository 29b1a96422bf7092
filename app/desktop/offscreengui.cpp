/*
 * Sets Qt's platform variable first, because the application reads it while being constructed.
 */
#include "app/desktop/offscreengui.h"

#include <QGuiApplication>

// Qt keeps the reference to argc, so argc and argv must outlive this object.
TOffscreenGui::TOffscreenGui(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(argc, argv);
}

TOffscreenGui::~TOffscreenGui() = default;
