/*
 * Downloads city packs from the local server through the popup and checks what ends up on disk, in
 * the stored version and in the popup's result. The tests share one rule: a pack is there whole or
 * not at all, and its version is stored only once it is whole. Faults are scripted before the
 * button is pressed. The tests that look into a running download press without waiting for the
 * transfer, then watch the server or the disk to catch the right moment.
 */
#include "map/DownloadPopup.h"

#include "TravelTest.h"
#include "data/GameConfig.h"
#include "data/SettingKeys.h"
#include "data/StageFiles.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"

#include <thread>

using namespace velmora;
using desktop::LocalServer;

namespace {

class PackDownload : public TravelTest {
protected:
    PackDownload() { arrangeProgress(24); }

    void download() { player.tapText("common_button_download"); }
    // Only touches the button, for tests that need control back while the download is still
    // running; after download() the tests expect its outcome to be there.
    void pressDownload() { player.touch(Player::middleOf(player.findText("common_button_download"))); }

    static std::string storedVersion() { return settings().getString(setting::kResourceVersion); }
    // One sheet is enough to show that some of the pack is in place; compared with hasWholePack,
    // it reveals a pack that is only half there.
    static bool hasFirstStage(int episode)
    {
        return files::isFile(StageFiles::frameSheet(firstStageOf(episode), false));
    }
    // Both ranges stop before the next city's first number: city 2 is stages 21 to 40 and
    // landmarks 5 to 8. One sheet and one step picture are looked up for each.
    static bool hasWholePack(int episode)
    {
        bool whole = true;
        for (int stage = firstStageOf(episode); stage < firstStageOf(episode + 1); ++stage)
            whole &= files::isFile(StageFiles::frameSheet(stage, false)) &&
                     files::isFile(StageFiles::stepPicture(stage, false, 5));
        for (int landmark = firstLandmarkOf(episode); landmark < firstLandmarkOf(episode + 1); ++landmark)
            whole &= files::isFile(StageFiles::frameSheet(landmark, true)) &&
                     files::isFile(StageFiles::stepPicture(landmark, true, 1));
        return whole;
    }
};

TEST_F(PackDownload, ThePackReplacesTheOneOnDiskAndTheStageToStartIsHandedBack)
{
    arrive();
    // A sheet of city 3 that must be gone once the pack of city 2 has been unpacked.
    const std::string otherPack = StageFiles::frameSheet(firstStageOf(3), false);
    ASSERT_TRUE(files::createDirectory(otherPack.substr(0, otherPack.rfind('/'))));
    ASSERT_TRUE(files::writeAtomically(otherPack, "sheet"));

    // Stage 25 and landmark 6 both belong to city 2, so the second pass downloads over a pack that
    // is already there. The second value of the result tells a landmark from a stage.
    for (const auto& [number, landmark] : {std::pair(25, false), std::pair(6, true)}) {
        open(DownloadPopup::create(number, landmark));
        download();

        ASSERT_TRUE(result);
        EXPECT_TRUE(result->ok);
        EXPECT_EQ(result->value, number);
        EXPECT_EQ(result->value2, landmark ? 1 : 0);
        EXPECT_TRUE(hasWholePack(2));
    }
    EXPECT_FALSE(hasFirstStage(3));
    EXPECT_EQ(storedVersion(), GameConfig::getResourceVersion());
}

TEST_F(PackDownload, ACityPackOfAnOlderVersionIsReplacedOnTheNextVisitAndLeavesNothingBehind)
{
    arrive();
    // An earlier game unpacked the pack of this city under its own version, and its frames no longer fit the tables.
    const std::string older = StageFiles::packsDirectory() + "0001/";
    const std::string olderSheet = older + "002/0021/spot.plist";
    ASSERT_TRUE(files::createDirectory(older + "002/0021"));
    ASSERT_TRUE(files::writeAtomically(olderSheet, "sheet"));
    // The setting agrees with the folder, as it would after unpacking under 0001; the download
    // must both move it to the current version and remove the folder.
    settings().setString(setting::kResourceVersion, "0001");

    manager().episodeLoading(2);
    player.settle();
    ASSERT_TRUE(player.waitFor<DownloadPopup>());
    download();

    EXPECT_TRUE(hasWholePack(2));
    EXPECT_EQ(storedVersion(), GameConfig::getResourceVersion());
    EXPECT_FALSE(files::isDirectory(older));
}

TEST_F(PackDownload, WithoutANetworkNothingIsFetchedAndThePlayerMayLeave)
{
    arrive();
    open(DownloadPopup::create(25, false));
    host.setOnline(false);
    download();

    EXPECT_TRUE(player.sees("popup_msg_check_connect"));
    // Not even the version file is asked for, and the popup stays open until the player closes it.
    EXPECT_THAT(server.requests(LocalServer::kVersionFile), testing::IsEmpty());

    player.tapClose();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
}

TEST_F(PackDownload, ADownloadCutShortLeavesNoPackAndCanBeTriedAgain)
{
    arrive();
    const DownloadPopup* popup = open(DownloadPopup::create(25, false));
    server.script(Fault::cutShort(), LocalServer::kPack);
    download();

    ASSERT_TRUE(player.sees("popup_msg_check_connect"));
    // A transfer cut short keeps the popup open with its way out restored, so the same popup can
    // try again. The scripted fault is spent by then, and the second attempt gets the whole pack.
    EXPECT_TRUE(popup->m_BackKeyClose);
    EXPECT_FALSE(hasFirstStage(2));
    EXPECT_EQ(storedVersion(), "");

    download();
    EXPECT_TRUE(result && result->ok);
    EXPECT_TRUE(hasWholePack(2));
}

TEST_F(PackDownload, ADamagedPackLeavesNothingAndIsOfferedAgainOnTheNextVisit)
{
    arrive();
    open(DownloadPopup::create(25, false));
    server.script(Fault::damaged(), LocalServer::kPack);
    download();

    // Unlike a transfer cut short, a damaged pack closes the popup with a failed result, so the
    // new offer has to come from the next visit.
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->ok);
    EXPECT_FALSE(hasFirstStage(2));
    EXPECT_EQ(storedVersion(), "");

    manager().episodeLoading(2);
    player.settle();
    EXPECT_TRUE(player.waitFor<DownloadPopup>());
}

TEST_F(PackDownload, ARunKilledWhileUnpackingLeavesNoHalfPackAndTheNextOneDownloadsAgain)
{
    inEarlierRun(
        [&] {
            arrive();
            open(DownloadPopup::create(0, false));
            frames::setWaitingForTransfers(false);
            pressDownload();

            // The pack directory ends in a slash, which is replaced: "x/" becomes "x.tmp/new/002",
            // the folder where this city is unpacked before it is moved into place.
            std::string unpacking = StageFiles::packDirectory();
            unpacking.replace(unpacking.size() - 1, 1, ".tmp/new/002");
            // The second condition ends the wait if unpacking finishes and the folder is moved
            // away between two looks; without it the loop could spin forever.
            while (!files::isDirectory(unpacking) && !hasFirstStage(2))
                std::this_thread::yield();
        },
        Ending::Killed);

    player.pressPlay();
    // The kill may fall before or after the move into place, so no pack and a whole pack are both
    // right, but not a part of one. The wait steps no frames, so the version is not stored in
    // either case.
    EXPECT_EQ(hasFirstStage(2), hasWholePack(2));
    EXPECT_EQ(storedVersion(), "");

    download();
    EXPECT_TRUE(hasWholePack(2));
}

TEST_F(PackDownload, WhileItRunsThereIsNoWayOutAndItStillCountsWhenThePopupIsGone)
{
    arrive();
    // A weak reference, because the popup is destroyed during the test and is asked about
    // afterwards.
    const Weak<DownloadPopup> popup = open(DownloadPopup::create(25, false));
    leaveWhileWaiting(LocalServer::kPack, [&] {
        pressDownload();
        player.pressBack();
        EXPECT_FALSE(player.sees("common_button_download"));
        EXPECT_FALSE(player.seesPicture("images/common/btn/btn_x.png"));
        player.screenshot("travel-download-running");
    });

    // No result was handed back, yet the pack and its version are in place.
    EXPECT_FALSE(popup.get());
    EXPECT_FALSE(result);
    EXPECT_TRUE(hasWholePack(2));
    EXPECT_EQ(storedVersion(), GameConfig::getResourceVersion());
}

TEST_F(PackDownload, TheBarGrowsFromNothingToItsFullWidth)
{
    arrive();
    open(DownloadPopup::create(0, false));
    frames::setWaitingForTransfers(false);
    // Holding back the version file stops the download before any of the pack arrives, so the bar
    // can be seen at zero.
    server.script(Fault::held(), LocalServer::kVersionFile);
    pressDownload();

    // The reference keeps the bar alive until its width is read at the end, when the popup may
    // have closed. The full width is read now for the same reason.
    const Ref<Node> fill = player.findPicture("images/popup/common/loading_bar.png");
    const float fullWidth = player.findPicture("images/popup/common/loading_barbg.png")->width();
    EXPECT_EQ(fill->width(), 0);

    // The answer can be released only after the request has reached the server and is being held.
    while (server.heldCount() == 0)
        std::this_thread::yield();
    server.release();
    frames::setWaitingForTransfers(true);
    player.wait(1);
    EXPECT_EQ(fill->width(), fullWidth);
}

} // namespace
