#pragma once
// The languages the game speaks: the ones it ships, each named in its own
// words, and the translators that make the windows (and Qt's own dialogs)
// speak the player's choice, or the desktop's language when none is chosen.
// The translators are installed once, before any window is made: a change
// of choice takes effect when the game starts again.

#include <QString>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

class QCoreApplication;
struct TWords;

struct TShippedLanguage {
    const char* code;  // as in settings.ini and in the name of the .qm: "de", "pt_BR"
    const char* name;  // in the language itself: "Deutsch"
};

// The languages the game's translations cover, in the order the Controls
// window lists them.
const std::vector<TShippedLanguage>& ShippedLanguages();

// Words of a layer below the desktop in the installed language (a TSay).
std::string SayTranslated(const TWords& words, std::int32_t n);

class TLanguages {
public:
    // choice: a code of ShippedLanguages(), or "" for the desktop's language.
    // Installs the game's translation and Qt's for it into app; a language
    // without a translation leaves the words English.
    TLanguages(QCoreApplication& app, const std::string& choice);
    ~TLanguages();
    TLanguages(const TLanguages&) = delete;
    TLanguages& operator=(const TLanguages&) = delete;

    // Whether the game's words are translated (not English).
    bool Translated() const;

private:
    QCoreApplication& app;
    QTranslator game;
    QTranslator qt;
    bool game_loaded = false;
    bool qt_loaded = false;
};
