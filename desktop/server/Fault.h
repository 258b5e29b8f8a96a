#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace desktop {

// How much of an answer is sent before the connection closes.
enum class Delivery { Whole, Half, Nothing };

// One way for the local server to misbehave, for LocalServer::script.
struct Fault {
    using Rewrite = std::function<std::string(std::string)>;

    // These stand in for the answer, and the command is not carried out unless afterApplying() says so.
    static Fault httpStatus(int status);
    static Fault packetStatus(int status);
    static Fault json(std::string text); // any text, encoded as an answer is
    static Fault rawBody(std::string bytes);
    static Fault emptyBody();
    static Fault dropped(); // the connection closes without a byte
    // As dropped, and from then on no connection is taken, until LocalServer::refuseConnections(false).
    static Fault refusing();

    // These carry the command out and then spoil or hold up its real answer.
    static Fault rewritten(Rewrite rewrite);    // gets the plain JSON or the pack's bytes, on a server thread
    static Fault cutShort();                    // half of the announced body arrives
    static Fault longerThan(std::size_t bytes); // the answer with filler behind it, one byte more than that in all
    static Fault damaged();                     // the right length, with wrong bytes in the middle
    static Fault delayed(std::chrono::milliseconds realTime);
    static Fault held(); // until LocalServer::release

    Fault afterApplying() const;

    bool applies = true;
    int status = 200;
    Rewrite beforeEncoding;
    Rewrite afterEncoding;
    Delivery delivery = Delivery::Whole;
    std::chrono::milliseconds delay{0};
    bool holds = false;
    bool refuses = false;
};

} // namespace desktop
