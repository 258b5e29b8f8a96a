/*
 * Starts a server in a temporary folder and talks to it over plain sockets. A command goes from
 * send, which remembers it, to resend, which writes it as JSON, to post, which encodes it into a
 * form, and to exchange, which uses a new connection per request; the body comes back decoded. A
 * restart replaces the server and connects again, because commands carry the session key that
 * connect stores.
 */
#include "ServerFixture.h"

#include "desktop/Cipher.h"

#include <arpa/inet.h>
#include <rapidjson/pointer.h>
#include <rapidjson/writer.h>
#include <unistd.h>

#include <filesystem>

namespace {

int numberAfter(const std::string& text, std::string_view label)
{
    // The first match counts. A missing label gives 0, so an empty reply has status 0.
    const size_t at = text.find(label);
    return at == std::string::npos ? 0 : desktop::toNumber(std::string_view(text).substr(at + label.size()));
}

} // namespace

std::string ServerFixture::Json::operator[](const char* pointer) const
{
    rapidjson::Document document;
    // A string keeps its quotes in the result, so "0" and 0 differ. Text that does not parse has
    // no value to find and gives "" too.
    const rapidjson::Value* value = rapidjson::Pointer(pointer).Get(document.Parse(text.c_str()));
    rapidjson::StringBuffer found;
    rapidjson::Writer<rapidjson::StringBuffer> writer(found);
    if (value)
        value->Accept(writer);
    return found.GetString();
}

ServerFixture::ServerFixture() : folder(testing::TempDir() + "velmora-server-XXXXXX")
{
    // The server's dates must not depend on the time zone of the machine.
    setenv("TZ", "UTC", 1);
    folder = mkdtemp(folder.data());
    // The server asks this function for the time, so a test moves the clock by changing now.
    options = {folder, kKey, folder + "/tool", folder + "/packs", [this] { return now.load(); }};
    restart();
}

ServerFixture::~ServerFixture()
{
    // The server has to be gone before its folder is removed.
    server.reset();
    std::filesystem::remove_all(folder);
}

void ServerFixture::restart()
{
    // The old server is destroyed before the new one is built, so two never share the folder.
    server.emplace(options);
    connect();
}

ServerFixture::Json ServerFixture::connect(bool guest)
{
    Json answer = send("mobile/connect", {{"isguest", guest ? "1" : "0"}});
    sessionKey = answer["/sessionkey"];
    std::erase(sessionKey, '"');
    return answer;
}

ServerFixture::Json ServerFixture::send(const std::string& command, const Members& members)
{
    m_LastSent = members;
    m_LastSent.emplace(m_LastSent.begin(), "cmd", command);
    return resend();
}

ServerFixture::Json ServerFixture::resend()
{
    // The list grows with each resend. If the session key has changed since, the old key stands
    // first and the new one last.
    m_LastSent.emplace_back("sessionkey", sessionKey);
    std::string json;
    // Values are not escaped, so they must not contain quotes or backslashes.
    for (const auto& [key, value] : m_LastSent)
        json.append(json.empty() ? "{\"" : ",\"").append(key).append("\":\"").append(value).append("\"");
    lastResponse = post(json + "}");
    return {desktop::decode(kKey, lastResponse.body)};
}

ServerFixture::Json ServerFixture::startStage(int stage, const std::string& boosters, int unlimited)
{
    return send("stage/postStageStart", {{"stage", std::to_string(stage)},
                                         {"itemuse", boosters},
                                         {"unlimited_type", std::to_string(unlimited)},
                                         {"gametype", "1"}});
}

ServerFixture::Json ServerFixture::completeStage(int stage, int stars, int score, bool landmark)
{
    return send("stage/postStageCompleted", {{"stage", std::to_string(stage)},
                                             {"bestscore", std::to_string(score)},
                                             {"star", std::to_string(stars)},
                                             {"gametype", landmark ? "2" : "1"}});
}

int ServerFixture::openSocket() const
{
    const sockaddr_in address{AF_INET, htons(numberAfter(server->endpoint(), "127.0.0.1:")), {htonl(INADDR_LOOPBACK)}};
    const int opened = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (::connect(opened, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return opened;
    close(opened);
    return -1;
}

ServerFixture::Response ServerFixture::exchange(const std::string& request) const
{
    const int connection = openSocket();
    if (connection < 0)
        return {};
    ::send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    // Marks the end of the request, so a server that expects more bytes need not wait for them.
    shutdown(connection, SHUT_WR);

    std::string received;
    char bytes[4096];
    for (ssize_t count = 0; (count = read(connection, bytes, sizeof bytes)) > 0;)
        received.append(bytes, count);
    close(connection);

    const size_t headEnd = received.find("\r\n\r\n");
    // The announced length is kept apart from the body, so that a body cut short can be noticed.
    return {true, numberAfter(received, "HTTP/1.1 "), static_cast<size_t>(numberAfter(received, "Content-Length: ")),
            headEnd == std::string::npos ? received : received.substr(headEnd + 4)};
}

ServerFixture::Response ServerFixture::get(const std::string& path) const
{
    return exchange("GET /" + path + " HTTP/1.1\r\n\r\n");
}

ServerFixture::Response ServerFixture::post(const std::string& json) const
{
    std::string form = "params=";
    // A bare + in a form means a blank, so it has to be escaped along with / and =. The length
    // below is taken after that.
    for (const char digit : desktop::encode(kKey, json))
        form += digit == '+' ? "%2b" : digit == '/' ? "%2f" : digit == '=' ? "%3d" : std::string(1, digit);
    return exchange("POST /api/interface.php HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                    "Content-Length: " +
                    std::to_string(form.size()) + "\r\n\r\n" + form);
}
