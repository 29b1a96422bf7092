// What a group sees when it starts the game for the first time and plays a
// few games: no message about the files a first start lacks, a damaged
// settings file told once, and an empty log that each game begins afresh.

#include "gui/mainwindowfixture.h"
#include "formats/options.h"


#include <filesystem>

TEST_F(MainWindowTest, WithoutAnOptionsFileTheShippedPlayersStartWithoutAWord)
{
    form.reset();
    std::filesystem::remove("options.txt");
    std::vector<QString> notes;
    const auto saved = TMainWindow::NoteReporter();
    TMainWindow::NoteReporter() = [&notes](const QString& text) { notes.push_back(text); };
    Open();
    QApplication::processEvents();
    TMainWindow::NoteReporter() = saved;
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(notes.empty());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(form->Loop().Options()[i].name, DefaultPlayerData(i).name);
}

TEST_F(MainWindowTest, ADamagedSettingsFileIsToldAtOneStartOnly)
{
    form.reset();
    WriteFile("settings.ini", "[sound]\nvolume=loud\n");
    Open();
    QApplication::processEvents();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].startsWith("settings.ini is damaged: sound/volume \"loud\"")) << errors[0].toStdString();
    form.reset();
    Open();
    QApplication::processEvents();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(ReadFile("settings.ini.bak"), "[sound]\nvolume=loud\n");
    EXPECT_EQ(form->Settings().volume, TSettings{}.volume);
}

TEST_F(MainWindowTest, TheLogStartsEmptyAndEachStartBeginsItAfresh)
{
    EXPECT_EQ(form->LogText().toStdString(), "");
    Press(Qt::Key_X);  // keys are logged before Start too
    form->StartClicked();
    EXPECT_EQ(form->LogText().toStdString(), "");
    Press(Qt::Key_Y);
    form->StopClicked();  // Stop leaves the game's log to be read
    EXPECT_EQ(form->LogText().toStdString(), "Key id: 89");
    form->StartClicked();
    EXPECT_EQ(form->LogText().toStdString(), "");
}
