#pragma once

#include "desktop/server/LocalServer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <optional>

// A local server in a fresh folder and a bare socket client, so that its tests owe nothing to the game's requests.
class ServerFixture : public testing::Test {
protected:
    using Members = decltype(desktop::Command::members);
    using Record = desktop::PlayerRecord;

    struct Response {
        bool connected = false;
        int status = 0;
        size_t announced = 0;
        std::string body;
    };

    struct Json {
        std::string text;
        // The JSON text of the value at a pointer such as "/items/I1", or "" when there is none.
        std::string operator[](const char* pointer) const;
    };

    static constexpr const char* kKey = "TESTKEYS";
    static constexpr int kDay = 24 * 60 * 60;

    ServerFixture();
    ~ServerFixture() override;

    // Starts a new server on the same folder and connects to it.
    void restart();
    Json connect(bool guest = true);

    // As the game's client does, `resend` appends a second envelope to the last command sent.
    Json send(const std::string& command, const Members& members = {});
    Json resend();

    Json startStage(int stage, const std::string& boosters = "000", int unlimited = 0);
    Json completeStage(int stage, int stars, int score, bool landmark = false);

    int openSocket() const;
    Response exchange(const std::string& request) const;
    Response get(const std::string& path) const;
    Response post(const std::string& json) const;

    std::string folder;
    desktop::LocalServer::Options options;
    std::atomic<std::time_t> now = 1'717'156'800; // noon of 2024-05-31, UTC
    std::optional<desktop::LocalServer> server;
    std::string sessionKey;
    Response lastResponse;

private:
    Members m_LastSent;
};
