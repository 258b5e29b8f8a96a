/*
 * Plays music and effects through the engine's audio calls and keeps three switches in the
 * settings. Music is driven by a remembered type and a playing flag: `playBgm` and `resumeBgm`
 * either resume what is there or go through `start`, which does nothing while the music is off.
 * The switch setters only store their value, so callers pause or resume by themselves.
 */
#include "ui/SoundManager.h"

#include "engine/io/Settings.h"

namespace velmora {
namespace {

constexpr const char* kBgmKey = "velmora_bgm_enabled";
constexpr const char* kSoundKey = "velmora_sound_enabled";
constexpr const char* kVibeKey = "velmora_vibe_enabled";

constexpr const char* kMapMusic = "sound/game/game_bgm.mp3";
constexpr const char* kStageMusic = "sound/stage/stage_bgm.mp3";

constexpr const char* kPreloaded[] = {
    kMapMusic,
    kStageMusic,
    "sound/game/button_click.mp3",
    "sound/game/landmark_build.mp3",
    "sound/game/landmark_earn.mp3",
    "sound/game/landmark_no.mp3",
    "sound/game/landmark_reward.mp3",
    "sound/game/landmark_reward2.mp3",
    "sound/game/plane_fly.mp3",
    "sound/stage/bonus_time.mp3",
    "sound/stage/booster_shield.mp3",
    "sound/stage/booster_time.mp3",
    "sound/stage/find_place.mp3",
    "sound/stage/find_place2.mp3",
    "sound/stage/find_wrong.mp3",
    "sound/stage/item_freeze.mp3",
    "sound/stage/item_hint.mp3",
    "sound/stage/item_recommended.mp3",
    "sound/stage/stage_clear.mp3",
    "sound/stage/stage_failed.mp3",
    "sound/stage/stage_next.mp3",
    "sound/stage/stage_start.mp3",
};

} // namespace

SoundManager* SoundManager::getInstance()
{
    return immortal<SoundManager>();
}

void SoundManager::initSound()
{
    *this = {};
    // A switch that was never stored counts as on.
    m_BgmEnabled = settings().getBool(kBgmKey, true);
    m_SoundEnabled = settings().getBool(kSoundKey, true);
    m_VibeEnabled = settings().getBool(kVibeKey, true);

    for (const char* path : kPreloaded)
        audio::preload(path);
}

void SoundManager::playSound(const std::string& path, bool loop)
{
    // One id is kept for all effects, so a new effect takes the place of the earlier one as the
    // target of `stopSound`.
    if (m_SoundEnabled)
        m_SoundId = audio::play(path, loop, 1);
}

void SoundManager::stopSound()
{
    audio::stop(m_SoundId);
}

void SoundManager::playBgm(int type, float)
{
    // Going from map to stage music stops everything and starts the stage track, while asking for
    // the map again only resumes it. With the music off, the flag is cleared too.
    if (!m_BgmEnabled || type != m_BgmType) {
        audio::stopAll();
        m_BgmPlaying = false;
    }
    // Remembered even while the music is off, so that a later `resumeBgm` knows which track to
    // start.
    m_BgmType = type;

    if (m_BgmPlaying)
        audio::resumeAll();
    else
        start();
}

void SoundManager::pauseBgm()
{
    audio::pauseAll();
}

void SoundManager::resumeBgm()
{
    // Switching the music off only pauses it, and it must not come back with everything else.
    if (!m_BgmEnabled)
        stopBgm();
    // With the music off, this brings back the effects alone, and `start` below returns at once.
    audio::resumeAll();

    if (m_BgmPlaying)
        audio::resume(m_BgmId);
    else
        start();
}

void SoundManager::stopBgm()
{
    // Without this, the next `playBgm` or `resumeBgm` would try to resume a stopped track instead
    // of starting one.
    m_BgmPlaying = false;
    audio::stop(m_BgmId);
}

void SoundManager::start()
{
    if (!m_BgmEnabled)
        return;

    // `BGM_NONE` plays nothing but still counts as playing below.
    if (m_BgmType == BGM_MAP || m_BgmType == BGM_STAGE)
        m_BgmId = audio::play(m_BgmType == BGM_MAP ? kMapMusic : kStageMusic, true, 1);
    m_BgmPlaying = true;
}

void SoundManager::stop()
{
    audio::stopAll();
}

void SoundManager::setBgmEnabled(bool enabled)
{
    m_BgmEnabled = enabled;
    settings().setBool(kBgmKey, enabled);
}

void SoundManager::setSoundEnabled(bool enabled)
{
    m_SoundEnabled = enabled;
    settings().setBool(kSoundKey, enabled);
}

void SoundManager::setVibeEnabled(bool enabled)
{
    m_VibeEnabled = enabled;
    settings().setBool(kVibeKey, enabled);
}

} // namespace velmora
