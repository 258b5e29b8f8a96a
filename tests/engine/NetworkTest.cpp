/*
 * Runs the HTTP client and the pack downloader against a web server inside the test process, bound
 * to loopback. Addresses are registered first, then serve() starts the listening thread. Answers
 * come back as posted tasks, which arrive only when the test's own thread runs them, so the
 * helpers that wait also run these tasks. The pack tests put zip files into a served folder,
 * download them and compare the result with what lies on disk.
 */
#include "engine/core/MainThread.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/net/PackDownloader.h"
#include "support/Sandbox.h"

#include <httplib.h>
#include <zip.h>

#include <filesystem>
#include <future>

using namespace engine;
using httplib::DataSink;
using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// A web server on loopback, with addresses that misbehave.
class Network : public Sandbox {
protected:
    // Binding already fixes the port, so the base address is known before the server listens. This
    // needs the server to be declared, and so constructed, before the address.
    Network() : base("http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")))
    {
        server.Get("/hello", [](const Request&, Response& response) { response.body = "hello"; });
        server.Get("/stalled", [this](const Request&, Response&) {
            // Tells the test that the request has arrived; the handler then holds its server
            // thread until teardown.
            m_Stalling = true;
            m_Released.wait();
        });
        server.Get("/cut", [](const Request&, Response& response) {
            // Promises 1000 bytes, sends two and gives up, so the client sees a good status but
            // never a whole body.
            response.set_content_provider(1000, "application/zip", [](size_t, size_t, DataSink& sink) {
                sink.write("PK", 2);
                return false;
            });
        });
        server.Get("/endless", [](const Request&, Response& response) {
            // Announces 1 TiB, so a client can refuse it by the length alone.
            response.set_content_provider(1ull << 40, "application/zip", [](size_t, size_t, DataSink& sink) {
                return sink.write(std::string(1 << 16, 'x').data(), 1 << 16);
            });
        });
        server.Get("/unannounced", [](const Request&, Response& response) {
            // Chunked answers carry no length, so only counting the bytes that arrive can bound
            // this one.
            response.set_chunked_content_provider("application/zip", [](size_t, DataSink& sink) {
                return sink.write(std::string(1 << 16, 'x').data(), 1 << 16);
            });
        });
        server.Get("/trickle", [this](const Request&, Response& response) {
            // Begins the body and then falls silent, so a time limit must also work after the
            // status has come.
            response.set_content_provider(1000, "application/zip", [this](size_t, size_t, DataSink& sink) {
                sink.write("PK", 2);
                m_Released.wait();
                return false;
            });
        });
        server.set_tcp_nodelay(true);
    }

    // Comes once a test has added its own addresses.
    void serve()
    {
        // Listening blocks until the server is stopped, hence its own thread.
        m_Thread = std::jthread([this] { server.listen_after_bind(); });
        runUntil([this] { return server.is_running(); });
    }

    void TearDown() override
    {
        // The order matters. Transfers are cancelled first, then the promise frees handlers that
        // still wait, because the listening thread cannot finish while one is blocked. Assigning
        // an empty thread joins the old one.
        cancelTransfers();
        m_Release.set_value();
        server.stop();
        m_Thread = {};
    }

    static void runUntil(const std::function<bool()>& condition)
    {
        // Tasks run between the checks, on the caller's thread, so a callback can be what makes
        // the condition true.
        for (; !condition(); runPostedTasks())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    static void settle()
    {
        // Work in the background ends first, and only then are the tasks it posted run; without
        // the second step its last callbacks would be missed.
        ASSERT_TRUE(waitForPendingWork(120));
        runPostedTasks();
    }

    void waitUntilStalled()
    {
        runUntil([this] { return m_Stalling.load(); });
    }

    httplib::Server server;
    const std::string base;

private:
    // Set on a server thread and read on the test's thread.
    std::atomic<bool> m_Stalling = false;
    std::promise<void> m_Release;
    // Shared, so that one promise frees every waiting handler. It is taken from the promise and
    // must be declared after it.
    std::shared_future<void> m_Released = m_Release.get_future();
    std::jthread m_Thread;
};

class Http : public Network {
protected:
    static HttpResponse answerTo(const HttpRequest& request)
    {
        std::optional<HttpResponse> answer;
        // The callback writes to locals of this function, which holds because the function returns
        // only once the answer is there. It must also run on the thread that sent the request.
        sendHttp(request, [&, mainThread = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            answer = response;
        });
        runUntil([&] { return answer.has_value(); });
        return *answer;
    }
};

TEST_F(Http, FormsArePostedOverOneConnectionAndPastAnyProxy)
{
    // Nothing is expected to listen on port 1, so a request sent through this proxy would fail.
    // The no_proxy variables are cleared because they could exempt loopback and hide that.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    server.Post("/form", [](const Request& request, Response& response) {
        // The client's port stands for its connection: two equal bodies mean that both posts came
        // over the same one.
        response.body = request.get_param_value("data") + " from " + std::to_string(request.remote_port);
    });
    serve();

    const HttpRequest request{HttpRequest::Method::Post, base + "/form", "data=a%2Bb"};
    const HttpResponse first = answerTo(request);
    EXPECT_TRUE(first.succeeded);
    EXPECT_EQ(first.code, 200);
    EXPECT_THAT(first.body, testing::StartsWith("a+b from "));
    EXPECT_EQ(answerTo(request).body, first.body);
}

TEST_F(Http, APostWhoseAnswerIsLostIsNotSentAgain)
{
    std::atomic<int> payments = 0;
    server.Post("/pay", [&](const Request& request, Response&) {
        ++payments;
        // The server shares this process, so its end of the connection is among these descriptors.
        // The one whose peer has the client's port is shut down, and the client loses the answer
        // after the payment was counted.
        for (int socket = 0; socket < 1024; ++socket) {
            sockaddr_in peer{};
            socklen_t size = sizeof peer;
            if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) == 0 &&
                ntohs(peer.sin_port) == request.remote_port)
                shutdown(socket, SHUT_RDWR);
        }
    });
    serve();

    // Leaves an open connection for the post to reuse, the case in which an HTTP client is most
    // tempted to send again.
    answerTo({.url = base + "/hello"});
    EXPECT_EQ(answerTo({HttpRequest::Method::Post, base + "/pay", "coins=5"}).code, 0);
    EXPECT_EQ(payments, 1);
}

TEST_F(Http, RedirectsAreFollowedAndAnythingLessThanAWholeAnswerIsNoSuccess)
{
    const std::string secret = "file://" + writeFile("secret", "secret");
    // Redirects to whatever the query names, so one address serves both the permitted and the
    // refused targets.
    server.Get("/to", [](const Request& request, Response& response) {
        response.set_redirect(request.get_param_value("url"));
    });
    serve();

    EXPECT_EQ(answerTo({.url = base + "/to?url=/hello"}).body, "hello");
    EXPECT_EQ(answerTo({.url = base + "/absent"}).code, 404);
    // The status stands when it arrived; only a whole body within the bound makes a success.
    const std::pair<std::string, int> faults[] = {
        {base + "/cut", 200},
        {base + "/endless", 200},
        {base + "/unannounced", 200},
        {base + "/trickle", 200},
        {base + "/to?url=" + secret, 302},
        {base + "/absent", 404},
        {base + "/stalled", 0},
        {secret, 0},
        {"http://127.0.0.1:1/", 0},
        {"", 0},
    };
    for (const auto& [url, code] : faults) {
        // The limit of one second is what ends the stalled and trickling answers, whose handlers
        // would otherwise wait until teardown.
        const HttpResponse response = answerTo({.url = url, .readTimeoutSeconds = 1});
        EXPECT_EQ(response.code, code) << url;
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(Http, ACertificateThatNobodyVouchesForIsRefused)
{
    const std::string key = files::writableDirectory() + "key.pem";
    // The certificate is self-signed but names the right host, so only the lack of a known issuer
    // can get it refused.
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 "
        "-keyout '" +
        key + "' -out '" + key + ".crt' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer impostor((key + ".crt").c_str(), key.c_str());
    const int port = impostor.bind_to_any_port("127.0.0.1");
    const std::jthread thread([&] { impostor.listen_after_bind(); });
    runUntil([&] { return impostor.is_running(); });

    EXPECT_EQ(answerTo({.url = "https://127.0.0.1:" + std::to_string(port)}).code, 0);
    EXPECT_THAT(log(), HasSubstr("certificate"));
    // The thread is joined when the test ends, and that returns only after listening has stopped.
    impostor.stop();
}

TEST_F(Http, AStalledTransferHoldsUpNoOtherAndEndsUnansweredWhenCancelled)
{
    serve();
    // Counts the owners of the callback: a use count of 1 at the end shows that the cancelled
    // callback was destroyed, not merely left uncalled.
    const auto captured = std::make_shared<int>();
    sendHttp({.url = base + "/stalled"}, [captured](const HttpResponse&) { ADD_FAILURE(); });
    waitUntilStalled();
    EXPECT_EQ(answerTo({.url = base + "/hello"}).body, "hello");
    EXPECT_FALSE(waitForPendingWork(0));

    cancelTransfers();
    settle();
    EXPECT_EQ(captured.use_count(), 1);
}

struct Entry {
    std::string name;
    std::string bytes = "some content";
    mode_t type = S_IFREG;
};

class Packs : public Network {
protected:
    Packs()
    {
        // The folder must exist before it is mounted, and mounting comes before serving.
        files::createDirectory(web);
        server.set_mount_point("/", web);
        writeFile("web/version.txt", "any text\n");
        serve();
    }

    static std::string zipOf(const std::vector<Entry>& entries)
    {
        const std::string path = files::writableDirectory() + "draft.zip";
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes, type] : entries) {
            // The source does not copy the bytes; libzip reads them in zip_close, so the entries
            // must live until then.
            const auto index =
                zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
            // Zip keeps the Unix mode in the upper 16 bits of the attributes, which is how an
            // entry is marked as a folder or a link.
            zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, (type | 0644) << 16);
            // Short contents are stored as they are, so a test can find and alter them in the
            // finished zip; longer ones cover the compressed path.
            zip_set_file_compression(zip, index, bytes.size() > 1000 ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 1);
        }
        zip_close(zip);
        return files::read(path).value();
    }

    PackDownloader* downloaderOf(const std::string& pack, const std::string& version = "/version.txt")
    {
        // Both ways to end go into one list, an error as itself and a success as an empty value,
        // so a test can also see a download that ends twice.
        return PackDownloader::create(base + pack, base + version, target,
                                      {[this](PackError error) { ends.emplace_back(error); },
                                       [this](int percent) { percents.push_back(percent); },
                                       [this] { ends.emplace_back(); }});
    }

    // Nothing for a success.
    std::optional<PackError> outcomeOf(PackDownloader* downloader)
    {
        ends.clear();
        downloader->start();
        // Drops the reference left over from creation, so a started download has to keep itself
        // alive.
        drainAutoreleased();
        settle();
        EXPECT_EQ(ends.size(), 1u);
        return ends.at(0);
    }

    // Everything in and beside the target.
    static std::set<std::string> onDisk()
    {
        std::set<std::string> names;
        // Lists the parent of the target, so leftovers beside it show up too. The set puts the
        // names in a fixed order.
        const std::string folder = files::writableDirectory() + "episode/";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            names.insert(entry.path().string().substr(folder.size()));
        return names;
    }

    const std::string web = files::writableDirectory() + "web";
    const std::string target = files::writableDirectory() + "episode/0007/";
    std::vector<std::optional<PackError>> ends;
    std::vector<int> percents;
};

TEST_F(Packs, APackTakesThePlaceOfTheOldOneAndOfWhatAKilledRunLeft)
{
    writeFile("episode/0007/old.png", "old");
    writeFile("episode/0007.tmp/new/half.png", "half");
    // One folder has its own entry, 0021 is only implied by a path, and the file named empty has
    // no bytes.
    writeFile("web/2.zip",
              zipOf({{"002/", "", S_IFDIR}, {"002/0021/a.jpg", std::string(100'000, 'a')}, {"empty", ""}}));

    EXPECT_EQ(outcomeOf(downloaderOf("/2.zip")), std::nullopt);
    EXPECT_THAT(onDisk(), ElementsAre("0007", "0007/002", "0007/002/0021", "0007/002/0021/a.jpg", "0007/empty"));
    EXPECT_EQ(files::read(target + "002/0021/a.jpg"), std::string(100'000, 'a'));
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), 100);
}

TEST_F(Packs, AVersionIsFetchedAgainOnlyOnceItIsForgotten)
{
    writeFile("web/2.zip", zipOf({{"a"}}));
    EXPECT_EQ(outcomeOf(downloaderOf("/2.zip")), std::nullopt);
    EXPECT_EQ(outcomeOf(downloaderOf("/2.zip")), PackError::NoNewVersion);

    // The version text on the server has not changed, so only forgetting the stored one lets the
    // same pack through.
    PackDownloader* again = downloaderOf("/2.zip");
    again->forgetVersion();
    EXPECT_EQ(outcomeOf(again), std::nullopt);
}

TEST_F(Packs, ABadPackFailsAndLeavesTheOldOne)
{
    const std::string sound = zipOf({{"a"}, {"b", std::string(5000, 'b')}});
    // In a zip's central directory, a record begins with PK\1\2 and holds the unpacked size 24
    // bytes in. The last record belongs to "b", whose real 5000 bytes then contradict the claimed
    // size.
    const auto claiming = [&](std::uint32_t size) {
        std::string zip = sound;
        return zip.replace(zip.rfind("PK\1\2") + 24, sizeof size, reinterpret_cast<const char*>(&size), sizeof size);
    };
    // Most of the bad entries follow a good "a", so the failure comes when part of the pack may
    // already be unpacked.
    const std::pair<const char*, std::string> packs[] = {
        {"no zip", "<html>"},
        {"half a zip", sound.substr(0, sound.size() / 2)},
        {"wrong checksum", std::string(sound).replace(sound.find("some content"), 4, "evil")},
        {"huge entry", claiming(2'000'000'000)},
        {"entry longer than it claims", claiming(10)},
        {"climbing name", zipOf({{"a"}, {"x/../../../evil"}})},
        {"absolute name", zipOf({{"a"}, {target + "evil"}})},
        {"link", zipOf({{"a"}, {"link", "/etc/passwd", S_IFLNK}})},
        {"climbing sheet",
         zipOf({{"spot.plist", "<plist><dict><key>frames</key><dict/><key>metadata</key><dict><key>"
                               "textureFileName</key><string>../a.png</string></dict></dict></plist>"}})},
    };

    writeFile("episode/0007/old.png", "old");
    for (const auto& [fault, bytes] : packs) {
        writeFile("web/2.zip", bytes);
        EXPECT_EQ(outcomeOf(downloaderOf("/2.zip")), PackError::BadPack) << fault;
        EXPECT_THAT(onDisk(), ElementsAre("0007", "0007/old.png")) << fault;
    }
    EXPECT_EQ(outcomeOf(downloaderOf("/endless")), PackError::BadPack);
}

TEST_F(Packs, TroubleOnTheWayIsToldFromTroubleWithTheDisk)
{
    writeFile("web/2.zip", zipOf({{"a"}}));
    EXPECT_EQ(outcomeOf(downloaderOf("/cut")), PackError::Network);
    EXPECT_EQ(outcomeOf(downloaderOf("/absent.zip")), PackError::Network);
    EXPECT_EQ(outcomeOf(downloaderOf("/2.zip", "/absent.txt")), PackError::Network);
    EXPECT_THAT(onDisk(), IsEmpty());

    files::remove(files::writableDirectory() + "episode");
    // With a plain file in the folder's place, the target cannot be created.
    writeFile("episode", "a file in the way");
    EXPECT_EQ(outcomeOf(downloaderOf("/2.zip")), PackError::CannotWrite);
}

TEST_F(Packs, ACancelledDownloadSaysNoMoreAndLeavesNothing)
{
    const Weak<PackDownloader> downloader = downloaderOf("/stalled");
    downloader.get()->start();
    // From here only the download's own hold keeps it alive.
    drainAutoreleased();
    waitUntilStalled();

    downloader.get()->cancel();
    // The object is gone at once, although the server still holds the request; settling then shows
    // that no late callback arrives.
    EXPECT_FALSE(downloader.get());
    EXPECT_THAT(onDisk(), IsEmpty());
    settle();
    EXPECT_THAT(ends, IsEmpty());
}

TEST_F(Packs, TwoDownloadsAtOnceLeaveOneWholePack)
{
    for (const std::string pack : {"2", "3"}) {
        std::vector<Entry> entries;
        entries.reserve(200);
        for (int i = 0; i < 200; ++i)
            entries.push_back({pack + "/" + std::to_string(i)});
        writeFile("web/" + pack, zipOf(entries));
    }
    downloaderOf("/2")->start();
    downloaderOf("/3")->start();
    settle();

    EXPECT_THAT(ends, ElementsAre(std::nullopt, std::nullopt));
    // One whole pack makes 202 names: 0007, the pack's folder and its 200 files. A mixture of both
    // would make up to 403.
    EXPECT_EQ(onDisk().size(), 202u);
}

} // namespace
