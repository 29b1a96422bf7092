#pragma once
// A fresh temporary folder holding copies of a folder's text files (the
// game's three files), made the working directory while the object lives.
// The game reads and writes its files there, so the folder they were copied
// from is never written; the previous working directory comes back and the
// folder is removed at the end.

#include <filesystem>

class TScratchFolder {
public:
    explicit TScratchFolder(const std::filesystem::path& data_dir);
    ~TScratchFolder();
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return folder; }

private:
    std::filesystem::path previous;
    std::filesystem::path folder;
};

// The folder of the files the game ships with, as the build found it.
std::filesystem::path ShippedDataDir();
