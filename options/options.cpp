#include "options/options.h"

#include "files/textfile.h"

#include <filesystem>
#include <system_error>

std::array<std::unique_ptr<TPlayerData>, 5> OPT_PLAYER;

namespace {

constexpr std::int32_t PLAYER_RECORDS = 4;
const std::string OPTIONS_FILE = "options.txt";
const std::string BACKUP_FILE = "options.txt.bak";

// The sentence added to a load error about the copy of the failed file.
std::string KeepCopy()
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::copy_file(OPTIONS_FILE, BACKUP_FILE, fs::copy_options::overwrite_existing, ec);
    if (ec)
        return ". Your file could not be kept as \"" + BACKUP_FILE + "\" (" + ec.message() + ").";
    return ". Your file was kept as \"" + BACKUP_FILE + "\".";
}

} // namespace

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
    try {
        TTextFile f(OPTIONS_FILE);
        ReadGameData(f);
    } catch (const TTextFileError& e) {
        // The next save writes the records over the file, so a file the
        // player may have spent time on is put aside before that happens.
        // A missing file holds nothing to lose; a folder is not the player's file.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(OPTIONS_FILE, ec))
            throw;
        throw TTextFileError(e.what() + KeepCopy());
    }
}

void ReadGameData(TTextFile& f)
{
    for (std::int32_t i = 0; i < PLAYER_RECORDS; ++i) {
        TPlayerData& p = *OPT_PLAYER[i];
        p.name = f.ReadLine();
        p.strength = f.ReadInt();
        f.SkipLine();
        p.agility = f.ReadInt();
        f.SkipLine();
        p.color = f.ReadInt();
        f.SkipLine();
    }
}

void SaveGameData()
{
    TTextFileWriter w(OPTIONS_FILE);
    for (std::int32_t i = 0; i < PLAYER_RECORDS; ++i) {
        const TPlayerData& p = *OPT_PLAYER[i];
        w.WriteLine(p.name);
        w.WriteLine(std::to_string(p.strength));
        w.WriteLine(std::to_string(p.agility));
        w.WriteLine(std::to_string(p.color));
    }
    w.Commit();
}
