/*
 * Plays short tones through the audio engine and checks which are reported as sounding, in what
 * order, and whether they reach a device. Playing time comes from the game clock, which the tests
 * push forward by hand, so a sound can end without any waiting. Only the test that reads the
 * device's output polls in real time.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "support/Sandbox.h"

#include <fmt/core.h>

#include <filesystem>
#include <thread>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class Audio : public Sandbox {
protected:
    // The body runs before the members and the Sandbox base are destroyed, so audio ends while
    // they still exist.
    ~Audio() override { audio::shutDown(); }

    static std::string tone(const std::string& name, float seconds)
    {
        std::string path = files::writableDirectory() + name + ".mp3";
        EXPECT_EQ(
            std::system(fmt::format("sox -n -r 44100 -C 320 '{}' synth {} sine 440 vol 0.5", path, seconds).c_str()),
            0);
        return path;
    }

    const std::string effect = tone("effect", 1);
    const std::string music = tone("music", 4);
};

TEST_F(Audio, AnEffectEndsByItselfAndALoopWhenItIsStopped)
{
    audio::preload(effect);
    audio::preload(music);
    const audio::SoundId first = audio::play(music, true, 1);
    const audio::SoundId second = audio::play(music, true, 1);
    EXPECT_GT(first, 0);
    EXPECT_GT(audio::play(effect, false, 1), second);
    EXPECT_THAT(audio::sounding(), ElementsAre(music, music, effect));

    // Sixty seconds outlast both the 1-second effect and the 4-second music, so whatever still
    // sounds afterwards does so because it loops.
    gameClock().advance(60);
    audio::stop(first);
    // Stopping an ended id again must not touch the other loop of the same file.
    audio::stop(first);
    EXPECT_THAT(audio::sounding(), ElementsAre(music));
    audio::stopAll();
    EXPECT_THAT(audio::sounding(), IsEmpty());
}

TEST_F(Audio, PausingAllPausesWhatIsSoundingAndALaterSoundPlays)
{
    const audio::SoundId track = audio::play(music, true, 1);
    audio::play(effect, false, 1);
    audio::pauseAll();
    // The paused effect does not loop, yet resumeAll brings it back below, so time spent paused
    // must not count towards its end.
    gameClock().advance(60);
    audio::play(effect, true, 1);
    EXPECT_THAT(audio::sounding(), ElementsAre(effect));

    audio::resume(track);
    EXPECT_THAT(audio::sounding(), ElementsAre(music, effect));
    audio::resumeAll();
    EXPECT_THAT(audio::sounding(), ElementsAre(music, effect, effect));
}

TEST_F(Audio, SoundReachesTheDeviceAlsoAfterAnotherWasStoppedWhilePaused)
{
    const std::string speaker = files::writableDirectory() + "speaker.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", speaker.c_str(), 1);
    // Waits until the last 4096 bytes hold some sound, or only zeros. The file keeps all earlier
    // output, so only its tail tells the present state.
    const auto isHeard = [&](bool loud) {
        for (int tries = 0; tries < 3000; ++tries) {
            const std::string samples = files::read(speaker).value_or("");
            if (samples.size() > 4096 &&
                (samples.find_first_not_of('\0', samples.size() - 4096) != samples.npos) == loud)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };

    // Each path comes twice in a row, so a paused and stopped sound is followed both by the same
    // file and by another.
    for (const std::string& path : {music, music, effect, effect}) {
        audio::play(path, true, 1);
        ASSERT_TRUE(isHeard(true)) << path;
        audio::pauseAll();
        ASSERT_TRUE(isHeard(false)) << path;
        audio::stopAll();
    }
}

TEST_F(Audio, ABadFileGivesNoSoundAndALineInTheLog)
{
    allowMissingAssets();
    const std::string huge = writeFile("huge.mp3", "");
    // Sets a length of 1 GiB without writing any content.
    std::filesystem::resize_file(huge, 1 << 30);

    for (const std::string& path : {std::string("sound/absent.mp3"), writeFile("empty.mp3", ""), huge,
                                    writeFile("stump.mp3", files::read(effect)->substr(0, 20)),
                                    writeFile("long.mp3", std::string(300'000, 'x'))}) {
        audio::preload(path);
        EXPECT_EQ(audio::play(path, true, 1), audio::kNoSound) << path;
        EXPECT_THAT(log(), HasSubstr(path));
    }
    EXPECT_THAT(audio::sounding(), IsEmpty());
}

TEST_F(Audio, WithoutADeviceEverythingWorksSilently)
{
    setenv("SDL_AUDIODRIVER", "none", 1);
    audio::preload(effect);
    EXPECT_GT(audio::play(effect, false, 1), 0);
    EXPECT_GT(audio::play(music, true, 1), 0);
    audio::pauseAll();
    audio::resumeAll();
    audio::stopAll();
    EXPECT_THAT(log(), HasSubstr("no audio device"));
}

} // namespace
