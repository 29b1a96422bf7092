#include "app/desktop/languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

const std::vector<TShippedLanguage>& ShippedLanguages()
{
    static const std::vector<TShippedLanguage> languages = {
        {"de", "Deutsch"},
    };
    return languages;
}

TLanguages::TLanguages(QCoreApplication& application, const std::string& choice) : app(application)
{
    // The desktop's list of languages (LANGUAGE, then LC_ALL, LC_MESSAGES,
    // LANG) is tried in its order; a choice stands alone.
    const QLocale locale = choice.empty() ? QLocale::system() : QLocale(QString::fromStdString(choice));
    // English is the words in the code: a desktop that puts English before
    // a shipped language keeps them.
    if (choice.empty() && locale.uiLanguages().value(0).startsWith(QLatin1String("en")))
        return;
    game_loaded = game.load(locale, QStringLiteral("zozoviriroduva"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    if (game_loaded)
        app.installTranslator(&game);
    // Qt's dialogs and its buttons, from the system's translations; the
    // game runs on without them.
    qt_loaded = game_loaded && qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qt_loaded)
        app.installTranslator(&qt);
}

TLanguages::~TLanguages()
{
    if (qt_loaded)
        app.removeTranslator(&qt);
    if (game_loaded)
        app.removeTranslator(&game);
}
