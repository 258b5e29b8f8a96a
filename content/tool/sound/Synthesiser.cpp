/*
 * Mixes the notes of a score into one buffer of samples. The order of the stages matters: notes
 * are added up first, echoes are made from that mix, a loop then folds what rings on back to its
 * start, and scaling comes last because each addition can change the peak. Random noise is seeded
 * from a note's start, so the same score gives the same sound.
 */
#include "content/tool/sound/Synthesiser.h"

#include "content/tool/sound/Instrument.h"
#include "content/tool/sound/Score.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace content {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoRate = 5.2;
// In hertz. Partials from here up are left out, well before half the sample rate, where they would
// fold back as false tones.
constexpr double kHighestPartial = 12000;

size_t samplesIn(double seconds)
{
    return std::lround(seconds * kSampleRate);
}

// White noise through a state-variable band-pass filter, about equally loud at every pitch.
class NoiseBand {
public:
    explicit NoiseBand(unsigned seed) : m_Random(seed) {}

    double next(double frequency)
    {
        constexpr double kDamping = 0.5;
        const double white = 2.0 * m_Random() / m_Random.max() - 1;
        // The filter's step per sample grows with the frequency. The limit keeps the filter
        // stable; it is reached at about 7 kHz, above which the band no longer moves up.
        const double step = std::min(1.0, kTurn * frequency / kSampleRate);
        m_Low += step * m_Band;
        m_Band += step * (white - m_Low - kDamping * m_Band);
        // A low band is narrower and lets less noise through, so a smaller step gets a larger
        // boost.
        return m_Band / std::sqrt(step);
    }

private:
    std::mt19937 m_Random;
    double m_Low = 0;
    double m_Band = 0;
};

// Rises from silence and returns to it, so that no note clicks.
double envelope(const Score::Note& note, double time)
{
    const double rise = std::min(1.0, time / note.instrument->attack);
    // Stays at 1 until the note's length is over, then drops to 0 during the release. Squaring
    // softens the end: halfway through the release 0.5 becomes 0.25.
    const double fall = std::clamp(1 - (time - note.length) / note.instrument->release, 0.0, 1.0);
    return rise * fall * fall;
}

void play(const Score::Note& note, std::vector<float>& mix)
{
    const Instrument& instrument = *note.instrument;
    const size_t first = samplesIn(note.start);
    const size_t count = samplesIn(note.length + instrument.release);
    // Grows the mix to hold the ringing end of the note, and never cuts off a longer note that is
    // already there.
    mix.resize(std::max(mix.size(), first + count));

    NoiseBand noise(first);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = double(i) / kSampleRate;
        // Slides by equal intervals in equal times: from 220 to 440 Hz, the middle is at 311 Hz.
        // After the note's length the pitch stays at the end frequency.
        const double slide = std::pow(note.endFrequency / note.frequency, std::min(1.0, time / note.length));
        const double frequency =
            note.frequency * slide * (1 + instrument.vibrato * std::sin(kTurn * kVibratoRate * time));
        // Adding up the phase keeps the wave unbroken while the frequency changes; computing it
        // from the time alone would make it jump.
        phase += kTurn * frequency / kSampleRate;

        const auto level = [time](const Instrument::Partial& part) { return part.gain * std::exp(-time / part.fade); };
        double sample = level(instrument.noise) * noise.next(frequency * instrument.noise.ratio);
        for (const Instrument::Partial& partial : instrument.partials) {
            if (frequency * partial.ratio < kHighestPartial)
                sample += level(partial) * std::sin(phase * partial.ratio);
        }
        mix[first + i] += note.gain * envelope(note, time) * sample;
    }
}

// A small room: a few reflections at uneven delays, each weaker than the one before.
void addEcho(std::vector<float>& mix, double strength)
{
    // Reflections are taken from a copy, so that they do not echo one another.
    const std::vector<float> dry = mix;
    for (const double delay : {0.067, 0.113, 0.179, 0.251, 0.347}) {
        const size_t offset = samplesIn(delay);
        // The delays rise, so each resize lengthens the mix and cuts nothing off.
        mix.resize(dry.size() + offset);
        for (size_t i = 0; i < dry.size(); ++i)
            mix[i + offset] += strength * dry[i];
        // A strength of 0.4 is followed by 0.26 and then 0.169.
        strength *= 0.65;
    }
}

void wrapAround(std::vector<float>& mix, size_t length)
{
    // The remainder lets an ending longer than the whole loop wrap more than once. If the mix is
    // shorter than the loop, the resize fills it with silence.
    for (size_t i = length; i < mix.size(); ++i)
        mix[i % length] += mix[i];
    mix.resize(length);
}

void normalise(std::vector<float>& mix, double decibels)
{
    const auto [lowest, highest] = std::ranges::minmax(mix);
    // -9 decibels is a peak of about 0.355. The smallest divisor of a millionth keeps a silent mix
    // from dividing by zero.
    const double scale = std::pow(10, decibels / 20) / std::max({-lowest, highest, 1e-6f});
    for (float& sample : mix)
        sample *= scale;
}

} // namespace

std::vector<float> synthesise(const Score& score)
{
    std::vector<float> mix;
    for (const Score::Note& note : score.notes)
        play(note, mix);
    if (score.echo > 0)
        addEcho(mix, score.echo);
    if (score.loops)
        wrapAround(mix, samplesIn(score.length));
    normalise(mix, score.peak);
    return mix;
}

} // namespace content
