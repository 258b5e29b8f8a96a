#include "data/UserInfo.h"
#include "engine/app/MainLoop.h"
#include "engine/io/Files.h"
#include "ui/ImageManager.h"
#include "ui/Kit.h"
#include "ui/ProfileSprite.h"
#include "ui/SpriteAnimation.h"
#include "ui/WidgetTest.h"
#include "util/CommonUtil.h"
#include "util/ShaderUtil.h"

using namespace velmora;
using desktop::Fault;
using testing::SizeIs;

namespace {

using Sprites = WidgetTest;

TEST_F(Sprites, AMissingPictureShowsTheStandInUnlessTheLoopIsPaused)
{
    allowMissingAssets();
    EXPECT_EQ(ImageManager::getSprite("images/none.png")->texture(),
              ImageManager::getTexture(ImageManager::kDefaultPicture));

    mainLoop().pause();
    EXPECT_FALSE(ImageManager::getSprite("images/none.png"));
}

TEST_F(Sprites, EachEpisodeHasItsFlagAndOtherNumbersTheStandIn)
{
    // The remainder takes the last argument through 0 to 3 along the way.
    for (int episode = 1; episode <= kEpisodeCount; ++episode)
        scene->add(CommonUtil::getEpisodeFlag(episode, 100, 50, episode % 4));
    EXPECT_FALSE(player.seesPicture(ImageManager::kDefaultPicture));

    EXPECT_THAT(scene->add(CommonUtil::getEpisodeFlag(28, 100, 50, 0))->children(), SizeIs(1));
    EXPECT_TRUE(player.seesPicture(ImageManager::kDefaultPicture));
}

TEST_F(Sprites, TheOutlineShaderPaintsAroundAPicture)
{
    Sprite* sprite = scene->add(kit::picture("images/common/character/normal.png"), {300, 300});
    // Counts nearly pure green pixels. The picture must have none of its own, or the count after
    // the shader is set would prove nothing.
    const auto greenPixels = [] {
        return std::ranges::count_if(mainLoop().screenshot().pixels,
                                     [](Rgba pixel) { return pixel.g > 200 && pixel.r < 40 && pixel.b < 40; });
    };
    EXPECT_EQ(greenPixels(), 0);

    sprite->setShader(ShaderUtil::getStrokeProgramState(0, {0, 255, 0}, {}, {}));
    EXPECT_GT(greenPixels(), 100);
}

TEST_F(Sprites, AnAnimationStepsRowByRowWhileVisibleAndEndsAsAsked)
{
    // A sheet of 200 x 200 in cells of 100 gives two rows of two, so the fourth and last frame
    // starts at (100, 100).
    SpriteAnimation* animation =
        scene->add(SpriteAnimation::create(allocate<Texture>(Size(200, 200), 1.f), 100, 100, 50, 4));
    animation->runAnimation(1, false, false);
    // Time spent hidden does not count: after a whole second the first frame still stands.
    animation->setVisible(false);
    player.wait(1);
    EXPECT_EQ(animation->textureRect(), Rect(0, 0, 100, 100));

    animation->setVisible(true);
    player.wait(1);
    EXPECT_EQ(animation->textureRect(), Rect(100, 100, 100, 100));

    // With these flags the animation hides itself after its second run and goes back to the first
    // frame, whereas the run above stayed visible on its last one.
    animation->runAnimation(2, true, true);
    player.wait(0.4f);
    EXPECT_TRUE(animation->isVisible());
    player.wait(0.3f);
    EXPECT_FALSE(animation->isVisible());
    EXPECT_EQ(animation->textureRect(), Rect(0, 0, 100, 100));
}

// Any address that the server answers will do for a picture's, since the answers are scripted.
class Profiles : public WidgetTest {
protected:
    Profiles() { UserInfo::getInstance()->m_IsGuest = false; }

    ProfileSprite* addProfile(const std::string& query = "")
    {
        // The query makes a different address of the same file, so requests for either are counted
        // together.
        return scene->add(ProfileSprite::create(server.contentUrl() + "mobile/0008/version.txt" + query,
                                                "images/common/icon/profile.png", 50, 50));
    }
    std::size_t downloads() const { return server.requests(server.kVersionFile).size(); }
};

TEST_F(Profiles, APictureArrivesAfterRetriesFitsItsBoxAndIsNotFetchedAgain)
{
    // Two refusals and then the picture make the three downloads counted at the end.
    server.script(Fault::httpStatus(404), server.kVersionFile, 2);
    server.script(Fault::rawBody(*files::read("images/login/bg.jpg")), server.kVersionFile);
    const ProfileSprite* profile = addProfile();
    EXPECT_FALSE(profile->isVisible());

    player.wait(1);
    EXPECT_TRUE(profile->isVisible() && profile->isDownloaded());
    EXPECT_FLOAT_EQ(profile->bounds().width, 50);

    // Visible at once, with no wait in between, so the picture comes from what the first profile
    // fetched.
    EXPECT_TRUE(addProfile()->isVisible());
    player.wait(1);
    EXPECT_EQ(downloads(), 3u);
}

// Its status said 200, but half a picture is none.
TEST_F(Profiles, APictureCutShortIsFetchedAgain)
{
    const std::string picture = *files::read("images/login/bg.jpg");
    Fault half = Fault::rawBody(picture);
    // The picture has to be found incomplete after the transfer, which makes two downloads: the
    // half and the whole.
    half.delivery = desktop::Delivery::Half;
    server.script(half, server.kVersionFile);
    server.script(Fault::rawBody(picture), server.kVersionFile);
    const ProfileSprite* profile = addProfile();

    player.wait(1);
    EXPECT_TRUE(profile->isVisible() && profile->isDownloaded());
    EXPECT_EQ(downloads(), 2u);
}

TEST_F(Profiles, FourFailuresLeaveThePlaceholderAndSomeAddressesAreNeverTried)
{
    // The profile goes away while its request is under way. The answer must cope with that, and no
    // retry may follow, hence one download.
    addProfile()->removeFromParent();
    drainAutoreleased();
    player.wait(1);
    EXPECT_EQ(downloads(), 1u);

    // Nothing is scripted, so no answer is a picture. This profile uses up its four tries and
    // keeps the placeholder; the "?Guest" one adds no request, which gives 1 + 4.
    const ProfileSprite* profile = addProfile();
    addProfile("?Guest");
    player.wait(1);
    EXPECT_TRUE(profile->isVisible() && !profile->isDownloaded());
    EXPECT_EQ(downloads(), 1u + 4);
}

} // namespace
