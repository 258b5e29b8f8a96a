#include "Journey.h"
#include "Mutator.h"
#include "data/GameConfig.h"
#include "data/StageFiles.h"
#include "desktop/server/PlayerRecord.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "frame/SystemPopup.h"
#include "map/DownloadPopup.h"
#include "map/StageBlock.h"
#include "map/StageLandMark.h"
#include "stage/ScreenMain.h"
#include "stage/StageComplete.h"
#include "stage/StageInfo.h"
#include "stage/StageMain.h"
#include "stage/StageStart.h"
#include "ui/BaseTutorial.h"
#include "ui/SpriteButton.h"
#include "util/JsonUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>

using namespace velmora;
using desktop::Fault;
using desktop::LocalServer;
using desktop::PlayerRecord;
using mutation::Mutator;

namespace {

namespace fs = std::filesystem;

// Every command that the game sends.
constexpr const char* kCommands[] = {
    "mobile/connect",
    "login",
    "mobile/sync",
    "getUserInfoAll",
    "getUserInfo",
    "getUserEpisode",
    "stage/getStageInfo",
    "stage/postStageStart",
    "stage/postStageUseItem",
    "stage/postStageCompleted",
    "stage/postBoosterUnlimit",
    "postItemUnlock",
    "postLandmarkReward",
    "episode/postTicketing",
    "payment/postBuyProduct",
    "getDailyStamp",
    "postDailyStamp",
    "getAdminGift",
    "postAdminGift",
    "getWelcomebackGift",
    "postWelcomebackGift",
};

constexpr char kPauseButton[] = "images/stage/pause_btn.png";

// Each file and link below a folder, but for the paths left out, with what tells a change: its type, size, time and
// where a link leads.
using Tree = std::map<std::string, std::string>;

Tree treeOf(const fs::path& root, const std::vector<fs::path>& leftOut)
{
    Tree tree;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(root, error); entry != fs::recursive_directory_iterator();
         entry.increment(error)) {
        if (std::ranges::find(leftOut, entry->path()) != leftOut.end()) {
            entry.disable_recursion_pending();
            continue;
        }
        const fs::file_status status = entry->symlink_status();
        const bool isFile = status.type() == fs::file_type::regular;
        tree[entry->path()] =
            fmt::format("{} {} {} {}", static_cast<int>(status.type()), isFile ? entry->file_size(error) : 0,
                        entry->last_write_time(error).time_since_epoch().count(),
                        status.type() == fs::file_type::symlink ? fs::read_symlink(entry->path(), error).string() : "");
    }
    return tree;
}

std::vector<std::string> changesBetween(const Tree& before, const Tree& after)
{
    std::vector<std::string> changes;
    for (const auto& [path, state] : after)
        if (!before.contains(path))
            changes.push_back("new " + path);
        else if (before.at(path) != state)
            changes.push_back("changed " + path);
    for (const auto& [path, state] : before)
        if (!after.contains(path))
            changes.push_back("gone " + path);
    return changes;
}

// The game keeps its data in a folder deep inside a tree of its own, beside a copy of its assets: whatever it writes
// elsewhere in that tree or in the real assets shows. The local server keeps its record beside it, and so does the
// test its notes.
class Mutations : public Journey {
protected:
    Mutations()
        : around(fs::path(files::writableDirectory()).parent_path().parent_path()),
          serverFolder(fs::path(files::writableDirectory()).parent_path()), outside(around / "outside"),
          shadow(around / "assets"), realAssets(files::programDirectory() + "assets")
    {
        files::setWritableDirectory(around / "home/player/app/data");
        fs::create_directories(outside);
        fs::create_directories(shadow);
        for (const fs::directory_entry& entry : fs::directory_iterator(realAssets))
            fs::create_symlink(entry.path(), shadow / entry.path().filename());
        files::setAssetDirectory(shadow);
        assetsBefore = treeOf(realAssets, {});
        watch();
    }

    ~Mutations() override
    {
        server.clearScript();
        if (HasFailure())
            fmt::print("The latest mutations:\n{}", tally->latest());
        EXPECT_THAT(changesBetween(assetsBefore, treeOf(realAssets, {})), testing::IsEmpty()) << "in the assets";
        files::setAssetDirectory(realAssets);
    }

    void watch() { before = treeOf(around, leftOut()); }

    // Nothing changed around the data folder since watch(), and nothing that a spoiled name aimed at exists
    // anywhere, inside the data folder included.
    void expectNothingWrittenOutside(const std::string& after)
    {
        EXPECT_THAT(changesBetween(before, treeOf(around, leftOut())), testing::IsEmpty()) << after;
        for (const auto& [path, state] : treeOf(around, {serverFolder}))
            EXPECT_FALSE(fs::path(path).filename().string().starts_with(mutation::kEscapee)) << path << " " << after;
        watch();
    }

    std::vector<fs::path> leftOut() const
    {
        return {fs::path(files::writableDirectory()).parent_path(), serverFolder,
                fs::path(files::writableDirectory() + "../notes").lexically_normal()};
    }

    Mutator mutator() { return {static_cast<unsigned>(generator()), tally, outside}; }

    // Its real bytes, and a copy that the game reads in its place.
    std::string realAsset(const std::string& path) const { return files::read(realAssets / path).value(); }
    void replaceAsset(const std::string& path, const std::string& bytes)
    {
        fs::path real = realAssets;
        fs::path mine = shadow;
        for (const fs::path& piece : fs::path(path).parent_path()) {
            real /= piece;
            mine /= piece;
            if (fs::is_symlink(mine)) {
                fs::remove(mine);
                fs::create_directory(mine);
                for (const fs::directory_entry& entry : fs::directory_iterator(real))
                    fs::create_symlink(entry.path(), mine / entry.path().filename());
            }
        }
        fs::remove(mine / fs::path(path).filename());
        EXPECT_TRUE(files::writeAtomically(mine / fs::path(path).filename(), bytes));
    }

    static GameManager& manager() { return *GameManager::getInstance(); }

    // As each connect does.
    void readDefinitionsAgain()
    {
        manager().connect(true);
        player.settle();
    }

    // A touch in the middle of it, if it shows, and a moment to react.
    void touchIfShown(const Node* node, float seconds = 0.3f)
    {
        if (node)
            player.touch(Player::middleOf(node));
        frames::play(seconds);
    }

    // Any enabled button but one that ends the game.
    void tapAnyButton()
    {
        std::vector<SpriteButton*> buttons = player.findAll<SpriteButton>();
        std::erase_if(buttons, [](const SpriteButton* button) { return !button->isEnabled(); });
        if (buttons.empty() || player.sees("popup_title_quitgame"))
            return player.pressBack();
        touchIfShown(anyOf(buttons));
    }

    // The button of the first of these texts that shows and takes taps.
    const SpriteButton* firstEnabled(std::initializer_list<const char*> labels) const
    {
        for (const char* label : labels)
            if (const SpriteButton* button = buttonOf(label); button && button->isEnabled())
                return button;
        return nullptr;
    }

    // A popup is answered by its first way on, now and then by any button.
    void answerPopup()
    {
        if (player.find<SystemPopup>())
            answerSystemPopup();
        else if (player.find<DownloadPopup>() && player.sees("common_button_download"))
            touchIfShown(player.findText("common_button_download"), 1);
        else if (oneIn(3))
            tapAnyButton();
        else
            player.dismissFrontNews();
    }

    // From wherever the game stands, towards a stage and through it. Nothing here fails when the game does not follow.
    void playAStage()
    {
        for (int move = 0; move < 300 && !HasFailure(); ++move) {
            const bool free = !player.find<BasePopup>() && !player.find<BaseTutorial>();
            if (player.find<StageComplete>()) {
                const SpriteButton* next =
                    buttonOf("common_button_next") ? buttonOf("common_button_next") : buttonOf("common_button_good");
                if (next && next->isEnabled())
                    return touchIfShown(next);
                frames::play(0.5f);
            } else if (player.find<ScreenMain>() && StageMain::isPlaying() && free &&
                       StageInfo::running()->getItemLeftCount() > 0) {
                if (oneIn(8))
                    touchIfShown(player.findPicture("images/stage/item_bg.png")); // a hint
                player.touchPicture(oneIn(2) ? Player::Side::Left : Player::Side::Right, Player::nextDifference());
                frames::play(0.1f);
            } else if (player.find<StageStart>() && player.sees("common_button_play")) {
                touchIfShown(player.findText("common_button_play"), 1);
            } else if (!free) {
                answerPopup();
            } else if (player.scene() == SCENE_EPISODE) {
                std::vector<Node*> pins;
                std::ranges::copy(player.findAll<StageBlock>(), std::back_inserter(pins));
                std::ranges::copy(player.findAll<StageLandMark>(), std::back_inserter(pins));
                if (pins.empty())
                    return;
                touchIfShown(anyOf(pins), 1);
            } else {
                frames::play(0.5f);
            }
        }
    }

    // The purchases on the way succeed.
    void shop()
    {
        host.purchases.next(desktop::PurchaseEnding::Bought, 0.3f);
        touchIfShown(player.findPicture("images/panels/btn_plus.png"), 1);
        for (int move = between(1, 5); move > 0 && player.find<BasePopup>(); --move)
            tapAnyButton();
    }

    // The map loads the city again and brings up its news, which the player takes.
    void takeNews()
    {
        manager().episodeLoading(user().getCurrentEpisode());
        for (int move = 0; move < 30 && (player.find<BasePopup>() || player.find<BaseTutorial>()); ++move) {
            if (const SpriteButton* taking = firstEnabled(
                    {"common_button_great", "common_button_receive", "common_button_accept", "common_button_ohyeah"}))
                touchIfShown(taking, 1);
            else if (player.seesPicture("images/popup/stage/gift_box.png"))
                touchIfShown(player.findPicture("images/popup/stage/gift_box.png"), 1);
            else
                answerPopup();
        }
    }

    void buyATicket()
    {
        touchIfShown(player.findPicture("images/episode/air.png"), 1);
        for (int move = between(1, 5); move > 0 && player.find<BasePopup>(); --move) {
            const SpriteButton* ticket =
                firstEnabled({"popup_txt_free_ticket", "common_button_watch", "GET", "common_button_ohyeah"});
            ticket ? touchIfShown(ticket, 1) : tapAnyButton();
        }
    }

    // Never on the quit button, which ends the test's only run.
    void touchAnywhere()
    {
        if (player.sees("popup_title_quitgame"))
            return player.pressBack();
        const engine::Size screen = engine::view().designSize();
        player.touch({static_cast<float>(between(0, static_cast<int>(screen.width))),
                      static_cast<float>(between(0, static_cast<int>(screen.height)))});
    }

    void wander()
    {
        for (int move = between(5, 30); move > 0; --move) {
            switch (between(0, 4)) {
            case 0:
                engine::releaseBackKey();
                frames::step();
                break;
            case 1:
                touchAnywhere();
                break;
            default:
                tapAnyButton();
            }
        }
    }

    void reconnect()
    {
        if (oneIn(2))
            manager().connect(true);
        else
            player.leaveApp(static_cast<float>(anyOf<int>({30, 4000, 100'000})));
        frames::play(1);
    }

    // Pause, and quit.
    void leaveThroughThePause(const std::string& after)
    {
        ASSERT_TRUE(player.waitForPlay()) << after;
        player.tapPicture(kPauseButton);
        player.tapText("common_button_quit");
        player.settle();
        EXPECT_EQ(player.scene(), SCENE_EPISODE) << after;
    }

    // Loads it from the map and plays a little: a few taps on differences and beside them, never on all of them.
    void playAWhile(int number, bool landmark)
    {
        manager().stageLoading(number, landmark, "000");
        player.waitUntil([] { return StageInfo::running() && !scenes().isSwitching(); });
        if (!player.waitForPlay())
            return;
        // A spoiled definition may put a difference where no tap reaches it.
        for (int tap = between(0, 4); tap > 0 && StageInfo::running()->getItemLeftCount() > 1; --tap) {
            const engine::Vec2 miss{static_cast<float>(between(0, 400)), -static_cast<float>(between(0, 400))};
            player.touchPicture(oneIn(2) ? Player::Side::Left : Player::Side::Right,
                                oneIn(3) ? miss : Player::nextDifference());
            frames::play(0.2f);
        }
    }

    void printFigures(const std::chrono::steady_clock::time_point started, int rounds) const
    {
        fmt::print("{} mutations in {} rounds, {} s:\n{}", tally->total(), rounds,
                   std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count(),
                   tally->summary());
    }

    const fs::path around;
    const fs::path serverFolder;
    const fs::path outside;
    const fs::path shadow;
    const fs::path realAssets;
    Tree assetsBefore;
    Tree before;
    int round = 0;
    const std::shared_ptr<mutation::Tally> tally = std::make_shared<mutation::Tally>();
};

// Real answers to every command, spoiled while a player plays, shops, travels and comes back. Once the answers are
// sound again, the way to the map is open.
TEST_F(Mutations, OfServerAnswersBreakNothing)
{
    allowMissingAssets(); // a spoiled answer names texts and pictures that do not exist
    const int rounds = isLong() ? 2000 : 30;
    const auto started = std::chrono::steady_clock::now();
    server.arrange([this](PlayerRecord& record) {
        record.clearStages(kStagesPerEpisode); // the airport is open
        record.collectLandmarks(between(kLandmarksPerEpisode - 1, kLandmarksPerEpisode));
        record.gems = between(0, 500);
    });
    const auto spoilAnswers = [this] {
        // Each fault has a mutator of its own, since the server may answer on several threads at once.
        for (const char* command : kCommands)
            for (int times = between(0, 2); times > 0; --times)
                server.script(Fault::rewritten([spoil = std::make_shared<Mutator>(mutator()), command](
                                                   const std::string& answer) { return spoil->json(answer, command); }),
                              command);
    };

    spoilAnswers();
    player.pressPlay();
    for (round = 1; round <= rounds && !HasFailure(); ++round) {
        engine::gameClock().advance(oneIn(3) ? 24 * 60 * 60 : 60);
        server.arrange([this](PlayerRecord& record) {
            record.getsNews = true;
            record.stampDue = true;
            record.welcomeBackDue = oneIn(4);
            record.offerType = between(PlayerRecord::NoOffer, PlayerRecord::ValentineOffer);
            if (oneIn(2))
                record.gifts.push_back({.goods = {.category = PlayerRecord::Gems, .amount = between(1, 50)}});
        });
        spoilAnswers();
        const int errand = between(0, 9);
        if (errand < 4)
            playAStage();
        else if (errand < 5)
            shop();
        else if (errand < 6)
            buyATicket();
        else if (errand < 7)
            takeNews();
        else if (errand < 8)
            reconnect();
        else
            wander();

        server.clearScript();
        host.setOnline(true);
        ASSERT_TRUE(returnToMap()) << "round " << round;
        expectNothingWrittenOutside(fmt::format("round {}", round));
    }
    printFigures(started, round - 1);
    EXPECT_GE(tally->total(), rounds);
}

// The definitions in the assets and in the answer, the frame sheets and their pictures, spoiled: each stage still
// loads, plays, and can be left through the pause popup.
TEST_F(Mutations, OfStageDefinitionsAndFrameSheetsBreakNoStage)
{
    allowMissingAssets();
    const int rounds = isLong() ? 2000 : 40;
    const auto started = std::chrono::steady_clock::now();
    server.arrange([](PlayerRecord& record) {
        record.clearStages(kStagesPerEpisode - 1);
        record.collectLandmarks(kLandmarksPerEpisode);
        record.getsNews = false;
    });
    player.openMap();

    for (round = 1; round <= rounds && !HasFailure(); ++round) {
        const bool landmark = oneIn(4);
        const int number = landmark ? between(1, kLandmarksPerEpisode) : between(1, kStagesPerEpisode);
        const std::string after = fmt::format("round {}, {} {}", round, landmark ? "landmark" : "stage", number);
        Mutator spoil = mutator();

        std::string asset;
        std::string real;
        switch (between(0, 4)) {
        case 0: { // one definition inside the file, or the whole file
            asset = landmark ? "json/landmark_stage.json" : "json/stage.json";
            real = realAsset(asset);
            std::string spoiled = real;
            if (oneIn(4)) {
                spoiled = spoil.json(real, asset);
            } else {
                JsonDocument definitions = JsonUtil::parse(real);
                const std::string key = std::to_string(number);
                JsonValue& definition = definitions[key.c_str()];
                const std::string text = spoil.json(JsonUtil::getStr(definitions, key), asset + " definition");
                definition.SetString(text, definitions.GetAllocator());
                spoiled = JsonUtil::write(definitions);
            }
            replaceAsset(asset, spoiled);
            readDefinitionsAgain();
            break;
        }
        case 1: {
            const std::string definition = landmark ? GameConfig::getInstance()->getLandMarkInfo(number)
                                                    : GameConfig::getInstance()->getStageInfo(number);
            JsonDocument deploy = JsonUtil::parse("{}");
            JsonUtil::addStr(deploy, "stage_definition", spoil.json(definition, "definition in the answer"));
            server.script(Fault::json(R"({"packet_status":0,"stage_deploy":)" + JsonUtil::write(deploy) + "}"),
                          "stage/postStageStart");
            break;
        }
        case 2:
        case 3:
            asset = StageFiles::frameSheet(number, landmark);
            real = realAsset(asset);
            replaceAsset(asset, spoil.frameSheet(real, "frame sheet"));
            break;
        default:
            asset = fs::path(StageFiles::frameSheet(number, landmark)).replace_extension(".png");
            real = realAsset(asset);
            replaceAsset(asset, spoil.bytes(real, "frame sheet's picture"));
        }
        watch();

        playAWhile(number, landmark);
        leaveThroughThePause(after);
        expectNothingWrittenOutside(after);
        if (!asset.empty())
            replaceAsset(asset, real);
        watch();
        if (asset.starts_with("json/"))
            readDefinitionsAgain();
        expectNothingWrittenOutside(after + ", when the definitions were read again");
    }
    printFigures(started, round - 1);
}

// The pack of the second city, its entries, their names, kinds and sizes, and the version file beside it, spoiled:
// the download fails or succeeds, its stages play, and nothing lands outside the data folder.
TEST_F(Mutations, OfPacksLandNothingOutsideTheDataFolder)
{
    allowMissingAssets();
    const int rounds = isLong() ? 500 : 12;
    const auto started = std::chrono::steady_clock::now();
    const std::string pack = packOf(2);
    ASSERT_FALSE(mutation::entriesOf(pack).empty());
    int unpacked = 0;
    server.arrange([](PlayerRecord& record) {
        record.clearStages(kStagesPerEpisode + 4);
        record.getsNews = false;
    });
    player.openMap();

    for (round = 1; round <= rounds && !HasFailure(); ++round) {
        Mutator spoil = mutator();
        if (oneIn(5))
            server.script(Fault::rawBody(spoil.versionText(GameConfig::getResourceVersion() + "\n", "version.txt")),
                          LocalServer::kVersionFile);
        else
            server.script(Fault::rawBody(spoil.pack(pack, "pack")), LocalServer::kPack);
        watch();

        show(DownloadPopup::create(firstStageOf(2), false));
        player.tapText("common_button_download");
        player.settle();
        ASSERT_TRUE(returnToMap());
        unpacked += files::isFile(StageFiles::frameSheet(firstStageOf(2), false)); // a failure leaves no pack
        const bool landmark = oneIn(4);
        const int number = landmark ? between(firstLandmarkOf(2), firstLandmarkOf(3) - 1)
                                    : between(firstStageOf(2), firstStageOf(3) - 1);
        const std::string after = fmt::format("round {}, {} {}", round, landmark ? "landmark" : "stage", number);
        playAWhile(number, landmark);
        leaveThroughThePause(after);
        expectNothingWrittenOutside(after);
    }
    printFigures(started, round - 1);
    fmt::print("{} of the spoiled packs were unpacked\n", unpacked);
}

} // namespace
