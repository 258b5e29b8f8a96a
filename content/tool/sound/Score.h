#pragma once

#include <string>
#include <vector>

namespace content {

struct Instrument;

// The notes of one sound, read from a score file. content/README.md describes the notation.
struct Score {
    struct Note {
        const Instrument* instrument;
        double gain;
        double start; // seconds
        double length;
        double frequency;
        double endFrequency; // differs in a slide
    };

    std::vector<Note> notes;
    double length = 0; // seconds, to the end of the longest voice
    double peak = -9;  // decibels below full scale
    double echo = 0;
    bool loops = false;

    // Ends the tool, naming the line, at a mistake in the file.
    static Score load(const std::string& path);
};

} // namespace content
