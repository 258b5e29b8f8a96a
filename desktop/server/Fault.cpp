/*
 * Builds descriptions of server faults by changing a few fields of a default Fault. Those that
 * replace the answer switch off carrying out the command, while those that spoil a real answer
 * leave it on.
 */
#include "desktop/server/Fault.h"

#include <algorithm>

namespace desktop {
namespace {

// The pointer to a member picks the step, so one helper serves both the text before encoding and
// the bytes after it. The stored function ignores the real answer and returns a copy, so it can
// run repeatedly.
Fault replacing(Fault::Rewrite Fault::*step, std::string text)
{
    Fault fault{.applies = false};
    fault.*step = [text = std::move(text)](const std::string&) { return text; };
    return fault;
}

} // namespace

Fault Fault::httpStatus(int status)
{
    Fault fault = emptyBody();
    fault.status = status;
    return fault;
}

Fault Fault::packetStatus(int status)
{
    return json(R"({"packet_status":)" + std::to_string(status) + "}");
}

Fault Fault::json(std::string text)
{
    return replacing(&Fault::beforeEncoding, std::move(text));
}

Fault Fault::rawBody(std::string bytes)
{
    return replacing(&Fault::afterEncoding, std::move(bytes));
}

Fault Fault::emptyBody()
{
    return rawBody("");
}

Fault Fault::dropped()
{
    return {.applies = false, .delivery = Delivery::Nothing};
}

Fault Fault::refusing()
{
    Fault fault = dropped();
    fault.refuses = true;
    return fault;
}

Fault Fault::rewritten(Rewrite rewrite)
{
    return {.beforeEncoding = std::move(rewrite)};
}

Fault Fault::cutShort()
{
    return {.delivery = Delivery::Half};
}

Fault Fault::longerThan(std::size_t bytes)
{
    return {.afterEncoding = [bytes](std::string answer) {
        // The maximum keeps a long answer from being cut: with a limit of 100, 40 bytes grow to
        // 101 and 300 stay 300.
        answer.resize(std::max(answer.size(), bytes + 1), ' ');
        return answer;
    }};
}

Fault Fault::damaged()
{
    return {.afterEncoding = [](std::string bytes) {
        constexpr size_t kMostBytes = 4096;
        // Half plus a quarter stays inside the buffer: of 1000 bytes, 250 are overwritten from
        // offset 500. Fewer than four bytes stay unchanged.
        std::fill_n(bytes.begin() + bytes.size() / 2, std::min(bytes.size() / 4, kMostBytes), '?');
        return bytes;
    }};
}

Fault Fault::delayed(std::chrono::milliseconds realTime)
{
    return {.delay = realTime};
}

Fault Fault::held()
{
    return {.holds = true};
}

Fault Fault::afterApplying() const
{
    Fault fault = *this;
    fault.applies = true;
    return fault;
}

} // namespace desktop
