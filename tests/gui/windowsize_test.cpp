// The window's size in settings.ini is always the normal window's, however
// the platform resizes the window for full screen and back.

#include "gui/mainwindowfixture.h"

#include <QScreen>

#include <utility>

namespace {

class WindowSizeTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        form->show();
        form->resize(1000, 700);
        QApplication::processEvents();
    }

    // The size kept for the normal window, in the settings in use and in
    // the file, which a crash would start from.
    void ExpectKept(std::pair<int, int> size, bool fullscreen)
    {
        EXPECT_EQ(std::make_pair(form->Settings().window_width, form->Settings().window_height), size);
        EXPECT_EQ(form->Settings().fullscreen, fullscreen);
        const TSettings file = LoadSettings(nullptr);
        EXPECT_EQ(std::make_pair(file.window_width, file.window_height), size);
        EXPECT_EQ(file.fullscreen, fullscreen);
    }

    void F11()
    {
        Press(Qt::Key_F11);
        Release(Qt::Key_F11);
    }
};

} // namespace

TEST_F(WindowSizeTest, FullScreenAndBackKeepsTheNormalSize)
{
    F11();
    ExpectKept({1000, 700}, true);
    QApplication::processEvents();  // the platform makes the window full screen
    ASSERT_EQ(form->size(), form->screen()->size());
    F11();  // back, before the platform gives the window its size again
    ExpectKept({1000, 700}, false);
    QApplication::processEvents();
    EXPECT_EQ(form->size(), QSize(1000, 700));
    ExpectKept({1000, 700}, false);
}

TEST_F(WindowSizeTest, AWindowClosedMaximizedComesBackAtItsNormalSize)
{
    form->showMaximized();
    QApplication::processEvents();
    ASSERT_NE(form->size(), QSize(1000, 700));
    form.reset();
    Open();
    EXPECT_EQ(form->size(), QSize(1000, 700));
}
