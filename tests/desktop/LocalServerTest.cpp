/*
 * Tests how the local server behaves as a server: bad requests, scripted faults, held answers,
 * refused connections, the making of packs and a quick stop. A test scripts a fault, sends
 * requests through the fixture and then looks at the raw response and at what the server recorded.
 * Requests that have to overlap run on threads of their own through getLater, and waitFor lines
 * them up before the next step.
 */
#include "ServerFixture.h"
#include "desktop/Cipher.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>

using desktop::Fault;
using desktop::LocalServer;
using testing::ElementsAre;

namespace {

class ServerLink : public ServerFixture {
protected:
    // In the content tool's place: a script whose $2 is the episode and $3 the file to write.
    void writeTool(const std::string& body)
    {
        // Changing to the test's folder lets a script use bare file names. A later call replaces
        // the script.
        std::ofstream(options.packTool) << "#!/bin/sh\ncd " << folder << "\n" << body << "\n";
        std::filesystem::permissions(options.packTool, std::filesystem::perms::owner_all);
    }

    std::future<Response> getLater(const std::string& path)
    {
        // The path is captured by copy, because the caller's temporary string is gone while the
        // thread still runs.
        return std::async(std::launch::async, [=, this] { return get(path); });
    }

    static void waitFor(const std::function<bool()>& condition)
    {
        // There is no time limit, so a condition that stays false hangs the test.
        while (!condition())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(folder + "/" + name); }
};

TEST_F(ServerLink, BadRequestsAreTurnedAwayAndItServesOn)
{
    // The last text opens 200,000 nested arrays, which could exhaust the stack of a parser that
    // recurses.
    for (const std::string& json : {std::string(), std::string("[]"), std::string(R"({"cmd":7})"),
                                    std::string(R"({"cmd":"login")"), std::string(200'000, '[')})
        EXPECT_EQ(desktop::decode(kKey, post(json).body), R"({"packet_status":400})");
    EXPECT_EQ(send("noSuchCommand")["/packet_status"], "400");

    // The answers to these are not looked at; the server just has to outlive them.
    for (const char* request :
         {"", "\x01\xff\r\n\r\n", "POST /api/interface.php HTTP/1.1\r\nContent-Length: 99\r\n\r\nparams=%",
          "POST /api/interface.php HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=x\r\n\r\n--x\r\n",
          "GET /mobile/0008/version.txt HTTP/1.1\r\nRange: bytes=90-99,200-\r\n\r\n"})
        exchange(request);
    for (const char* path : {"mobile/0008/001.zip", "mobile/0008/028.zip", "mobile/../server.json", ""})
        EXPECT_EQ(get(path).status, 404) << path;
    EXPECT_EQ(send("getUserInfo")["/coin"], "200");
}

TEST_F(ServerLink, AFaultSpoilsTheAnswerAndSaysWhetherTheCommandIsCarriedOut)
{
    const struct {
        Fault fault;
        int status;
        bool applied;
        const char* json;
    } cases[] = {
        {Fault::httpStatus(503), 503, false, ""},
        {Fault::packetStatus(100), 200, false, R"({"packet_status":100})"},
        {Fault::json("[1]").afterApplying(), 200, true, "[1]"},
        {Fault::rawBody("<html>"), 200, false, ""},
        {Fault::emptyBody(), 200, false, ""},
        {Fault::dropped(), 0, false, ""},
        {Fault::dropped().afterApplying(), 0, true, ""},
        {Fault::damaged(), 200, true, ""},
        {Fault::rewritten([](const std::string& json) { return json.substr(0, 9); }), 200, true, R"({"episode)"},
    };
    int stage = 0;
    for (const auto& [fault, status, applied, json] : cases) {
        server->script(fault);
        EXPECT_EQ(completeStage(++stage, 1, 2500).text, json) << stage;
        EXPECT_EQ(lastResponse.status, status) << stage;
        // With one star per stage, starsOf is 1 if the command was carried out and 0 if not, which
        // compares with the bool. A fresh stage for each row keeps an earlier result from
        // counting.
        EXPECT_EQ(server->starsOf(stage), applied) << stage;
    }
}

TEST_F(ServerLink, AScriptWaitsForItsCommandAndRequestsAreKeptAsSent)
{
    // Drops what the fixture sent while connecting, so that the four requests below are the whole
    // record.
    server->forgetRequests();
    // Both faults wait for this command, and the getUserInfo that comes first uses up neither.
    server->script(Fault::packetStatus(500), "postItemUnlock", 2);
    EXPECT_EQ(send("getUserInfo")["/packet_status"], "0");
    EXPECT_EQ(send("postItemUnlock")["/packet_status"], "500");
    EXPECT_EQ(resend()["/packet_status"], "500");
    EXPECT_EQ(resend()["/packet_status"], "0");

    EXPECT_EQ(server->requests().size(), 4u);
    // Index 1 is the first resend, which repeats the command and adds another session key.
    EXPECT_THAT(server->requests("postItemUnlock").at(1).keys(), ElementsAre("cmd", "sessionkey", "sessionkey"));
}

TEST_F(ServerLink, AHeldAnswerWaitsForItsReleaseAndHoldsUpNoOther)
{
    server->script(Fault::held(), LocalServer::kVersionFile);
    auto held = getLater("mobile/0008/version.txt");
    // Without this wait the request might not have arrived yet, and the checks that follow would
    // prove nothing.
    waitFor([&] { return server->heldCount() == 1; });
    EXPECT_EQ(send("getUserInfo")["/coin"], "200");
    EXPECT_EQ(held.wait_for(std::chrono::seconds(0)), std::future_status::timeout);

    server->release();
    EXPECT_EQ(held.get().body, "0008\n");
}

TEST_F(ServerLink, ItRefusesConnectionsAndComesBackOnTheSamePort)
{
    const std::string endpoint = server->endpoint();
    server->script(Fault::refusing(), "getUserInfo");
    EXPECT_EQ(send("getUserInfo")["/coin"], "");
    EXPECT_FALSE(server->isListening());
    EXPECT_FALSE(get("").connected);
    server->refuseConnections(false);
    server->refuseConnections();
    EXPECT_FALSE(get("").connected);
    server->refuseConnections(false);
    EXPECT_EQ(server->endpoint(), endpoint);
    EXPECT_EQ(send("getUserInfo")["/coin"], "200");
}

TEST_F(ServerLink, APackIsMadeOnceWhileOtherRequestsAreServed)
{
    // The tool adds one newline to runs and then waits for the file go, so the pack is still being
    // made while getUserInfo is answered.
    writeTool("echo >>runs; while [ ! -e go ]; do sleep 0.01; done; printf '%s of %s' $1 $2 >$3");
    auto first = getLater("mobile/0008/002.zip");
    auto second = getLater("mobile/0012/002.zip");
    waitFor([&] { return exists("runs"); });
    EXPECT_EQ(send("getUserInfo")["/coin"], "200");

    std::ofstream(folder + "/go").close();
    EXPECT_EQ(first.get().body, "pack of 2");
    EXPECT_EQ(second.get().announced, 9u);

    restart();
    server->script(Fault::cutShort(), LocalServer::kPack);
    const Response cut = get("mobile/0008/002.zip");
    EXPECT_EQ(cut.body, "pack ");
    EXPECT_EQ(cut.announced, 9u);
    // One byte means one run: both versions shared it, and after the restart the finished pack was
    // taken from the folder.
    EXPECT_EQ(std::filesystem::file_size(folder + "/runs"), 1u);
}

TEST_F(ServerLink, AToolThatIsMissingOrFailsLeavesNoPack)
{
    EXPECT_EQ(get("mobile/0008/027.zip").status, 500);
    // If the half file were kept, the last request would get it instead of running the tool again.
    writeTool("echo half >$3; exit 1");
    EXPECT_EQ(get("mobile/0008/027.zip").status, 500);
    writeTool("echo whole >$3");
    EXPECT_EQ(get("mobile/0008/027.zip").body, "whole\n");
}

TEST_F(ServerLink, AStopWaitsForNoToolNoDelayAndNoSilentClient)
{
    // The exec puts sleep in the shell's place, so ending the tool's process ends the sleep
    // itself.
    writeTool("echo >started; exec sleep 3600");
    server->script(Fault::delayed(std::chrono::hours(1)), LocalServer::kVersionFile);
    const int silent = openSocket();
    auto pack = getLater("mobile/0008/002.zip");
    auto version = getLater("mobile/0008/version.txt");
    // The stop has to meet a running tool and a delayed answer, so both must be under way first.
    waitFor([&] { return exists("started") && !server->requests(LocalServer::kVersionFile).empty(); });

    server.reset();
    EXPECT_NE(pack.get().status, 200);
    EXPECT_FALSE(exists("packs/episode-2.zip"));
    close(silent);
}

} // namespace
