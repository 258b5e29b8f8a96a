#pragma once

#include <string>
#include <vector>

// MP3 music and effects. With no audio device everything here works, silently.
namespace engine::audio {

// Above 0 for a sound that was started.
using SoundId = int;
inline constexpr SoundId kNoSound = 0;

// Gets a file ready without holding up the caller.
void preload(const std::string& path);

// kNoSound, and a line in the log, for a file that is missing or cannot be decoded.
SoundId play(const std::string& path, bool loop, float volume);

void resume(SoundId id);
void stop(SoundId id);

// Pauses what is sounding now; a sound started later plays.
void pauseAll();
void resumeAll();
void stopAll();

// The files that are sounding now, oldest first.
std::vector<std::string> sounding();

// Stops everything and closes the device; the main loop does this when it ends.
void shutDown();

} // namespace engine::audio
