#include "formats/options.h"

#include "formats/textfile.h"

#include <filesystem>
#include <optional>
#include <utility>
#include <system_error>

std::array<std::unique_ptr<TPlayerData>, 5> OPT_PLAYER;

namespace {

constexpr std::int32_t PLAYER_RECORDS = 4;
constexpr const char* OPTIONS_FILE = "options.txt";
constexpr const char* BACKUP_FILE = "options.txt.bak";

// The sentence added to a load error about the copy of the failed file.
std::string KeepCopy()
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::copy_file(OPTIONS_FILE, BACKUP_FILE, fs::copy_options::overwrite_existing, ec);
    if (ec)
        return std::string(" Your file could not be kept as \"") + BACKUP_FILE + "\" (" + ec.message() + ").";
    return std::string(" Your file was kept as \"") + BACKUP_FILE + "\".";
}

// Players first to 4 take the defaults; the sentence that says so.
std::string UseDefaults(std::int32_t first)
{
    for (std::int32_t i = first; i < PLAYER_RECORDS; ++i)
        *OPT_PLAYER[i] = DefaultPlayerData(i);
    const std::string from = std::to_string(first + 1), to = std::to_string(PLAYER_RECORDS);
    if (first == PLAYER_RECORDS - 1)
        return " Player " + to + " takes the default options.";
    const char* const between = first == PLAYER_RECORDS - 2 ? " and " : " to ";
    return " Players " + from + between + to + " take the default options.";
}

} // namespace

TPlayerData DefaultPlayerData(std::int32_t player)
{
    const TPlayerData shipped[PLAYER_RECORDS] = {
        {"Ruby", 500, 5, 2631900},
        {"Jade", 500, 5, 3975720},
        {"Cobalt", 500, 5, 15101480},
        {"Amber", 500, 5, 1351920},
    };
    return shipped[player];
}

void CreatePlayerData()
{
    for (std::int32_t i = 0; i < PLAYER_RECORDS; ++i)
        OPT_PLAYER[i] = std::make_unique<TPlayerData>();
}

void FreePlayerData()
{
    for (auto& p : OPT_PLAYER)
        p.reset();
}

void LoadGameData()
{
    // No file is a first start: the shipped players play, and nothing needs
    // saying.
    std::error_code ec;
    if (std::filesystem::symlink_status(OPTIONS_FILE, ec).type() == std::filesystem::file_type::not_found) {
        UseDefaults(0);
        return;
    }
    std::optional<TTextFile> f;
    try {
        f.emplace(OPTIONS_FILE);
    } catch (const TTextFileError& e) {
        // A file that is there but cannot be read may still be the player's.
        std::error_code ec;
        const bool keep = std::filesystem::is_regular_file(OPTIONS_FILE, ec);
        throw TTextFileError(e.what() + std::string(".") + UseDefaults(0) + (keep ? KeepCopy() : ""));
    }
    try {
        ReadGameData(*f);
    } catch (const TTextFileError& e) {
        // The next save writes the records over the file, so a file the
        // player may have spent time on is put aside before that happens.
        throw TTextFileError(e.what() + KeepCopy());
    }
}

void ReadGameData(TTextFile& f)
{
    std::int32_t i = 0;
    try {
        for (; i < PLAYER_RECORDS; ++i) {
            const auto incomplete = [&](const char* field) {
                return f.Error("player " + std::to_string(i + 1) + "'s options are incomplete: the file ends before " +
                               field);
            };
            TPlayerData p;
            if (f.Eof())
                throw incomplete("the name");
            p.name = f.ReadLine();
            const std::pair<std::int32_t*, const char*> numbers[] = {
                {&p.acceleration, "\"Speed up\""}, {&p.turn_rate, "\"Handling\""}, {&p.color, "the colour"}};
            for (const auto& [to, field] : numbers) {
                if (f.EofBeforeNumber())
                    throw incomplete(field);
                *to = f.ReadInt();
                f.SkipLine();
            }
            *OPT_PLAYER[i] = std::move(p);
        }
    } catch (const TTextFileError& e) {
        throw TTextFileError(e.what() + std::string(".") + UseDefaults(i));
    }
}

void SaveGameData()
{
    TTextFileWriter w(OPTIONS_FILE);
    for (std::int32_t i = 0; i < PLAYER_RECORDS; ++i) {
        const TPlayerData& p = *OPT_PLAYER[i];
        w.WriteLine(p.name);
        w.WriteLine(std::to_string(p.acceleration));
        w.WriteLine(std::to_string(p.turn_rate));
        w.WriteLine(std::to_string(p.color));
    }
    w.Commit();
}
