#pragma once

#include "engine/core/Owned.h"

#include <SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <string>
#include <thread>

namespace engine::audio {

using Stream = Owned<Mix_Music, Mix_FreeMusic>;

// The audio device and the decoded sounds. A thread of its own opens the one and decodes the others.
class Mixer {
public:
    Mixer();
    ~Mixer();

    // Waits until the device has opened, or has failed to.
    bool hasDevice() const { return m_HasDevice.get(); }

    void decodeLater(const std::string& path);
    // Decodes the file now unless that has been done; null when it cannot be. Needs the device.
    Mix_Chunk* decoded(const std::string& path);
    // Null for a file that cannot be decoded. Needs the device.
    Stream openStream(const std::string& path);

    static double secondsOf(const Mix_Chunk& sound);

private:
    void work(const std::stop_token& stop, std::promise<bool> hasDevice);

    std::mutex m_DecoderMutex; // SDL cannot open two files at once
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> m_Sounds;

    std::mutex m_QueueMutex;
    std::condition_variable_any m_Queued;
    std::deque<std::string> m_Queue;

    std::shared_future<bool> m_HasDevice;
    std::jthread m_Thread;
};

} // namespace engine::audio
