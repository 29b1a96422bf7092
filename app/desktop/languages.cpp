#include "app/desktop/languages.h"

#include "core/words.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

const std::vector<TShippedLanguage>& ShippedLanguages()
{
    static const std::vector<TShippedLanguage> languages = {
        {"en", "English"},
        {"de", "Deutsch"},
        {"fr", "Français"},
        {"es", "Español"},
        {"pt_BR", "Português (Brasil)"},
    };
    return languages;
}

std::string SayTranslated(const TWords& words, std::int32_t n)
{
    return QCoreApplication::translate(words.context, words.text, nullptr, words.counted ? n : -1).toStdString();
}

TLanguages::TLanguages(QCoreApplication& application, const std::string& choice) : app(application)
{
    // The desktop's list of languages (LANGUAGE, then LC_ALL, LC_MESSAGES,
    // LANG) is tried in its order; a choice stands alone. English is the
    // words of the code, with its plural forms from a translation of their
    // own, which also serves a desktop whose languages the game lacks.
    const QLocale locale = choice.empty() ? QLocale::system() : QLocale(QString::fromStdString(choice));
    const QString folder = QStringLiteral(":/i18n");
    const bool found = game.load(locale, QStringLiteral("zozoviriroduva"), QStringLiteral("_"), folder);
    game_loaded = found || game.load(QStringLiteral("zozoviriroduva_en"), folder);
    if (game_loaded)
        app.installTranslator(&game);
    // Qt's dialogs and buttons, from the system's translations; the game
    // runs on without them.
    qt_loaded = Translated() && qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qt_loaded)
        app.installTranslator(&qt);
}

bool TLanguages::Translated() const
{
    return game_loaded && !game.language().startsWith(QLatin1String("en"));
}

TLanguages::~TLanguages()
{
    if (qt_loaded)
        app.removeTranslator(&qt);
    if (game_loaded)
        app.removeTranslator(&game);
}
