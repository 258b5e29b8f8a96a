#pragma once

#include <string_view>
#include <vector>

namespace content {

// A tone colour: a few fading sine waves, a breath of noise, or both.
struct Instrument {
    struct Partial {
        double ratio; // to the note's frequency
        double gain;
        double fade; // seconds to fall to 1/e
    };

    std::string_view name;
    double attack;  // seconds
    double release; // seconds that it rings on after the note's end
    std::vector<Partial> partials;
    Partial noise = {1, 0, 1}; // a band around the note
    double vibrato = 0;        // as a share of the frequency

    // Null for an unknown name.
    static const Instrument* find(std::string_view name);
};

} // namespace content
