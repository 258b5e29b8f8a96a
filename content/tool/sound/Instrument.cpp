/*
 * Keeps the fixed table of instruments and finds one by its exact name. The table is built at the
 * first call and lasts until the program ends, so notes can keep plain pointers into it.
 */
#include "content/tool/sound/Instrument.h"

#include <algorithm>

namespace content {

const Instrument* Instrument::find(std::string_view name)
{
    // Each row gives name, attack, release, partials, noise and vibrato; what is left out keeps
    // its default. The flute's base tone fades over 3 seconds, its noise lies at twice the note's
    // frequency with gain 0.03, and its pitch sways by 0.3 percent. The shaker and the wind have
    // no partials and are noise alone.
    static const Instrument kInstruments[] = {
        {"bass", 0.008, 0.08, {{1, 1, 0.7}, {2, 0.45, 0.35}, {3, 0.15, 0.2}}},
        {"bell", 0.003, 0.7, {{1, 1, 0.6}, {2, 0.3, 0.3}, {3, 0.1, 0.15}, {5.4, 0.05, 0.05}}},
        {"drop", 0.003, 0.04, {{1, 1, 0.07}, {2, 0.15, 0.03}}},
        {"flute", 0.04, 0.12, {{1, 1, 3}, {2, 0.2, 2}, {3, 0.07, 1}}, {2, 0.03, 0.2}, 0.003},
        {"guitar", 0.004, 0.12, {{1, 1, 0.5}, {2, 0.5, 0.3}, {3, 0.28, 0.18}, {4, 0.12, 0.1}, {5, 0.06, 0.06}}},
        {"horn",
         0.025,
         0.1,
         {{1, 1, 2}, {2, 0.55, 1.5}, {3, 0.3, 1}, {4, 0.14, 0.6}, {5, 0.05, 0.4}},
         {1, 0, 1},
         0.003},
        {"marimba", 0.002, 0.25, {{1, 1, 0.28}, {4, 0.25, 0.05}, {10, 0.04, 0.015}}},
        {"pad", 0.3, 0.4, {{0.998, 0.6, 6}, {1.002, 0.4, 6}, {2.001, 0.15, 4}}},
        {"shaker", 0.008, 0.03, {}, {1, 1, 0.035}},
        {"wind", 0.25, 0.4, {}, {1, 1, 10}},
    };
    const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
    return found == std::end(kInstruments) ? nullptr : found;
}

} // namespace content
