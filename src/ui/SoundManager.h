#pragma once

#include "engine/audio/Audio.h"
#include "util/Engine.h"

namespace velmora {

enum BgmType : int { BGM_NONE = 0, BGM_MAP = 1, BGM_STAGE = 2 };

// Keeps the music, the sound effects and the switches for music, sound and vibration.
class SoundManager {
public:
    static SoundManager* getInstance();

    void initSound();

    void playSound(const std::string& path, bool loop = false);
    // Stops the effect that was played last.
    void stopSound();

    // The music that is already playing goes on; another type also stops every effect.
    void playBgm(int type, float = 0.5f);
    // Pauses all audio, effects included.
    void pauseBgm();
    // Resumes all audio, and starts the current type's music when it is on and not playing.
    void resumeBgm();
    void stopBgm();
    void bgmFadeOut() {}

    // Starts the current type's music afresh; stops all audio.
    void start();
    void stop();

    // These store the switch, and neither start nor stop any audio.
    void setBgmEnabled(bool enabled);
    void setSoundEnabled(bool enabled);
    void setVibeEnabled(bool enabled);

    bool m_SoundEnabled = true;
    bool m_BgmEnabled = true;
    bool m_VibeEnabled = true;

private:
    int m_BgmType = BGM_NONE;
    bool m_BgmPlaying = false;
    audio::SoundId m_BgmId = audio::kNoSound;
    audio::SoundId m_SoundId = audio::kNoSound;
};

} // namespace velmora
