#pragma once
// A sound loaded by resource path: "Audio/跳跃" is assets/Audio/跳跃.wav or .ogg.
// The clip knows its length from the file's header (WAV) or its last page (OGG),
// so lengths are the same with or without a sound device. Clips are cached.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class AudioClip {
public:
    // nullptr when neither file exists or the file is not a readable sound.
    static std::shared_ptr<const AudioClip> load(std::string_view resourcePath);

    const std::string& name() const { return m_name; }  // file name without extension
    const std::filesystem::path& file() const { return m_file; }
    float length() const { return m_length; }           // seconds
    int frequency() const { return m_rate; }
    int channels() const { return m_channels; }
    int64_t samples() const { return m_samples; }

    // Reads the header of a WAV or OGG file; false when it is neither.
    static bool probe(const std::filesystem::path& file, int& rate, int& channels, int64_t& samples);

private:
    std::string m_name;
    std::filesystem::path m_file;
    float m_length = 0;
    int m_rate = 0, m_channels = 0;
    int64_t m_samples = 0;
};

}  // namespace eng
