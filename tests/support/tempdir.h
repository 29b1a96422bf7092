#pragma once
// Runs a test inside a fresh, empty folder of its own, since the game reads
// and writes its files in the working directory. The previous working
// directory is restored and the folder removed afterwards.

#include "support/sourcetree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "zozo-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        std::filesystem::current_path(folder);
    }
    void TearDown() override
    {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }

    // The three files the game ships with, as the game finds them.
    static void CopyShippedFiles()
    {
        for (const char* name : {"weapons.txt", "controls.txt", "options.txt"})
            std::filesystem::copy_file(ShippedDataFolder() / name, name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    // The first k lines of a shipped file, each with its line end: a file
    // cut short.
    static std::string ShippedLines(const std::string& name, int k)
    {
        std::ifstream in(ShippedDataFolder() / name, std::ios::binary);
        std::string text, line;
        for (int i = 0; i < k && std::getline(in, line); ++i)
            text += line + "\n";
        return text;
    }
    static void WriteFile(const std::string& name, const std::string& bytes)
    {
        std::ofstream out(name, std::ios::binary);
        out << bytes;
        ASSERT_TRUE(out.good()) << name;
    }
    static std::string ReadFile(const std::string& name)
    {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The names in the test's folder, hidden ones included.
    std::set<std::string> Entries() const
    {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            names.insert(e.path().filename().string());
        return names;
    }

    std::filesystem::path folder;

private:
    std::filesystem::path previous;
};
