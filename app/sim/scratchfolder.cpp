/*
 * Sets up and takes down the temporary working directory of a run. The files are copied before the
 * directory changes, so a relative data_dir still resolves.
 */
#include "app/sim/scratchfolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

TScratchFolder::TScratchFolder(const fs::path& data_dir)
{
    if (!fs::is_directory(data_dir))
        throw std::runtime_error("no data folder: " + data_dir.string());
    std::string pattern = (fs::temp_directory_path() / "zozo-sim-XXXXXX").string();
    // mkdtemp writes the final name over the X's in pattern itself.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    folder = pattern;
    try {
        for (const auto& entry : fs::directory_iterator(data_dir))
            if (entry.is_regular_file() && entry.path().extension() == ".txt")
                fs::copy_file(entry.path(), folder / entry.path().filename());
        previous = fs::current_path();
        fs::current_path(folder);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the folder is removed here.
        fs::remove_all(folder);
        throw;
    }
}

TScratchFolder::~TScratchFolder()
{
    // Error codes instead of exceptions, since one leaving a destructor would end the program.
    std::error_code ignored;
    fs::current_path(previous, ignored);
    fs::remove_all(folder, ignored);
}

fs::path ShippedDataDir()
{
    return ZOZO_DATA_DIR;
}
