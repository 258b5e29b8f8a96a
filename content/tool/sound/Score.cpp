/*
 * Reads a score word by word and turns its steps into notes with times in seconds. The reader
 * keeps the current voice, beat, step length and tempo; a command changes that state, and a step
 * adds notes and moves the beat on. Each voice starts again at beat 0, so voices written one after
 * another sound together. A mistake ends the tool with the file and line.
 */
#include "content/tool/sound/Score.h"

#include "content/tool/Fail.h"
#include "content/tool/Files.h"
#include "content/tool/sound/Instrument.h"

#include <cmath>
#include <regex>
#include <sstream>

namespace content {
namespace {

// At a bar line the beat must lie within a millionth of a multiple of this. The tolerance is
// needed because lengths such as 1/3 do not add up exactly.
constexpr double kBeatsPerBar = 4;

class ScoreReader {
public:
    explicit ScoreReader(std::string path) : m_Path(std::move(path)) {}

    Score read()
    {
        std::istringstream text(readFile(m_Path));
        for (std::string line; std::getline(text, line); ++m_Line) {
            std::istringstream words(line);
            // A word that starts with # makes the rest of the line a comment. The sharp in C#4 is
            // not at the start, so it is safe from this.
            for (std::string word; words >> word && !word.starts_with('#');)
                readWord(word, words);
        }
        require(!m_Score.notes.empty(), "there are no notes");
        return m_Score;
    }

private:
    // Commands take their values from the rest of the same line, so a value on the next line is
    // not found. A word that is no command is read as a step.
    void readWord(const std::string& word, std::istream& rest)
    {
        if (word == "tempo")
            require(rest >> m_Tempo && m_Tempo > 0, "tempo needs the beats per minute");
        else if (word == "peak")
            require(rest >> m_Score.peak && m_Score.peak < 0, "peak needs decibels below 0");
        else if (word == "echo")
            require(rest >> m_Score.echo && m_Score.echo >= 0, "echo needs a strength");
        else if (word == "loop")
            m_Score.loops = true;
        else if (word == "voice")
            startVoice(rest);
        else if (word == "|")
            require(std::abs(std::remainder(m_Beat, kBeatsPerBar)) < 1e-6, "a bar does not have four beats");
        else
            readStep(word);
    }

    // Goes back to beat 0 and to steps of one beat, so nothing of the previous voice's timing
    // carries over. The tempo stays.
    void startVoice(std::istream& rest)
    {
        std::string name;
        require(bool(rest >> name >> m_Gain), "voice needs an instrument and a loudness");
        m_Instrument = Instrument::find(name);
        require(m_Instrument, "unknown instrument " + name);
        m_Beat = 0;
        m_StepBeats = 1;
    }

    // A note, slide, chord or rest, and perhaps a new length.
    void readStep(const std::string& word)
    {
        // C4:3/2 is C4 for 1.5 beats. Both numbers run from 1 to 99, so the division below never
        // meets a zero.
        static const std::regex kStep(R"(([^:]+)(?::([1-9]\d?)(?:/([1-9]\d?))?)?)");
        std::smatch step;
        require(std::regex_match(word, step, kStep), "cannot read " + word);
        require(m_Instrument, word + " comes before the first voice");
        // The length stays in force for later steps of the voice until another is given.
        if (step[2].matched)
            m_StepBeats = std::stod(step[2]) / (step[3].matched ? std::stod(step[3]) : 1);

        // A rest becomes an empty chord: no notes are added, but the beat still moves on. In
        // C4+E4>G4:2, C4 is held while E4 slides to G4, both for two beats.
        std::istringstream chord(step[1] == "-" ? "" : step.str(1));
        for (std::string tone; std::getline(chord, tone, '+');) {
            const size_t slide = tone.find('>');
            const double from = frequencyOf(tone.substr(0, slide));
            const double to = slide == std::string::npos ? from : frequencyOf(tone.substr(slide + 1));
            m_Score.notes.push_back({m_Instrument, m_Gain, seconds(m_Beat), seconds(m_StepBeats), from, to});
        }
        m_Beat += m_StepBeats;
        // Rests count too, so a voice that ends in a rest can lengthen the sound.
        m_Score.length = std::max(m_Score.length, seconds(m_Beat));
    }

    double frequencyOf(const std::string& name) const
    {
        static const std::regex kPitch(R"(([A-G])([#b]?)([0-8]))");
        std::smatch pitch;
        require(std::regex_match(name, pitch, kPitch), name + " is not a note");

        // A letter's position in this string is its number of semitones above C: D is at 2, F at 5
        // and B at 11.
        const int letter = std::string_view("C D EF G A B").find(name[0]);
        // C#4 gives 48 + 0 + 1 = 49.
        const int semitone = 12 * std::stoi(pitch[3]) + letter + (pitch[2] == "#") - (pitch[2] == "b");
        constexpr int kA4 = 12 * 4 + 9;
        // Twelve semitones double the frequency. C4 is 48, nine below A4 at 57, which gives about
        // 261.6 Hz.
        return 440 * std::exp2((semitone - kA4) / 12.0);
    }

    // Uses the tempo in force at the call, so notes already read keep their times. At 120 beats
    // per minute, beat 4 is at 2 seconds.
    double seconds(double beats) const { return beats * 60 / m_Tempo; }

    void require(bool holds, const std::string& mistake) const
    {
        if (!holds)
            fail("{}:{}: {}", m_Path, m_Line, mistake);
    }

    std::string m_Path;
    int m_Line = 1;
    Score m_Score;
    double m_Tempo = 120;
    // Null until the first voice, which is how a step that comes too early is noticed.
    const Instrument* m_Instrument = nullptr;
    double m_Gain = 1;
    double m_Beat = 0;
    double m_StepBeats = 1;
};

} // namespace

Score Score::load(const std::string& path)
{
    return ScoreReader(path).read();
}

} // namespace content
