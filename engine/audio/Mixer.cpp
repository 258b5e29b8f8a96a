/*
 * Opens the device on a worker thread, which then decodes queued files, while callers can also
 * decode or open streams on their own thread. One mutex covers all decoding and the map of
 * results; another covers only the queue, so queueing a file never waits for a decode.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <SDL.h>

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
// Every sound of the game is mono, and a stereo device would only hold each decoded sample twice.
constexpr int kSpeakers = 1;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;

bool openDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr, 0) != 0) {
        logWarning("no audio device, so no sound: {}", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kChannels);
    return true;
}

} // namespace

Mixer::Mixer()
{
    std::promise<bool> hasDevice;
    m_HasDevice = hasDevice.get_future();
    m_Thread = std::jthread(std::bind_front(&Mixer::work, this), std::move(hasDevice));
}

Mixer::~Mixer()
{
    // Assigning an empty thread requests a stop and joins, so a decode under way finishes before
    // the chunks are freed, and those go before the device closes.
    m_Thread = {};
    m_Sounds.clear();
    if (hasDevice()) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (SDL_WasInit(SDL_INIT_AUDIO))
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::decodeLater(const std::string& path)
{
    const std::lock_guard lock(m_QueueMutex);
    m_Queue.push_back(path);
    m_Queued.notify_one();
}

Mix_Chunk* Mixer::decoded(const std::string& path)
{
    const std::lock_guard lock(m_DecoderMutex);
    const auto [sound, isNew] = m_Sounds.try_emplace(path);
    // A failed decode leaves a null entry, so that file is not tried again.
    if (isNew)
        sound->second.reset(Mix_LoadWAV(files::fullPath(path).c_str()));
    return sound->second.get();
}

Stream Mixer::openStream(const std::string& path)
{
    const std::lock_guard lock(m_DecoderMutex);
    return Stream(Mix_LoadMUS(files::fullPath(path).c_str()));
}

double Mixer::secondsOf(const Mix_Chunk& sound)
{
    // The length is in bytes: 88200 / (2 * 1 * 44100) is one second.
    return static_cast<double>(sound.alen) / (sizeof(Sint16) * kSpeakers * kSampleRate);
}

void Mixer::work(const std::stop_token& stop, std::promise<bool> hasDevice)
{
    const bool opened = openDevice();
    // Set on failure too, or hasDevice() would wait forever.
    hasDevice.set_value(opened);

    while (opened && !stop.stop_requested()) {
        std::unique_lock lock(m_QueueMutex);
        // False only when a stop was requested while the queue was empty.
        if (!m_Queued.wait(lock, stop, [this] { return !m_Queue.empty(); }))
            break;
        const std::string path = std::move(m_Queue.front());
        m_Queue.pop_front();
        lock.unlock();
        decoded(path);
    }
    SDL_TLSCleanup(); // SDL does this only for threads of its own
}

} // namespace engine::audio
