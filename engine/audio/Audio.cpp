/*
 * Plays sounds through one table of voices keyed by rising ids. play() checks the file's size,
 * chooses between the mixer's single stream and a decoded chunk, and enters the voice only if
 * starting it did not fail. Later calls reach the table through voices(), which first sweeps out
 * what has run its time. Nothing locks the table, so these calls have to come from one thread.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

namespace engine::audio {
namespace {

// A longer file is music: it is streamed where it can be, and never decoded ahead.
constexpr std::uintmax_t kLongestEffect = 128 << 10;
constexpr std::uintmax_t kLongestSound = 8 << 20;
constexpr int kNoChannel = -1;
constexpr int kForever = -1;

// A sound that has been started. The game's clock tells when it is over, with or without a device.
struct Voice {
    std::string path;
    // In steady-clock seconds; infinite for a loop, which therefore never comes due.
    double endsAt = 0;
    std::optional<double> pausedAt;
    // Also kNoChannel for a stream, without a device, and once a later voice has taken the channel
    // over.
    int channel = kNoChannel;
    Stream stream;

    void pause()
    {
        if (pausedAt)
            return;
        pausedAt = gameClock().steadySeconds();
        if (stream)
            Mix_PauseMusic();
        else if (channel != kNoChannel)
            Mix_Pause(channel);
    }

    void resume()
    {
        if (!pausedAt)
            return;
        // The end moves by the length of the pause: paused at 10 with the end at 12 and resumed at
        // 15, it now ends at 17, still two seconds away.
        endsAt += gameClock().steadySeconds() - *std::exchange(pausedAt, std::nullopt);
        if (stream)
            Mix_ResumeMusic();
        else if (channel != kNoChannel)
            Mix_Resume(channel);
    }
};

struct State {
    // The state is never destroyed, so the device is closed through atexit instead.
    State() { std::atexit(shutDown); }

    std::optional<Mixer> mixer;
    std::map<SoundId, Voice> voices;
    SoundId lastId = kNoSound;
};

Mixer& mixer()
{
    std::optional<Mixer>& slot = immortal<State>()->mixer;
    return slot ? *slot : slot.emplace();
}

// Those that are sounding or paused, oldest first.
std::map<SoundId, Voice>& voices()
{
    auto& all = immortal<State>()->voices;
    const double now = gameClock().steadySeconds();
    // A paused voice stays even past its end, because resume() has yet to move that end.
    std::erase_if(all, [now](const auto& entry) { return !entry.second.pausedAt && entry.second.endsAt <= now; });
    return all;
}

std::optional<std::uintmax_t> usableSize(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(files::fullPath(path), error);
    // The error comes first: on failure the size is the largest possible number and would be
    // reported as too large.
    if (error)
        logMissing("sound", path);
    else if (size > kLongestSound)
        logWarning("sound {} is too large", path);
    else
        return size;
    return std::nullopt;
}

// The mixer has a single stream.
bool isStreamFree()
{
    return std::ranges::none_of(voices(), [](const auto& entry) { return entry.second.stream != nullptr; });
}

bool startStream(Voice& voice, int level)
{
    voice.stream = mixer().openStream(voice.path);
    Mix_VolumeMusic(level);
    Mix_ResumeMusic(); // the stream before this one may have been stopped while paused
    return voice.stream && Mix_PlayMusic(voice.stream.get(), kForever) == 0;
}

bool startDecoded(Voice& voice, bool loop, int level)
{
    Mix_Chunk* sound = mixer().decoded(voice.path);
    if (!sound)
        return false;
    if (!loop)
        voice.endsAt = gameClock().steadySeconds() + Mixer::secondsOf(*sound);

    // With every channel busy, one more sound would not be heard anyway.
    voice.channel = Mix_GroupAvailable(-1);
    // The voice still counts as started: it gets an id and runs its time unheard.
    if (voice.channel == kNoChannel)
        return true;

    // The mixer may free a channel before the clock reaches the end of the voice that had it. That
    // voice must forget the channel, or stopping or pausing it would act on the new sound.
    for (auto& [id, earlier] : voices()) {
        if (earlier.channel == voice.channel)
            earlier.channel = kNoChannel;
    }
    Mix_Volume(voice.channel, level);
    return Mix_PlayChannel(voice.channel, sound, loop ? kForever : 0) == voice.channel;
}

} // namespace

void preload(const std::string& path)
{
    const std::optional<std::uintmax_t> size = usableSize(path);
    if (size && *size <= kLongestEffect)
        mixer().decodeLater(path);
}

SoundId play(const std::string& path, bool loop, float volume)
{
    const std::optional<std::uintmax_t> size = usableSize(path);
    if (!size)
        return kNoSound;

    // A one-shot begins as already over and gets its real end in startDecoded(). Without a device
    // it keeps the 0, so the next sweep removes it.
    Voice voice{path, loop ? std::numeric_limits<double>::infinity() : 0};
    // The first call may wait here until the mixer's thread has tried to open the device.
    if (mixer().hasDevice()) {
        const int level = static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
        const bool streams = loop && *size > kLongestEffect && isStreamFree();
        if (!(streams ? startStream(voice, level) : startDecoded(voice, loop, level))) {
            logWarning("sound {} cannot be decoded: {}", path, Mix_GetError());
            return kNoSound;
        }
    }
    const SoundId id = ++immortal<State>()->lastId;
    voices().emplace(id, std::move(voice));
    return id;
}

void resume(SoundId id)
{
    auto& all = voices();
    if (const auto found = all.find(id); found != all.end())
        found->second.resume();
}

void stop(SoundId id)
{
    // A stream stops as it is freed.
    const auto stopped = voices().extract(id);
    if (stopped && stopped.mapped().channel != kNoChannel)
        Mix_HaltChannel(stopped.mapped().channel);
}

void pauseAll()
{
    for (auto& [id, voice] : voices())
        voice.pause();
}

void resumeAll()
{
    for (auto& [id, voice] : voices())
        voice.resume();
}

void stopAll()
{
    // stop() removes the entry from this same map, so the loop takes the first one again each time
    // instead of iterating.
    for (const auto& all = voices(); !all.empty();)
        stop(all.begin()->first);
}

std::vector<std::string> sounding()
{
    std::vector<std::string> paths;
    for (const auto& [id, voice] : voices()) {
        if (!voice.pausedAt)
            paths.push_back(voice.path);
    }
    return paths;
}

void shutDown()
{
    // Streams have to be freed before the mixer closes the library. A second call finds an empty
    // table and no mixer, and does nothing.
    stopAll();
    immortal<State>()->mixer.reset();
}

} // namespace engine::audio
