// The windows in the desktop's language: ctest runs the German tests on a
// desktop whose LANGUAGE is German, and the English one on a desktop that
// puts English before German.

#include "app/desktop/controlswindow.h"
#include "app/desktop/endmessage.h"
#include "app/desktop/hostinghint.h"
#include "app/desktop/languages.h"
#include "app/desktop/optionswindow.h"
#include "game/match.h"
#include "gui/mainwindowfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

namespace {

// The main window made in the language the desktop asks for, or the one
// chosen in settings.ini.
class LanguageTest : public MainWindowTest {
protected:
    void Open(const std::string& choice)
    {
        form.reset();
        languages.reset();
        languages = std::make_unique<TLanguages>(*QCoreApplication::instance(), choice);
        MainWindowTest::Open();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        languages.reset();
    }
    std::unique_ptr<TLanguages> languages;
};

using GermanDesktop = LanguageTest;
using EnglishDesktop = LanguageTest;

TEST_F(GermanDesktop, TheMainWindowAndTheOptionsWindowSpeakGerman)
{
    for (const std::string choice : {"", "de"}) {
        SCOPED_TRACE(choice);
        Open(choice);
        EXPECT_TRUE(languages->Translated());
        EXPECT_EQ(Child<QPushButton>("options")->text(), "Optionen");
        EXPECT_EQ(Child<QPushButton>("controls")->text(), "Steuerung");
        EXPECT_EQ(Child<QPushButton>("replays")->text(), "Aufnahmen");
        TOptionsWindow options(form.get(), form->Loop().Options());
        EXPECT_EQ(options.windowTitle(), "Optionen");
        EXPECT_EQ(Named<QPushButton>(&options, "save")->text(), "Speichern");
        EXPECT_EQ(Named<QLabel>(&options, "player 2")->text(), "Spieler 2");
        EXPECT_EQ(Named<QLabel>(&options, "player 2 speed up caption")->text(), "Tempo");
    }
}

// A language chosen in settings.ini outweighs the desktop's.
TEST_F(GermanDesktop, EachChoiceOutweighsTheDesktop)
{
    const std::vector<std::pair<std::string, const char*>> cases = {
        {"en", "Controls"}, {"de", "Steuerung"}, {"fr", "Commandes"}, {"es", "Controles"}, {"pt_BR", "Controles"}};
    ASSERT_EQ(cases.size(), ShippedLanguages().size());
    for (const auto& [choice, word] : cases) {
        SCOPED_TRACE(choice);
        Open(choice);
        EXPECT_EQ(Child<QPushButton>("controls")->text(), word);
    }
}

// The end of a game, worded below the windows, in the player's language,
// a count in its own plural forms.
TEST_F(GermanDesktop, TheEndOfAGameIsSaidInGerman)
{
    Open("");
    EXPECT_EQ(WinnerMessage("Cobalt", "", "README.md", SayTranslated),
              "Und der Sieger ist: \rCobalt\rHerzlichen Glückwunsch!\r\rMehr über das Programm steht unter \rREADME.md");
    TPlayerOptions players;
    players[2].name = "Cobalt";
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {1, "Cobalt gewinnt das Match, als Erster mit 1 Sieg! Ein neues Match beginnt."},
        {3, "Cobalt gewinnt das Match, als Erster mit 3 Siegen! Ein neues Match beginnt."}};
    for (const auto& [first_to, said] : cases) {
        TMatch match;
        match.first_to = first_to;
        EXPECT_EQ(MatchStanding(match, players, 2, true, SayTranslated), said);
    }
    TMatch match;
    match.first_to = 2;
    EXPECT_EQ(MatchStanding(match, players, 2, false, SayTranslated),
              "Siege: Spieler 1 0, Spieler 2 0, Cobalt 0, Spieler 4 0 (wer zuerst 2 hat, gewinnt).");
}

TEST_F(GermanDesktop, TheHostIsToldWhereFriendsJoinInGerman)
{
    Open("");
    EXPECT_EQ(HostingHint(std::nullopt, 5000, {"192.168.1.2"}, SayTranslated),
              "Bitte den Router, Port 5000 zu öffnen …\nFreunde treten bei 192.168.1.2, Port 5000 bei. Für Spieler "
              "außerhalb des eigenen Zuhauses muss der Router UDP-Port 5000 an diesen Rechner weiterleiten.");
}

TEST_F(GermanDesktop, QtsOwnDialogsSpeakItToo)
{
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
        GTEST_SKIP() << "Qt's translations (qt6-translations-l10n) are not installed";
    Open("");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
}

// The Controls window offers the desktop's language and each shipped one
// in its own words, and keeps the choice for settings.ini.
TEST_F(GermanDesktop, TheControlsWindowOffersEachShippedLanguageByItsOwnName)
{
    Open("");
    TControlsWindow controls(form.get(), nullptr);
    TSettings settings = form->Settings();
    settings.language = "de";
    controls.Load(settings, form->Loop().Options());
    auto* language = Named<QComboBox>(&controls, "language");
    EXPECT_EQ(language->currentText(), "Deutsch");
    EXPECT_EQ(Named<QLabel>(&controls, "language caption")->text(), "Sprache:");
    ASSERT_EQ(language->count(), static_cast<int>(ShippedLanguages().size()) + 1);
    EXPECT_EQ(language->itemText(0), "Wie der Desktop");
    language->setCurrentIndex(0);
    EXPECT_EQ(controls.EditedSettings().language, "");
}

// Every shipped language is built into the program, with its plural forms
// (English has only those).
TEST_F(GermanDesktop, EveryShippedLanguageIsEmbedded)
{
    for (const TShippedLanguage& language : ShippedLanguages()) {
        SCOPED_TRACE(language.code);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/zozoviriroduva_%1.qm").arg(QLatin1String(language.code))));
        EXPECT_EQ(translator.language(), QLatin1String(language.code));
        EXPECT_NE(translator.translate("TNetworkWindow", "%n tick(s)", nullptr, 2), "");
    }
}

TEST_F(GermanDesktop, PluralsAreTheLanguagesOwn)
{
    Open("");
    EXPECT_EQ(QCoreApplication::translate("TNetworkWindow", "%n tick(s)", nullptr, 1), "1 Takt");
    EXPECT_EQ(QCoreApplication::translate("TNetworkWindow", "%n tick(s)", nullptr, 3), "3 Takte");
}

TEST_F(EnglishDesktop, ADesktopThatPutsEnglishFirstKeepsTheWordsOfTheCode)
{
    Open("");
    EXPECT_FALSE(languages->Translated());
    EXPECT_EQ(Child<QPushButton>("options")->text(), "Options");
    EXPECT_EQ(QCoreApplication::translate("TNetworkWindow", "%n tick(s)", nullptr, 1), "1 tick");
    TMatch match;
    match.first_to = 1;
    EXPECT_EQ(MatchStanding(match, TPlayerOptions{}, 0, true, SayTranslated),
              "Player 1 wins the match, the first to 1 win! A new match begins.");
    // A choice in settings.ini stands above the desktop's.
    Open("de");
    EXPECT_EQ(Child<QPushButton>("options")->text(), "Optionen");
}

} // namespace
