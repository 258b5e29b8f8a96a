#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace content {

// Visits the pixels of a grid `width` wide and `height` high, given as indices row by row, from those in the queue on:
// of each, the neighbours on its four sides that `take(from, next)` accepts. `take` marks what it accepts, so that
// each is visited once. Gives all that it visited, the queue first.
std::vector<int> flood(int width, int height, std::vector<int> queue, const auto& take)
{
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const int x = queue[next] % width;
        const int y = queue[next] / width;
        for (const auto& [dx, dy] : {std::pair(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < width && ny < height && take(queue[next], ny * width + nx))
                queue.push_back(ny * width + nx);
        }
    }
    return queue;
}

} // namespace content
