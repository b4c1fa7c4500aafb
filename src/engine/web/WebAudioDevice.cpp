/*
 * Pairs voices with OpenAL sources from a pool that open() makes in one go. Starting a voice looks
 * up or decodes its clip's buffer, takes a source that no running voice holds, and plays the
 * buffer on it. From then on the stop, volume and pause hooks reach the source through the voice's
 * channel, an index into the pool where a negative value means no source. Buffers are kept by file
 * path until the destructor, which takes things down in the reverse order of their making.
 */
#include "engine/web/WebAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

namespace eng {
namespace {

constexpr int kSources = 32;

// Builds the number from the last byte down, so the first byte ends up lowest: the bytes 0x44 0xAC
// give 0xAC44, which is 44100.
uint32_t little(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

// 8- or 16-bit PCM WAV: its samples as 16-bit, its rate and channels; false for anything else.
bool decodeWav(const std::vector<unsigned char>& f, std::vector<short>& out, int& rate, int& channels) {
    if (f.size() < 12 || std::memcmp(f.data(), "RIFF", 4) != 0 || std::memcmp(f.data() + 8, "WAVE", 4) != 0) return false;
    int bits = 0, format = 0;
    // Walks the chunks, each a four-byte id and a four-byte size followed by its body; ids it does
    // not know are stepped over.
    for (size_t at = 12; at + 8 <= f.size();) {
        const uint32_t size = little(&f[at + 4], 4);
        const size_t body = at + 8;
        // Compared by subtraction because body + size could wrap where size_t has 32 bits; the
        // loop condition keeps body within the file.
        if (size > f.size() - body) return false;
        if (std::memcmp(&f[at], "fmt ", 4) == 0 && size >= 16) {
            format = int(little(&f[body], 2));
            channels = int(little(&f[body + 2], 2));
            rate = int(little(&f[body + 4], 4));
            bits = int(little(&f[body + 14], 2));
        } else if (std::memcmp(&f[at], "data", 4) == 0) {
            // The format chunk has to come before the samples: until one is read, format is 0 and
            // the file is refused here.
            if (format != 1 || (bits != 8 && bits != 16) || channels < 1 || channels > 2 || rate <= 0) return false;
            const size_t n = bits == 16 ? size / 2 : size;
            out.resize(n);
            // 8-bit samples are unsigned with silence at 128, so 128 becomes 0, 0 becomes -32768
            // and 255 becomes 32512.
            for (size_t i = 0; i < n; ++i)
                out[i] = bits == 16 ? short(little(&f[body + 2 * i], 2)) : short((int(f[body + i]) - 128) << 8);
            return true;
        }
        // Chunk bodies are padded to an even length: a size of 5 moves on by 6.
        at = body + size + (size & 1);
    }
    return false;
}

}  // namespace

bool WebAudioDevice::open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::info("No sound device");
        return false;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        Log::info("No sound context");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return false;
    }
    // Stored only once the context is current, so a failed open() leaves m_context null and
    // onStart and the destructor do nothing.
    m_device = device;
    m_context = context;
    m_sources.resize(kSources);
    alGenSources(kSources, m_sources.data());
    return true;
}

WebAudioDevice::~WebAudioDevice() {
    if (!m_context) return;
    // Sources go before buffers, since OpenAL will not delete a buffer that is still attached to a
    // source.
    for (unsigned s : m_sources) alSourceStop(s);
    alDeleteSources(ALsizei(m_sources.size()), m_sources.data());
    for (auto& entry : m_buffers)
        if (entry.second) alDeleteBuffers(1, &entry.second);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(m_context));
    alcCloseDevice(static_cast<ALCdevice*>(m_device));
}

unsigned WebAudioDevice::bufferFor(const AudioClip& clip) {
    const std::string key = clip.file().string();
    auto it = m_buffers.find(key);
    if (it != m_buffers.end()) return it->second;
    // The entry starts as 0 before any decoding, so a clip that fails is remembered and is neither
    // read nor logged again.
    unsigned& buffer = m_buffers[key];
    std::ifstream in(clip.file(), std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<short> samples;
    int rate = 0, channels = 0;
    bool decoded = decodeWav(bytes, samples, rate, channels);
    if (!decoded && !bytes.empty()) {
        short* pcm = nullptr;
        const int frames = stb_vorbis_decode_memory(bytes.data(), int(bytes.size()), &channels, &rate, &pcm);
        if (frames > 0 && pcm && (channels == 1 || channels == 2)) {
            // The decoder counts frames, one sample per channel each: 1000 stereo frames are 2000
            // shorts.
            samples.assign(pcm, pcm + size_t(frames) * size_t(channels));
            decoded = true;
        }
        free(pcm);
    }
    if (!decoded) {
        Log::info("Cannot decode " + key);
        return 0;
    }
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 ALsizei(samples.size() * sizeof(short)), rate);
    return buffer;
}

// A voice that has ended may still carry its channel, but it no longer blocks the source. Gives -1
// when running voices hold the whole pool.
int WebAudioDevice::freeSource() {
    for (int i = 0; i < int(m_sources.size()); ++i) {
        const bool taken = std::any_of(m_voices.begin(), m_voices.end(), [&](const VoiceState& v) {
            return v.channel == i && !ended(v);
        });
        if (!taken) return i;
    }
    return -1;
}

void WebAudioDevice::onStart(VoiceState& v) {
    if (!m_context) return;
    const unsigned buffer = bufferFor(*v.clip);
    if (!buffer) return;
    const int i = freeSource();
    if (i < 0) return;
    // A source handed to a new voice no longer belongs to the old one.
    for (auto& other : m_voices)
        if (&other != &v && other.channel == i) other.channel = -1;
    v.channel = i;
    const unsigned s = m_sources[size_t(i)];
    // OpenAL refuses a new buffer on a source that is playing or paused, so it is stopped first.
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, ALint(buffer));
    alSourcei(s, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
    // Has to follow the channel assignment, because onVolume ignores a voice without one.
    onVolume(v);
    alSourcePlay(s);
}

void WebAudioDevice::onStop(VoiceState& v) {
    if (v.channel >= 0) alSourceStop(m_sources[size_t(v.channel)]);
    // Dropped so that later volume or pause calls cannot reach a source that has since gone to
    // another voice.
    v.channel = -1;
}

void WebAudioDevice::onVolume(VoiceState& v) {
    if (v.channel < 0) return;
    const float global = v.music ? musicVolume : soundVolume;
    alSourcef(m_sources[size_t(v.channel)], AL_GAIN, std::clamp(v.volume * global, 0.0f, 1.0f));
}

// Playing a paused source resumes it where it stopped, so the same call serves as unpause.
void WebAudioDevice::onPause(VoiceState& v, bool paused) {
    if (v.channel < 0) return;
    if (paused) alSourcePause(m_sources[size_t(v.channel)]);
    else alSourcePlay(m_sources[size_t(v.channel)]);
}

}  // namespace eng
