/*
 * Turns settings.ini into a TSettings and back. Loading starts from the defaults and replaces each
 * one whose text passes its parser, collecting a problem for each that does not; lines QSettings
 * would drop silently are looked for in the raw bytes. If there were problems, the file is copied
 * to the backup and then written anew through SaveSettings(). Saving writes a second file and
 * renames it over the first, so the old settings last until the new ones are complete. The key
 * names and the texts for seats and input delay are used by both directions and must agree.
 */
#include "app/desktop/settings.h"

#include "app/desktop/languages.h"

#include "net/netaddress.h"

#include "net/protocol.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <charconv>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

namespace {

// Relative names, so all three files lie in the working directory.
const char* const kFile = "settings.ini";
const char* const kBackup = "settings.ini.bak";
// Written whole first and then put in place, so that a failed save, or an
// old file QSettings cannot parse, never mixes into the new one.
const char* const kNew = "settings.ini.new";

// The part before the slash is the section in the file. Saved files hold these names: after a
// change to one, its old value is no longer found and the default returns.
const char* const kPauseKey = "game/pauseOnFocusLoss";
const char* const kFirstToKey = "game/firstTo";
const char* const kDiscNumbersKey = "game/discNumbers";
const char* const kWidthKey = "window/width";
const char* const kHeightKey = "window/height";
const char* const kFullscreenKey = "window/fullscreen";
const char* const kVolumeKey = "sound/volume";
const char* const kMutedKey = "sound/muted";
const char* const kNetPortKey = "network/hostPort";
const char* const kNetAddressKey = "network/joinAddress";
const char* const kNetJoinPortKey = "network/joinPort";
const char* const kNetPlayersKey = "network/players";
const char* const kNetInputDelayKey = "network/inputDelay";
const char* const kNetLockstepKey = "network/lockstep";
const char* const kNetRendezvousKey = "network/rendezvous";
const char* const kLanguageKey = "game/language";
const char* const kAutomatic = "automatic";
// A player's pad bindings, in the order of TControlSlot.
constexpr std::array<const char*, ACTION_COUNT> kActionKeys = {"accelerate", "turnLeft", "turnRight", "fire",
                                                                "changeWeapon"};

QString PlayerKey(std::int32_t player, const char* key)
{
    // Players count from 0 in the code and from 1 in the file: player 0 and "fire" give
    // "player1Pad/fire".
    return QStringLiteral("player%1Pad/%2").arg(player + 1).arg(QLatin1String(key));
}

QString PlayedByKey(std::int32_t player)
{
    return QStringLiteral("player%1/playedBy").arg(player + 1);
}

// Who plays a seat: "keys" for a person, or the computer's level.
std::string PlayedBy(const std::optional<TBotLevel>& seat)
{
    // An empty seat is a person's. LoadSettings() reads the level back with ParseLevel(), so what
    // is written here has to be a text it takes.
    if (!seat)
        return "keys";
    std::string level = LevelName(*seat);
    level[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(level[0])));
    return level;
}

// A whole number from low to high, written plainly.
auto WholeFrom(std::int32_t low, std::int32_t high)
{
    // The end must be reached, so "12a" is refused, as are "+5", " 5" and a number too big for 32
    // bits. For 0 to 99, "07" gives 7 and "100" gives nothing.
    return [low, high](const std::string& text) -> std::optional<std::int32_t> {
        std::int32_t n = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (ec != std::errc() || end != text.data() + text.size() || n < low || n > high)
            return std::nullopt;
        return n;
    };
}

// A value as written: QSettings hands an unquoted "a,b" over as a list.
std::string Text(const QVariant& value)
{
    // toString() gives nothing for a list of several parts, so they are joined again with the
    // commas they were split at.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(',')).toStdString();
    return value.toString().toStdString();
}

std::optional<bool> ParseBool(std::string text)
{
    // Works on its own copy of the text, so "TRUE" and "False" are read too.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "true" || text == "1")
        return true;
    if (text == "false" || text == "0")
        return false;
    return std::nullopt;
}

bool IsGuid(const std::string& text)
{
    // Exactly 32 hexadecimal digits, in either case and without dashes or braces.
    if (text.size() != 32)
        return false;
    for (const char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Text from the file as a message can show it: one short line of plain
// characters.
std::string Shown(const std::string& text)
{
    constexpr std::size_t kLongest = 40;
    std::string shown;
    for (const char c : text.substr(0, kLongest))
        shown += c >= ' ' && c <= '~' ? c : '?';
    return '"' + shown + (text.size() > kLongest ? "...\"" : "\"");
}

// The lines QSettings drops without a word: neither blank, a comment, a
// section, a key with a value nor the rest of a value continued with a
// backslash (a key that lost its "=", a file cut off or overwritten with
// garbage).
std::vector<std::string> StrayLines(const std::string& bytes)
{
    std::vector<std::string> stray;
    // Skips a UTF-8 byte order mark, which would otherwise count as part of the first line.
    std::size_t start = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    bool continued = false;
    // Blank lines are counted too, so the number is the one an editor shows.
    for (std::int32_t number = 1; start < bytes.size(); ++number) {
        std::size_t end = bytes.find('\n', start);
        // The last line may lack its line end.
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        const auto first = line.find_first_not_of(" \t\r");
        // A blank line also ends a continued value.
        if (first == std::string::npos) {
            continued = false;
            continue;
        }
        line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        // A continued line may hold anything. A line that opens with "[" needs its "]", and an "="
        // does not excuse it: "[a=b" is stray.
        const bool fine = continued || line[0] == ';' || line[0] == '#' ||
                          (line[0] == '[' && line.find(']') != std::string::npos) ||
                          (line[0] != '[' && line.find('=') != std::string::npos);
        if (!fine)
            stray.push_back("line " + std::to_string(number) + " " + Shown(line) + " is not a setting");
        // Judged on the trimmed line, so blanks or a carriage return after the backslash do not
        // hide it.
        continued = line.back() == '\\';
    }
    return stray;
}

std::string ReadBytes(const char* name)
{
    // Binary, so that the bytes arrive unchanged; a file that cannot be opened gives an empty
    // string, and so no stray lines.
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The first few problems; a file of garbage would make a wall of them.
std::string Listed(const std::vector<std::string>& problems)
{
    constexpr std::size_t kShown = 3;
    std::string out;
    for (std::size_t i = 0; i < problems.size() && i < kShown; ++i)
        out += (i ? "; " : "") + problems[i];
    // Five problems give the first three and "; and 2 more".
    if (problems.size() > kShown)
        out += "; and " + std::to_string(problems.size() - kShown) + " more";
    return out;
}

// A language the game ships, or none (the desktop's).
std::optional<std::string> LanguageFrom(const std::string& text)
{
    // An empty text is a valid answer, the desktop's language, and differs from the empty optional
    // at the end, which LoadSettings() reports as a problem.
    if (text.empty())
        return text;
    for (const TShippedLanguage& language : ShippedLanguages())
        if (text == language.code)
            return text;
    return std::nullopt;
}

} // namespace

std::string LoadLanguageSetting()
{
    // With an error code exists() does not throw; a failed check counts as no file.
    std::error_code ec;
    if (!std::filesystem::exists(kFile, ec))
        return {};
    const QSettings file(QString::fromLatin1(kFile), QSettings::IniFormat);
    // A code that is not shipped becomes the desktop's language here; LoadSettings() is what
    // reports it.
    return LanguageFrom(Text(file.value(QString::fromLatin1(kLanguageKey)))).value_or(std::string());
}

// Returns usable settings whatever happens. error may be null, and is left untouched when there is
// nothing to tell.
TSettings LoadSettings(std::string* error)
{
    TSettings settings;
    std::error_code ec;
    if (!std::filesystem::exists(kFile, ec))
        return settings;

    std::vector<std::string> problems = StrayLines(ReadBytes(kFile));
    QSettings file(QString::fromLatin1(kFile), QSettings::IniFormat);
    // Stray lines name the place, so this general message is added only when none were found.
    if (file.status() == QSettings::FormatError && problems.empty())
        problems.push_back("it is not laid out as a settings file");
    // Returns before the backup and the mending: a file that could not be read is not replaced
    // with defaults.
    if (file.status() == QSettings::AccessError) {
        if (error)
            *error = std::string(kFile) + " could not be read; the default settings are used.";
        return settings;
    }

    // Each setting keeps its default unless its value reads.
    auto read = [&](const QString& key, const char* what, auto parse, auto& into) {
        // A key that is not there is no problem, so a file without some of the settings loads
        // quietly.
        if (!file.contains(key))
            return;
        const std::string text = Text(file.value(key));
        // into changes only when the parser gives a value, so one bad setting costs no other.
        if (auto value = parse(text))
            into = *value;
        else
            problems.push_back(key.toStdString() + " " + Shown(text) + " is not " + what);
    };
    read(QString::fromLatin1(kPauseKey), "true or false", ParseBool, settings.pause_on_focus_loss);
    read(QString::fromLatin1(kDiscNumbersKey), "true or false", ParseBool, settings.disc_numbers);
    read(QString::fromLatin1(kFirstToKey), "a number of wins from 0 to 99", WholeFrom(0, MATCH_LONGEST),
         settings.first_to);
    // Built from the limits, so that the message follows them; it is kept in a variable because
    // read() takes a plain pointer.
    const std::string size = "a size from " + std::to_string(WINDOW_SMALLEST) + " to " + std::to_string(WINDOW_LARGEST);
    read(QString::fromLatin1(kWidthKey), size.c_str(), WholeFrom(WINDOW_SMALLEST, WINDOW_LARGEST),
         settings.window_width);
    read(QString::fromLatin1(kHeightKey), size.c_str(), WholeFrom(WINDOW_SMALLEST, WINDOW_LARGEST),
         settings.window_height);
    read(QString::fromLatin1(kFullscreenKey), "true or false", ParseBool, settings.fullscreen);
    read(QString::fromLatin1(kVolumeKey), "a volume from 0 to 100", WholeFrom(0, 100), settings.volume);
    read(QString::fromLatin1(kMutedKey), "true or false", ParseBool, settings.muted);
    read(QString::fromLatin1(kNetPortKey), "a port from 1 to 65535", WholeFrom(1, 65535), settings.net_port);
    // Takes any text, so it never adds a problem.
    read(QString::fromLatin1(kNetAddressKey), "an address", [](const std::string& t) { return std::optional(t); },
         settings.net_address);
    read(QString::fromLatin1(kNetJoinPortKey), "a port from 1 to 65535", WholeFrom(1, 65535), settings.net_join_port);
    read(QString::fromLatin1(kNetPlayersKey), "a number of players from 0 to 4", WholeFrom(0, 4),
         settings.net_players);
    const std::string delays = std::string(kAutomatic) + " or a number of ticks from 0 to " +
                               std::to_string(NET_MOST_OWN_DELAY);
    read(QString::fromLatin1(kNetInputDelayKey), delays.c_str(),
         [](const std::string& t) -> std::optional<std::optional<std::int32_t>> {
             // Two optionals: the outer one tells whether the text could be read, the inner one
             // holds the ticks. "automatic" gives a value that is an empty inner optional, "0"
             // gives 0 ticks, and "soon" gives no value and is reported.
             if (t == kAutomatic)
                 return std::optional<std::int32_t>();
             if (const std::optional<std::int32_t> ticks = WholeFrom(0, NET_MOST_OWN_DELAY)(t))
                 return ticks;
             return std::nullopt;
         },
         settings.net_input_delay);
    read(QString::fromLatin1(kNetLockstepKey), "true or false", ParseBool, settings.net_lockstep);
    read(QString::fromLatin1(kNetRendezvousKey), "nothing or a rendezvous' HOST:PORT",
         [](const std::string& t) -> std::optional<std::string> {
             // Empty has to pass, since it is the default and SaveSettings() writes it.
             if (t.empty() || ParseHostAndPort(t))
                 return t;
             return std::nullopt;
         },
         settings.net_rendezvous);
    read(QString::fromLatin1(kLanguageKey), "nothing or a language's code", LanguageFrom, settings.language);
    for (std::int32_t p = 0; p < 4; ++p) {
        if (const QString key = PlayedByKey(p); file.contains(key)) {
            const std::string text = Text(file.value(key));
            const auto level = ParseLevel(text);
            // ParseLevel() gives no level for "keys" as well as for nonsense, and no level means a
            // person in the seat; the text itself has to tell the two apart.
            if (level || text == "keys")
                settings.seats[p] = level;
            else
                problems.push_back(key.toStdString() + " " + Shown(text) + " is not keys, easy, normal or hard");
        }
        // An empty GUID is accepted because SaveSettings() writes the key for all four players,
        // also when nothing is stored.
        read(PlayerKey(p, "guid"), "a pad's GUID",
             [](const std::string& t) { return t.empty() || IsGuid(t) ? std::optional(t) : std::nullopt; },
             settings.pads.guid[p]);
        read(PlayerKey(p, "name"), "a name", [](const std::string& t) { return std::optional(t); },
             settings.pads.name[p]);
        for (std::int32_t a = 0; a < ACTION_COUNT; ++a)
            read(PlayerKey(p, kActionKeys[a]), "a list of pad inputs", ParsePadInputs,
                 settings.pads.bindings[p][a]);
    }

    // A file without problems is neither copied nor written.
    if (problems.empty())
        return settings;
    // Replaces an older backup. If the copy fails, SaveSettings() is not called: the damaged file
    // is then the only one, and it stays as it is and is reported again at the next load.
    std::filesystem::copy_file(kFile, kBackup, std::filesystem::copy_options::overwrite_existing, ec);
    // Once kept, the file is mended at once, so that the damage is told
    // once and the next start reads it quietly.
    const std::string mending = ec ? "" : SaveSettings(settings);
    // Names the file, up to three problems, what became of the backup and, if the mending failed
    // too, SaveSettings()'s own message.
    if (error)
        *error = std::string(kFile) + " is damaged: " + Listed(problems) +
                 ". Defaults are used for what could not be read" +
                 (ec ? std::string("; the file could not be kept as ") + kBackup + ": " + ec.message() + "."
                     : std::string("; the file was kept as ") + kBackup + ".") +
                 (mending.empty() ? "" : " " + mending);
    return settings;
}

// Until the rename at the end, settings.ini is not touched, so each failure before it leaves the
// old settings in place.
std::string SaveSettings(const TSettings& settings)
{
    std::error_code ec;
    // A save that was cut short may have left this file behind. That it is usually missing is no
    // error.
    std::filesystem::remove(kNew, ec);
    {
        // The inner block ends this object before the rename; its destructor may still write to
        // the file.
        QSettings file(QString::fromLatin1(kNew), QSettings::IniFormat);
        file.clear();
        file.setValue(QString::fromLatin1(kPauseKey), settings.pause_on_focus_loss);
        file.setValue(QString::fromLatin1(kFirstToKey), settings.first_to);
        file.setValue(QString::fromLatin1(kDiscNumbersKey), settings.disc_numbers);
        file.setValue(QString::fromLatin1(kWidthKey), settings.window_width);
        file.setValue(QString::fromLatin1(kHeightKey), settings.window_height);
        file.setValue(QString::fromLatin1(kFullscreenKey), settings.fullscreen);
        file.setValue(QString::fromLatin1(kVolumeKey), settings.volume);
        file.setValue(QString::fromLatin1(kMutedKey), settings.muted);
        file.setValue(QString::fromLatin1(kNetPortKey), settings.net_port);
        file.setValue(QString::fromLatin1(kNetAddressKey), QString::fromStdString(settings.net_address));
        file.setValue(QString::fromLatin1(kNetJoinPortKey), settings.net_join_port);
        file.setValue(QString::fromLatin1(kNetPlayersKey), settings.net_players);
        // Written as a word, since "0" is a delay of its own.
        file.setValue(QString::fromLatin1(kNetInputDelayKey),
                      settings.net_input_delay ? QString::number(*settings.net_input_delay)
                                               : QString::fromLatin1(kAutomatic));
        file.setValue(QString::fromLatin1(kNetLockstepKey), settings.net_lockstep);
        file.setValue(QString::fromLatin1(kNetRendezvousKey), QString::fromStdString(settings.net_rendezvous));
        file.setValue(QString::fromLatin1(kLanguageKey), QString::fromStdString(settings.language));
        for (std::int32_t p = 0; p < 4; ++p) {
            // Each seat is written, a person's as "keys", so the file shows what can be changed.
            file.setValue(PlayedByKey(p), QString::fromStdString(PlayedBy(settings.seats[p])));
            file.setValue(PlayerKey(p, "guid"), QString::fromStdString(settings.pads.guid[p]));
            file.setValue(PlayerKey(p, "name"), QString::fromStdString(settings.pads.name[p]));
            for (std::int32_t a = 0; a < ACTION_COUNT; ++a)
                file.setValue(PlayerKey(p, kActionKeys[a]),
                              QString::fromStdString(PadInputsText(settings.pads.bindings[p][a])));
        }
        // Writes now rather than in the destructor, where a failure could no longer be seen by
        // status().
        file.sync();
        if (file.status() != QSettings::NoError) {
            std::filesystem::remove(kNew, ec);
            return std::string(kFile) + " could not be written.";
        }
    }
    // Takes the place of an existing settings.ini in one step, with no moment at which neither
    // file is there.
    std::filesystem::rename(kNew, kFile, ec);
    if (ec) {
        // A second error code, because ec still holds the rename's failure for the message below.
        std::error_code ignored;
        std::filesystem::remove(kNew, ignored);
        return std::string(kFile) + " could not be written: " + ec.message() + ".";
    }
    return "";
}
