/*
 * Gives each test an empty data folder, named after the process id and the test, and points the
 * device at it before resetting the store. Tests then check what the store left on disk through
 * the path, listing and byte helpers. TearDown resets the store before the folder goes, so nothing
 * held in memory carries over to the next test.
 */
#pragma once
// A fresh store in a temporary data folder for every test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/Device.h"
#include "engine/Log.h"
#include "progress/SaveSystem.h"

class SaveStoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::setQuiet(true);
        eng::Log::clearRecent();
        m_dir = std::filesystem::temp_directory_path() /
              ("ct-save-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process may have had the same id and left its files here.
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        eng::Device::setDataDir(m_dir);
        SaveSystem::reset();
    }
    void TearDown() override {
        SaveSystem::reset();
        eng::Device::setDataDir({});
        std::filesystem::remove_all(m_dir);
    }

    std::filesystem::path profile() const { return m_dir / "Profile.bin"; }

    std::vector<std::filesystem::path> filesInDir() const {
        std::vector<std::filesystem::path> out;
        for (auto& e : std::filesystem::directory_iterator(m_dir)) out.push_back(e.path().filename());
        // Directory iteration has no defined order; sorting lets tests compare against a fixed
        // list.
        std::sort(out.begin(), out.end());
        return out;
    }

    static std::vector<uint8_t> readBytes(const std::filesystem::path& p) {
        // A file that cannot be opened gives an empty vector, not an error.
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void writeBytes(const std::filesystem::path& p, const std::vector<uint8_t>& b) {
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    }

    std::filesystem::path m_dir;
};
