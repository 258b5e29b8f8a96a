#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace content {

// Seeded chance that falls the same way with every standard library, which the standard distributions do not.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_Engine(seed) {}

    int below(std::size_t limit) { return static_cast<int>(m_Engine() % limit); }
    float between(float low, float high) { return low + (high - low) * static_cast<float>(below(kSteps)) / kSteps; }
    bool chance(float probability) { return between(0, 1) < probability; }
    float sign() { return chance(0.5f) ? 1.f : -1.f; }

    const auto& pick(const auto& items) { return items[below(std::size(items))]; }

    void shuffle(auto& items)
    {
        for (std::size_t left = std::size(items); left > 1; --left)
            std::swap(items[left - 1], items[below(left)]);
    }

private:
    static constexpr int kSteps = 1 << 16;

    std::mt19937 m_Engine;
};

} // namespace content
