/*
 * Finds a sound on disk, measures it and hands out one shared clip per resource path. load asks
 * the cache first, then tries the extensions in turn; probe tests for WAV and then Ogg, and its
 * three outputs fill the new clip, from which the length is worked out. No audio is decoded here.
 * The cache has no lock, so calls to load must not overlap.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <map>
#include <vector>

#include "engine/Assets.h"

namespace eng {
namespace {

// Builds the value lowest byte first, whatever the machine's own order: 44 AC 00 00 gives 0xAC44,
// or 44100.
uint32_t le32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

bool probeWav(std::ifstream& in, int& rate, int& channels, int64_t& samples) {
    unsigned char h[12];
    if (!in.read(reinterpret_cast<char*>(h), 12) || std::memcmp(h, "RIFF", 4) || std::memcmp(h + 8, "WAVE", 4))
        return false;
    int bits = 0;
    bool fmt = false;
    unsigned char ch[8];
    // Walk the chunks: "fmt " gives the layout, "data" the length.
    while (in.read(reinterpret_cast<char*>(ch), 8)) {
        const uint32_t size = le32(ch + 4);
        if (!std::memcmp(ch, "fmt ", 4)) {
            unsigned char f[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(f), 16)) return false;
            channels = le16(f + 2);
            rate = int(le32(f + 4));
            bits = le16(f + 14);
            fmt = true;
            // Chunks are padded to an even size that the size field leaves out. With size 18, 16
            // bytes are already read, so 2 more are skipped.
            in.seekg(std::streamoff(size - 16 + (size & 1)), std::ios::cur);
        } else if (!std::memcmp(ch, "data", 4)) {
            if (!fmt || channels <= 0 || rate <= 0 || bits <= 0) return false;
            // Counts samples per channel: 176400 bytes of 16-bit stereo are 176400 / (2 * 2) =
            // 44100.
            samples = int64_t(size) / (int64_t(channels) * (bits / 8));
            return true;
        } else {
            in.seekg(std::streamoff(size + (size & 1)), std::ios::cur);
        }
    }
    return false;
}

bool probeOgg(std::ifstream& in, int& rate, int& channels, int64_t& samples) {
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() < 58 || std::memcmp(data.data(), "OggS", 4)) return false;
    // The first page carries the Vorbis identification header.
    const size_t segs = data[26];
    // The segment table follows the 27 fixed header bytes. With one segment the packet starts at
    // byte 28, its channel count is at 39 and its rate at 40.
    const size_t body = 27 + segs;
    if (data.size() < body + 16 || data[body] != 1 || std::memcmp(&data[body + 1], "vorbis", 6)) return false;
    channels = data[body + 11];
    rate = int(le32(&data[body + 12]));
    // The last page's granule position is the sample count.
    for (size_t i = data.size() - 4; i-- > 0;) {
        // The search runs backwards, so the first match is the last page; the size test keeps the
        // eight granule bytes inside the data.
        if (!std::memcmp(&data[i], "OggS", 4) && i + 14 <= data.size()) {
            int64_t g = 0;
            for (int k = 7; k >= 0; --k) g = (g << 8) | data[i + 6 + size_t(k)];
            samples = g;
            return rate > 0 && channels > 0 && g >= 0;
        }
    }
    return false;
}

std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> c;
    return c;
}

}  // namespace

bool AudioClip::probe(const std::filesystem::path& file, int& rate, int& channels, int64_t& samples) {
    // A folder or a device in a sound's place is no sound (and a folder throws when read).
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    if (probeWav(in, rate, channels, samples)) return true;
    // The failed WAV attempt may have left the stream in a fail state, in which seekg would not
    // move it.
    in.clear();
    in.seekg(0);
    return probeOgg(in, rate, channels, samples);
}

std::shared_ptr<const AudioClip> AudioClip::load(std::string_view resourcePath) {
    auto& c = cache();
    // A stored nullptr counts as found too, so a path that failed once is not looked for on disk
    // again.
    if (auto it = c.find(resourcePath); it != c.end()) return it->second;
    std::shared_ptr<const AudioClip> out;
    // Resource paths never climb out of the assets folder.
    const std::string rel(resourcePath);
    if (rel.find("..") == std::string::npos && !rel.empty() && rel[0] != '/') {
        for (const char* ext : {".wav", ".ogg"}) {
            auto file = Assets::path(rel + ext);
            auto clip = std::make_shared<AudioClip>();
            std::error_code ec;
            if (!std::filesystem::exists(file, ec)) continue;
            // A clip that is there but cannot be read is broken content; a missing one is a silence.
            if (!probe(file, clip->m_rate, clip->m_channels, clip->m_samples)) {
                Assets::noteBroken(file.string() + ": not a readable WAV or Ogg Vorbis sound");
                // A broken .wav ends the search, even if an .ogg lies beside it.
                break;
            }
            clip->m_file = file;
            clip->m_name = file.stem().string();
            // Divides in double before narrowing: 66150 samples at 44100 give 1.5 seconds.
            clip->m_length = float(double(clip->m_samples) / clip->m_rate);
            out = clip;
            break;
        }
    }
    c.emplace(rel, out);
    return out;
}

}  // namespace eng
