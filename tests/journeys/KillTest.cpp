#include "Journey.h"
#include "data/DatabaseUtil.h"
#include "data/GameConfig.h"
#include "data/SqlConnection.h"
#include "data/StageFiles.h"
#include "engine/io/Files.h"
#include "engine/net/Unpack.h"
#include "map/DownloadPopup.h"
#include "map/StageBlock.h"
#include "net/NetworkHandler.h"
#include "stage/ScreenMain.h"
#include "stage/StageComplete.h"
#include "stage/StageInfo.h"
#include "stage/StageMain.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <new>
#include <optional>
#include <set>
#include <thread>

using namespace velmora;
using desktop::PlayerRecord;
using testing::ElementsAre;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// What a run was doing when it was killed.
enum class Moment { Start, Play, Sync, Download, Idle };
constexpr std::array kMomentNames = {"start", "play", "sync", "download", "idle"};

// What a run tells the test that forked it, in memory that both share: a killed run says nothing more.
struct Report {
    std::atomic<Moment> moment = Moment::Start;
    // The start's checks passed, and what had been played offline went out after them.
    std::atomic<bool> checked = false;
    // A pack's workshop stood at the kill: its transfer or its unpacking was under way.
    std::atomic<bool> unpacking = false;
    std::atomic<bool> failed = false;

    void clear()
    {
        moment = Moment::Start;
        checked = unpacking = failed = false;
    }
};

// Tells the test's process of a failure in a run at once, before a kill can cut the run short.
class FailureReporter : public testing::EmptyTestEventListener {
public:
    explicit FailureReporter(Report* report) : m_Report(report) {}

    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (result.failed())
            m_Report->failed = true;
    }

private:
    Report* m_Report;
};

// The game killed at any moment of play, of the sync after offline play, and of a pack's download. Each start after
// a kill finds an intact store, whole packs, and every result that was shown before.
class Kills : public Journey {
protected:
    Kills() : report(shareReport())
    {
        server.arrange([this](PlayerRecord& record) { record.clearStages(between(2, kStagesPerEpisode - 4)); });
    }

    ~Kills() override
    {
        report->~Report();
        munmap(report, sizeof(Report));
    }

    static Report* shareReport()
    {
        void* memory = mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        EXPECT_NE(memory, MAP_FAILED);
        return new (memory) Report;
    }

    // In the run's own process: starts the game from the data folder as the last run left it, checks it, and plays
    // towards the planned moment until it is killed.
    void playUntilKilled(Moment planned)
    {
        std::setvbuf(stdout, nullptr, _IOLBF, 0); // what is said before the kill is kept
        testing::UnitTest::GetInstance()->listeners().Append(new FailureReporter(report));
        if (planned == Moment::Start)
            strike(milliseconds(between(0, kStartMillis)));
        player.pressPlay();
        if (returnToMap()) {
            expectResultsInClient();
            GameManager::getInstance()->episodeLoading(user().getCurrentEpisode());
            player.settle();
            report->checked = !HasFailure();
            returnToMap();
        }
        if (planned != Moment::Start)
            report->moment = Moment::Play;
        if (moved() && planned == Moment::Play) {
            strikeAfter(between(0, kMovesOfAStage), milliseconds(between(0, 60)));
            playStages(between(1, 2));
        } else if (!HasFailure() && planned == Moment::Sync) {
            playOfflineAndSync();
        } else if (!HasFailure() && planned == Moment::Download) {
            downloadThePack();
        }
        if (!HasFailure())
            idleUntilKilled();
        fmt::print("The log of the run:\n{}", log());
    }

    // After each of the player's moves: notes what shows, and strikes once the planned move has come.
    bool moved()
    {
        noteResult();
        for (; notedCharges < host.charges().size(); ++notedCharges)
            keepNote("charge " + host.charges()[notedCharges].orderId);
        if (report->moment == Moment::Sync && !DatabaseUtil::getInstance()->hasSync())
            report->moment = Moment::Play;
        if (movesToStrike >= 0 && movesToStrike-- == 0)
            strike(strikeDelay);
        return !HasFailure();
    }

    // Kills the process from a thread of its own, wherever the game stands then.
    void strike(milliseconds delay)
    {
        movesToStrike = -1;
        struck = true;
        std::thread([this, delay, workshops = files::writableDirectory() + "episode"] {
            std::this_thread::sleep_for(delay);
            std::error_code error;
            for (const fs::directory_entry& entry : fs::directory_iterator(workshops, error))
                report->unpacking = report->unpacking || entry.path().extension() == ".tmp";
            kill(getpid(), SIGKILL);
        }).detach();
    }

    void strikeAfter(int moves, milliseconds delay)
    {
        movesToStrike = moves;
        strikeDelay = delay;
    }

    void idleUntilKilled()
    {
        report->moment = Moment::Idle;
        if (!struck)
            strike(milliseconds(between(0, 200)));
        const auto giveUp = Clock::now() + std::chrono::seconds(30);
        while (Clock::now() < giveUp)
            frames::step();
        ADD_FAILURE() << "the run was never killed";
    }

    // Some pay for gems first.
    void playStages(int count)
    {
        for (int played = 0; played < count && !HasFailure(); ++played) {
            if (oneIn(3) && !offline)
                buyGems();
            playStage(stageToPlay());
        }
    }

    // The next stage of the current city, or one played before once the city is done.
    int stageToPlay()
    {
        const int next = user().m_Stage + 1;
        const int episode = user().getCurrentEpisode();
        return next < firstStageOf(episode + 1) ? next : between(firstStageOf(episode), next - 1);
    }

    StageBlock* pinOf(int stage) const
    {
        for (StageBlock* pin : player.findAll<StageBlock>())
            if (pin->stage() == stage)
                return pin;
        return nullptr;
    }

    void buyGems()
    {
        player.tapPicture("images/panels/icon_dia.png");
        moved();
        player.tapText("0.99");
        moved();
        player.waitUntil([this] { return player.sees("popup_title_payment_success"); });
        moved();
        returnToMap();
    }

    void playStage(int stage)
    {
        player.startStage(stage);
        if (!moved() || !player.waitForPlay())
            return;
        if (oneIn(4))
            player.miss();
        const StageInfo* info = StageInfo::running();
        const int stepsToCome = info->m_IsLandmark ? 0 : StageInfo::kStepCount - info->m_Step;
        for (int step = 0; step <= stepsToCome && player.waitForPlay(); ++step)
            for (int left = info->getItemLeftCount(); left > 0; --left) {
                player.findDifference();
                if (!moved())
                    return;
            }
        player.waitFor<StageComplete>();
        moved();
        returnToMap();
        moved();
    }

    // Offline, a stage or two; back online, the next request carries the sync, and the kill comes during it.
    void playOfflineAndSync()
    {
        if (!hasPackOfCurrentCity())
            playStage(stageToPlay()); // its pack first: there is no playing in a city without its pictures
        offline = true;
        host.setOnline(false);
        playStages(between(1, 2));
        offline = false;
        host.setOnline(true);
        report->moment = Moment::Sync;
        returnToMap();
        const int stage = stageToPlay();
        player.touch(Player::middleOf(pinOf(stage)));
        const bool syncing = frames::playUntil([] { return NetworkHandler::getInstance()->m_State == NET_SYNCING; }, 5);
        EXPECT_TRUE(syncing) << "what was played offline never went out";
        strike(milliseconds(between(0, 20)));
        playStage(stage);
    }

    // The pack of the city just reached, after a ticket; or of the current one, when its download was cut short.
    void downloadThePack()
    {
        if (hasPackOfCurrentCity())
            flyOn();
        moved();
        for (int moves = 0; moves < 30 && !player.find<DownloadPopup>() && !HasFailure(); ++moves) {
            player.settle();
            if (!player.find<DownloadPopup>() && !player.dismissFrontNews())
                player.tapStagePin(firstStageOf(user().getCurrentEpisode()));
        }
        ASSERT_TRUE(player.find<DownloadPopup>()) << whatShows();
        report->moment = Moment::Download;
        strike(milliseconds(oneIn(4) ? between(0, 10) : between(0, kDownloadMillis))); // or while the old one goes
        player.tapText("common_button_download");
        moved();
        returnToMap();
    }

    static bool hasPackOfCurrentCity()
    {
        const int episode = user().getCurrentEpisode();
        return episode < 2 || packIsThere(episode);
    }

    // Before a planned download, in the test's process: the player stands at the airport of the city reached, unless
    // its pack is still missing. False once there is no further city.
    bool prepareDownload()
    {
        const int episode = server.player().lastEpisode;
        if (episode >= 2 && !packIsThere(episode))
            return true;
        if (episode >= kEpisodeCount)
            return false;
        server.arrange([&](PlayerRecord& record) {
            record.clearStages(episode * kStagesPerEpisode);
            record.collectLandmarks(episode * kLandmarksPerEpisode);
        });
        return true;
    }

    // Whether the game takes a city's pack for there.
    static bool packIsThere(int episode) { return files::isFile(StageFiles::frameSheet(firstStageOf(episode), false)); }

    // The database passes its own check, and the settings were never found damaged.
    static void expectStoreIntact()
    {
        const std::string path = files::writableDirectory() + "velmora.db3";
        ASSERT_TRUE(files::isFile(path));
        SqlConnection store(path);
        std::vector<std::string> verdict;
        EXPECT_TRUE(
            store.run("PRAGMA integrity_check", {}, [&](const SqlRow& row) { verdict.push_back(row.text(0)); }));
        EXPECT_THAT(verdict, ElementsAre("ok"));
        EXPECT_FALSE(files::isFile(files::writableDirectory() + "settings.xml.damaged"));
    }

    // Every pack that the game takes for there is whole, and so is each stage's folder whose frame sheet is there.
    void expectPacksWhole()
    {
        std::error_code error;
        for (const fs::directory_entry& folder : fs::directory_iterator(StageFiles::packDirectory(), error)) {
            const int episode = std::atoi(folder.path().filename().c_str());
            ASSERT_GE(episode, 2) << folder.path();
            const bool packTaken = packIsThere(episode);
            for (const auto& [stage, pictures] : unpackedPack(episode)) {
                const fs::path mine = folder.path() / stage;
                if (!packTaken && std::ranges::none_of(pictures, [&](const auto& picture) {
                        return picture.first.extension() == ".plist" && fs::exists(mine / picture.first);
                    }))
                    continue;
                for (const auto& [name, bytes] : pictures) {
                    const std::optional<std::string> there = files::read((mine / name).string());
                    EXPECT_TRUE(there == bytes)
                        << stage / name << " of the pack of city " << episode << (there ? " differs" : " is missing");
                }
            }
        }
    }

    // The files of the server's pack, by their stage's folder; unpacked once, outside the data folder.
    using Pack = std::map<fs::path, std::map<fs::path, std::string>>;
    const Pack& unpackedPack(int episode)
    {
        const auto [known, added] = unpacked.try_emplace(episode);
        if (!added)
            return known->second;

        const std::string folder = files::writableDirectory() + "../packs/" + StageFiles::episodeKey(episode);
        files::createDirectory(folder);
        EXPECT_TRUE(files::writeAtomically(folder + ".zip", packOf(episode)));
        EXPECT_FALSE(engine::unpack(folder + ".zip", folder, {}).has_value());
        const fs::path root = fs::path(folder) / StageFiles::episodeKey(episode);
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(root))
            if (file.is_regular_file())
                known->second[fs::relative(file.path().parent_path(), root)][file.path().filename()] =
                    files::read(file.path().string()).value_or("");
        EXPECT_EQ(known->second.size(), kStagesPerEpisode + 1) << "the stages' folders and the landmarks' one";
        files::remove(folder);
        return known->second;
    }

    // The results that the runs so far have noted.
    std::map<std::pair<int, bool>, int> notedResults()
    {
        shownStars.clear();
        charges.clear();
        readNotes();
        return shownStars;
    }

    void expectOnServer(const std::map<std::pair<int, bool>, int>& results)
    {
        const PlayerRecord record = server.player();
        for (const auto& [stage, stars] : results)
            EXPECT_GE(record.resultOf(stage.first, stage.second).stars, stars)
                << (stage.second ? "landmark " : "stage ") << stage.first << " on the server";
    }

    // About as long as a start to the map, and a download with its unpacking, take.
    static constexpr int kStartMillis = 600;
    static constexpr int kDownloadMillis = 500;
    // About the differences of a stage's five steps, and the moves around them.
    static constexpr int kMovesOfAStage = 45;

    Report* report;
    std::size_t notedCharges = 0;
    int movesToStrike = -1;
    milliseconds strikeDelay{};
    bool struck = false;
    bool offline = false; // the store takes no money then
    std::map<int, Pack> unpacked;
};

TEST_F(Kills, EveryStartAfterAKillFindsTheGameWhole)
{
    const int rounds = isLong() ? 200 : 5;
    const auto started = Clock::now();
    std::array<int, kMomentNames.size()> kills{};
    int unpackingKills = 0;

    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        constexpr Moment kCycle[] = {Moment::Play, Moment::Sync, Moment::Download};
        Moment planned = round % 8 == 4 ? Moment::Start : kCycle[round % 3];
        if (planned == Moment::Download && !prepareDownload())
            planned = Moment::Play;

        const auto results = notedResults();
        report->clear();
        // A forked process repeats its parent's draws, so each round's moments follow from a seed of its own.
        const unsigned roundSeed = generator();
        const int status = inOwnProcess([&] {
            generator.seed(roundSeed);
            std::srand(roundSeed);
            playUntilKilled(planned);
        });
        ASSERT_FALSE(report->failed) << "round " << round;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round << ": " << status;
        const Moment moment = report->unpacking ? Moment::Download : report->moment.load();
        ++kills[static_cast<int>(moment)];
        unpackingKills += report->unpacking ? 1 : 0;

        expectStoreIntact();
        expectPacksWhole();
        if (report->checked)
            expectOnServer(results);
    }

    notedResults();
    player.pressPlay();
    ASSERT_TRUE(returnToMap());
    expectNothingLost();

    std::string counts;
    for (std::size_t kind = 0; kind < kills.size(); ++kind)
        counts += fmt::format("{} {}, ", kills[kind], kMomentNames[kind]);
    fmt::print("{} rounds, killed in {}of which {} in a pack's transfer or unpacking, {} results noted, in {} s\n",
               rounds, counts, unpackingKills, shownStars.size(),
               std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - started).count());
}

} // namespace
