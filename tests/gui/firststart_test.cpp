// What a group sees when it starts the game for the first time and plays a
// few games: an empty log that each game begins afresh.

#include "gui/mainwindowfixture.h"

#include <QPlainTextEdit>

TEST_F(MainWindowTest, TheLogStartsEmptyAndEachStartBeginsItAfresh)
{
    EXPECT_EQ(form->Memo1->toPlainText().toStdString(), "");
    Press(Qt::Key_X);  // keys are logged before Start too
    form->Button2Click();
    EXPECT_EQ(form->Memo1->toPlainText().toStdString(), "");
    Press(Qt::Key_Y);
    form->Button1Click();  // Stop leaves the game's log to be read
    EXPECT_EQ(form->Memo1->toPlainText().toStdString(), "Key id: 89");
    form->Button2Click();
    EXPECT_EQ(form->Memo1->toPlainText().toStdString(), "");
}
