/*
 * Plays music and effects through SoundManager and reads from the audio layer what is still
 * sounding. initSound() comes first, as it loads the stored switches that the later calls obey.
 */
#include "ui/SoundManager.h"

#include "support/Sandbox.h"

using namespace velmora;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kMapMusic = "sound/game/game_bgm.mp3";
constexpr const char* kEffect = "sound/stage/stage_clear.mp3";

class Sound : public Sandbox {
protected:
    Sound() { sound.initSound(); }
    // The audio layer lies outside the sound member, so its sounds would not end with the fixture
    // by themselves.
    ~Sound() override { audio::shutDown(); }

    SoundManager sound;
};

TEST_F(Sound, TheSameMusicGoesOnAndAnotherStopsEverything)
{
    sound.playBgm(BGM_MAP);
    sound.playSound(kEffect, true);
    sound.pauseBgm();
    // Asking for the paused track again takes it up and leaves the looping effect alone; a
    // different track silences both.
    sound.playBgm(BGM_MAP);
    EXPECT_THAT(audio::sounding(), ElementsAre(kMapMusic, kEffect));

    sound.playBgm(BGM_STAGE);
    EXPECT_THAT(audio::sounding(), ElementsAre("sound/stage/stage_bgm.mp3"));
}

TEST_F(Sound, MusicThatWasSwitchedOffStaysOffUntilItIsSwitchedOn)
{
    sound.playBgm(BGM_MAP);
    sound.setBgmEnabled(false);
    sound.pauseBgm();
    sound.resumeBgm(); // as after a pause, an ad or the background
    EXPECT_THAT(audio::sounding(), IsEmpty());

    // No playBgm() follows, so the manager must have kept the track in mind while music was off.
    sound.setBgmEnabled(true);
    sound.resumeBgm();
    EXPECT_THAT(audio::sounding(), ElementsAre(kMapMusic));
}

TEST_F(Sound, TheSwitchesAreStoredAndTheLastEffectCanStillBeStopped)
{
    sound.playSound(kEffect, true);
    // The effect is already sounding when the switch goes off. The refused playSound() must not
    // make the manager lose hold of it, or stopSound() would have nothing to stop.
    sound.setSoundEnabled(false);
    sound.playSound(kEffect, true);
    sound.stopSound();
    EXPECT_THAT(audio::sounding(), IsEmpty());

    // Loads the switches anew, which shows that setSoundEnabled() stored its value and left the
    // other two on.
    sound.initSound();
    EXPECT_FALSE(sound.m_SoundEnabled);
    EXPECT_TRUE(sound.m_BgmEnabled && sound.m_VibeEnabled);
}

} // namespace
