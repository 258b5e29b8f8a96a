#pragma once

#include "desktop/server/Answer.h"
#include "desktop/server/Command.h"
#include "desktop/server/PlayerRecord.h"

#include <ctime>
#include <string>

namespace desktop {

// One command being carried out: what it asks, whom it changes and what it answers.
struct Visit {
    const Command& command;
    PlayerRecord& player;
    std::time_t now;
    Answer answer;

    // By the local calendar, as the client's dates are.
    std::string today() const
    {
        std::tm date{};
        localtime_r(&now, &date);
        char text[sizeof "2024-05-31"];
        return {text, std::strftime(text, sizeof text, "%Y-%m-%d", &date)};
    }
};

} // namespace desktop
