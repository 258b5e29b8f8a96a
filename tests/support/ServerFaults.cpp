/*
 * Lists failing answers, each with a name, the kind the client should take it for, and a function
 * that builds the fault when it is called. HTTP errors count as unreachable, like a dropped
 * connection, while an answer with an unusable body is a failure.
 */
#include "support/ServerFaults.h"

#include "engine/net/Http.h"

#include <string>

namespace serverfaults {

using desktop::Fault;

// The size is repeated in the header. An entry too many does not compile, but one too few leaves a
// last row with a null name and an empty function.
const ServerFault kFaults[15] = {
    {"Refused", Kind::Refused, Fault::refusing},
    {"Dropped", Kind::Unreachable, Fault::dropped},
    {"Http404", Kind::Unreachable, [] { return Fault::httpStatus(404); }},
    {"Http503", Kind::Unreachable, [] { return Fault::httpStatus(503); }},
    {"EmptyBody", Kind::Failure, Fault::emptyBody},
    {"Garbage", Kind::Failure, [] { return Fault::rawBody("<html>\xff\xfe"); }},
    {"NoObject", Kind::Failure, [] { return Fault::json("[0]"); }},
    {"StatusAsText", Kind::Failure, [] { return Fault::json(R"({"packet_status":"0"})"); }},
    {"StatusAsReal", Kind::Failure, [] { return Fault::json(R"({"packet_status":0.0})"); }},
    {"DeepNesting", Kind::Failure,
     [] {
         // The brackets balance and the status is a plain 0, so the depth of 100,000 is all that
         // is wrong with this answer.
         return Fault::json(R"({"packet_status":0,"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}");
     }},
    {"Status400", Kind::Failure, [] { return Fault::packetStatus(400); }},
    {"Status500", Kind::Failure, [] { return Fault::packetStatus(500); }},
    {"Status100", Kind::SessionLost, [] { return Fault::packetStatus(100); }},
    // The server has carried these out: a 200 whose body did not arrive whole is sent again, never taken as offline.
    {"CutShort", Kind::Failure, Fault::cutShort},
    {"PastTheBound", Kind::Failure, [] { return Fault::longerThan(engine::kLongestHttpBody); }},
};

} // namespace serverfaults
