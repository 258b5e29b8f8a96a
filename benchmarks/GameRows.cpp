#include "GameRows.h"

#include "Measure.h"
#include "data/StageFiles.h"
#include "data/UserInfo.h"
#include "engine/app/MainLoop.h"
#include "engine/gfx/Renderer.h"
#include "engine/io/Files.h"
#include "frame/GameManager.h"
#include "net/NetworkRequest.h"
#include "stage/ScreenMain.h"
#include "stage/StageInfo.h"
#include "stage/StageMain.h"
#include "support/GameTest.h"
#include "util/JsonUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

using namespace velmora;
using desktop::PlayerRecord;
using measure::nowMs;

namespace {

constexpr int kTimedFrames = 200;
constexpr int kEpisodeStages = PlayerRecord::kStagesPerEpisode;
constexpr int kEpisodeLandmarks = PlayerRecord::kLandmarksPerEpisode;

// The whole game with the local server, on the held clock, at 1136 x 640.
class Game : public GameTest {
public:
    using GameTest::host;
    using GameTest::player;
    using GameTest::server;

    // A player who has cleared so many stages and landmarks.
    void arrange(int stages, int landmarks)
    {
        server.arrange([=](PlayerRecord& record) {
            record.clearStages(stages);
            record.collectLandmarks(landmarks);
        });
    }

    // Straight into a stage, as its start popup would lead.
    void enterStage(int number, bool landmark)
    {
        if (player.scene() == SCENE_NONE)
            player.pressPlay();
        GameManager::getInstance()->stageLoading(number, landmark, "000");
        player.settle();
        player.waitUntil([] { return StageInfo::running() && !scenes().isSwitching(); });
        player.waitForPlay();
    }

    // Its result is closed and the map is back.
    void playStage(int number, bool landmark)
    {
        landmark ? player.startLandmark(number) : player.startStage(number);
        player.findAllDifferences();
        player.tapClose();
        player.waitUntil([this] { return player.scene() == SCENE_EPISODE; });
    }

private:
    void TestBody() override {}
};

void print(const std::string& name, double value)
{
    fmt::print("{} {:.4f}\n", name, value);
}

// Reading a pixel waits until the GPU has finished the frame.
void drawFinished()
{
    mainLoop().draw();
    renderer().readPixel(0, 0);
}

double timeOf(const std::function<void()>& work)
{
    const double start = nowMs();
    work();
    return nowMs() - start;
}

// The median of so many figures.
double medianOf(int count, const std::function<double()>& figure)
{
    std::vector<double> figures(count);
    std::ranges::generate(figures, figure);
    return measure::median(figures);
}

// As the floor's frame is timed: after a few frames that only warm up.
double medianFrame()
{
    return measure::timeOf(kTimedFrames, [] {
        frames::step();
        drawFinished();
    });
}

void stageFrame(Game& game)
{
    game.arrange(6, 0);
    game.enterStage(7, false);
    game.player.findDifferences(2);
    print("frame", medianFrame());
}

void mapFrame(Game& game)
{
    game.arrange(kEpisodeStages, kEpisodeLandmarks);
    game.player.openMap();
    print("frame", medianFrame());
}

// Misses cost time, so each landmark takes a few of them, and then starts again.
void tap(Game& game)
{
    constexpr int kRounds = 8;
    constexpr int kMissesARound = 5;
    game.arrange(6, 0);
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        game.enterStage(1, true);
        for (int miss = 0; miss < kMissesARound && StageInfo::running()->getItemLeftCount() == 7; ++miss) {
            const Vec2 point = game.player.findAll<ScreenMain>().back()->toWorld(Player::missPoint());
            times.push_back(timeOf([&] {
                pressTouch(point);
                releaseTouch(point);
            }));
            game.player.wait(0.5f);
        }
    }
    print("tap", measure::median(times));
}

// From the launch to the login scene's first frame, on the held clock. The splash waits for the host's sign-in, which
// a phone answers in its own time: its frames after the first are updated but not drawn.
void start(Game& game)
{
    game.player.launch();
    for (const Scene* drawn = nullptr;; frames::step()) {
        if (scenes().isSwitching() || scenes().running() == drawn)
            continue;
        drawn = scenes().running();
        drawFinished();
        if (game.player.scene() == SCENE_LOGIN)
            break;
    }
    print("ready", nowMs());
}

// From the tap on the step's last difference until the next step is in play.
void stepChange(Game& game)
{
    game.arrange(6, 0);
    game.enterStage(7, false);
    const StageInfo& info = *StageInfo::running();
    game.player.findDifferences(info.getItemLeftCount() - 1);
    const int step = info.m_Step;
    fmt::print("file {}\n", files::fullPath(StageFiles::stepPicture(info.m_Stage, false, step + 1)));

    // A frame is updated once and drawn a few times over, so that one moment of a busy machine does not make it the
    // longest.
    constexpr int kDrawings = 3;
    constexpr int kMostFrames = 60 * 30;
    game.player.touchPicture(Player::Side::Right, Player::nextDifference());
    double longest = 0;
    int count = 0;
    while (!(StageInfo::running()->m_Step == step + 1 && StageMain::isPlaying()) && count < kMostFrames) {
        const double update = timeOf(frames::step);
        longest = std::max(longest, update + medianOf(kDrawings, [] { return timeOf(drawFinished); }));
        ++count;
    }
    print("longest", longest);
    print("frames", count);
}

// The answer that a player who has finished every city gets at the login.
void profileLoad(Game& game)
{
    constexpr int kRuns = 30;
    game.arrange(PlayerRecord::kStages, PlayerRecord::kLandmarks);
    game.player.pressPlay();
    game.player.settle();

    JsonDocument answer;
    queueRequest("getUserInfoAll", Offline::Refused, {{"maxepisode", PlayerRecord::kEpisodes}},
                 [&](bool ok, const JsonValue& received) {
                     if (ok)
                         answer.CopyFrom(received, answer.GetAllocator());
                 });
    game.player.settle();
    if (!answer.IsObject())
        ADD_FAILURE() << "no answer to getUserInfoAll";

    UserInfo* user = UserInfo::getInstance();
    print("apply", medianOf(kRuns, [&] { return timeOf([&] { user->setUserinfoAll(answer); }); }));
    print("rows", static_cast<double>(JsonUtil::getElements(answer, "stages").size() +
                                      JsonUtil::getElements(answer, "landmarks").size()));
}

// The first city from a new player's first tap, drawn as often as a shown game would be drawn at 10 frames a second.
void memory(Game& game)
{
    constexpr int kDrawingInterval = 6;
    frames::drawEvery(kDrawingInterval);
    game.arrange(0, 0);
    for (int stage = 1; stage <= kEpisodeStages; ++stage)
        game.playStage(stage, false);
    for (int landmark = 1; landmark <= kEpisodeLandmarks; ++landmark)
        game.playStage(landmark, true);
    print("peak", measure::peakResidentMb());
}

// The stages of a finished city, played again and again, drawn twice a second.
void memoryGrowth(Game& game)
{
    constexpr int kDrawingInterval = 30;
    frames::drawEvery(kDrawingInterval);
    game.arrange(kEpisodeStages, kEpisodeLandmarks);
    for (int played = 1; played <= 100; ++played) {
        game.playStage((played - 1) % kEpisodeStages + 1, false);
        if (played == 10)
            print("after10", measure::residentMb());
    }
    print("after100", measure::residentMb());
}

} // namespace

bool playRow(std::string_view row)
{
    const std::map<std::string_view, void (*)(Game&)> rows = {
        {"stage_frame", stageFrame}, {"map_frame", mapFrame},       {"tap", tap},       {"start", start},
        {"step_change", stepChange}, {"profile_load", profileLoad}, {"memory", memory}, {"memory_growth", memoryGrowth},
    };
    const auto found = rows.find(row);
    if (found == rows.end())
        return false;

    Game game;
    found->second(game);
    return !testing::Test::HasFailure();
}
