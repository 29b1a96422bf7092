// Runs the drawing and window tests under one QApplication.

#include "app/desktop/languages.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Headless unless the caller asks for a platform of its own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The windows as in English, with their plural forms.
    const TLanguages english(app, "en");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
