#pragma once

#include "desktop/server/Fault.h"

#include <functional>

// Every way in which the server's answer to a command can fail, and what the client takes it for.
namespace serverfaults {

enum class Kind { Refused, Unreachable, Failure, SessionLost };

struct ServerFault {
    const char* name;
    Kind kind;
    std::function<desktop::Fault()> make;
};

extern const ServerFault kFaults[15];

} // namespace serverfaults
