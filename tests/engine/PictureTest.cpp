/*
 * Checks how pictures are decoded, kept as textures and cut into frames. The helpers draw small
 * pictures and encode them through a draft file in the writable directory; the tests hand the
 * bytes to the decoder, or write them under a name that the texture cache or a frame sheet then
 * loads. Damaged, missing and oversized input has to be refused without leaving anything behind,
 * and the log has to say what was wrong.
 */
#include "engine/gfx/FrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/scene/Sprite.h"
#include "support/SceneTest.h"

#include <SDL_image.h>

#include <filesystem>

using namespace engine;
using testing::HasSubstr;

namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

// Each call overwrites the same draft, which is fine because the bytes are returned and not the
// path.
std::string pngOf(const Image& image)
{
    const std::string path = files::writableDirectory() + "draft.png";
    EXPECT_TRUE(image.savePng(path));
    return files::read(path).value();
}

std::string redJpeg()
{
    const std::string path = files::writableDirectory() + "draft.jpg";
    // 63 is no multiple of a JPEG's 8-pixel blocks, so the last column, which the decoding test
    // reads, lies in a partly filled block.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 63, 40, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 255, 0, 0));
    IMG_SaveJPG(surface, path.c_str(), 95);
    SDL_FreeSurface(surface);
    return files::read(path).value();
}

using Pictures = Sandbox;

TEST_F(Pictures, APngComesOutPremultipliedAndAJpegOpaque)
{
    // Pixels are held premultiplied, while PNG stores straight alpha: the half-opaque green is 255
    // in the file and comes back as 255 * 128 / 255 = 128.
    const Image original{2, 2, {kRed, {0, 128, 0, 128}, {}, kBlue}};
    EXPECT_EQ(Image::decode(pngOf(original)).value().pixels, original.pixels);

    const Image photo = Image::decode(redJpeg()).value();
    EXPECT_EQ(Size(photo.width, photo.height), Size(63, 40));
    // JPEG is lossy, so the colours only have to be close; the alpha is not in the file and must
    // be exact.
    EXPECT_GT(photo.at(62, 39).r, 250);
    EXPECT_LT(photo.at(62, 39).b, 5);
    EXPECT_EQ(photo.at(62, 39).a, 255);
}

TEST_F(Pictures, APictureCutShortAnywhereIsRefused)
{
    for (const std::string& whole : {pngOf({2, 1, {kRed, kBlue}}), redJpeg()})
        for (std::size_t length = 0; length < whole.size(); ++length)
            EXPECT_FALSE(Image::decode(whole.substr(0, length))) << length << " of " << whole.size();
}

TEST_F(Pictures, APictureThatClaimsAnAbsurdSizeIsRefused)
{
    // The limit itself is allowed, here as a width; one more is refused, here as a height.
    EXPECT_TRUE(Image::decode(pngOf({Image::kMaxSide, 1, std::vector(Image::kMaxSide, kRed)})));
    EXPECT_FALSE(Image::decode(pngOf({1, Image::kMaxSide + 1, std::vector(Image::kMaxSide + 1, kRed)})));

    std::string jpeg = redJpeg();
    // The baseline frame header is the marker ff c0, two bytes of length, one of precision, two of
    // height and then, at offset 7, two of width. The picture now claims to be 32767 wide with the
    // data of 63.
    jpeg.replace(jpeg.find("\xff\xc0") + 7, 2, "\x7f\xff");
    EXPECT_FALSE(Image::decode(jpeg));
}

TEST_F(Pictures, TheLogTellsAMissingFileFromADamagedOne)
{
    allowMissingAssets();
    EXPECT_FALSE(Image::load("images/nothing.png"));
    EXPECT_FALSE(Image::load(writeFile("page.png", "<html>")));
    EXPECT_THAT(log(), HasSubstr("missing picture: images/nothing.png"));
    EXPECT_THAT(log(), HasSubstr("page.png is damaged"));
}

using Textures = SceneTest;

TEST_F(Textures, APrefetchedPictureLoadsAsTheFileAndAMissingOneIsLoggedOnce)
{
    allowMissingAssets();
    const std::string path = writeFile("early.png", pngOf({3, 2, std::vector(6, kBlue)}));
    textures().prefetch({path, "images/nothing.png"});

    const Texture* early = textures().load(path);
    ASSERT_TRUE(early);
    EXPECT_EQ(early->size(), Size(3, 2));
    EXPECT_EQ(early->coverage({0, 0, 3, 2}), Texture::Coverage::Opaque);
    EXPECT_EQ(textures().load(path), early);
    EXPECT_FALSE(textures().load("images/nothing.png"));
    const std::string lines = log();
    // The first and the last match coincide, so the message is there no more than once, although
    // prefetch() and load() both met the missing file.
    EXPECT_EQ(lines.find("missing picture"), lines.rfind("missing picture")) << lines;
}

TEST_F(Textures, OnlyAPictureThatNothingHoldsIsDropped)
{
    const std::string held = writeFile("held.png", pngOf({1, 1, {kRed}}));
    const std::string loose = writeFile("loose.png", pngOf({1, 1, {kBlue}}));
    const std::string other = writeFile("other.png", pngOf({1, 1, {kBlue}}));
    // The sprite holds its texture, while the other two are left to the cache alone.
    // removeIfUnused() affects just the path it is given, so other stays until removeUnused().
    const Ref<Sprite> sprite = Sprite::create(textures().load(held));
    textures().load(loose);
    textures().load(other);

    textures().removeIfUnused(held);
    textures().removeIfUnused(loose);
    EXPECT_TRUE(textures().find(held));
    EXPECT_FALSE(textures().find(loose));
    EXPECT_TRUE(textures().find(other));

    textures().removeUnused();
    EXPECT_TRUE(textures().find(held));
    EXPECT_FALSE(textures().find(other));
}
class FrameSheets : public SceneTest {
protected:
    // The picture is 8 x 8, and only its lower half has the colour.
    static void writePicture(const std::string& name, Rgba color)
    {
        // Rows run from the top: these 32 pixels are the four white rows, and resize() keeps them
        // and appends four coloured ones.
        Image image{8, 8, std::vector<Rgba>(32, kWhite)};
        image.pixels.resize(64, color);
        writeFile(name, pngOf(image));
    }

    // Besides a plain frame, the sheet has one with another key and blanks between the numbers,
    // one that reaches x = 12 in a picture 8 wide, and one with a NaN, which slips through range
    // checks because its comparisons are false.
    static std::string sheetFor(const std::string& picture)
    {
        return R"(<?xml version="1.0"?><plist version="1.0"><dict><key>frames</key><dict>
            <key>lower</key><dict><key>frame</key><string>{{0,4},{8,4}}</string></dict>
            <key>spaced</key><dict><key>textureRect</key><string>{ {1, 2}, {3, 4} }</string></dict>
            <key>beyond</key><dict><key>frame</key><string>{{4,4},{8,4}}</string></dict>
            <key>senseless</key><dict><key>frame</key><string>{{nan,0},{1,1}}</string></dict>
            </dict><key>metadata</key><dict><key>textureFileName</key><string>)" +
               picture + "</string></dict></dict></plist>";
    }
};

TEST_F(FrameSheets, AFrameShowsItsPartAndANewPackAtTheSamePathReplacesIt)
{
    const std::string sheet = writeFile("pack/spot.plist", sheetFor("atlas.png"));
    for (const Rgba color : {kRed, kBlue}) {
        writePicture("pack/atlas.png", color);
        spriteFrames().addSheet(sheet);
        // The red sprite stays in the scene and keeps its texture in use, so the second round must
        // get the new picture although the old one is still held.
        scene->add(Sprite::create(spriteFrames().find("lower")), {50, 50});
        EXPECT_EQ(frames::pixelAt({50, 50}), color);
    }
}

TEST_F(FrameSheets, ThePictureIsNamedAfterTheSheetByDefaultAndFramesOutsideItAreDropped)
{
    writePicture("spot.png", kRed);
    spriteFrames().addSheet(writeFile("spot.plist", sheetFor("")));

    ASSERT_TRUE(spriteFrames().find("spaced"));
    EXPECT_EQ(spriteFrames().find("spaced")->rect, Rect(1, 2, 3, 4));
    EXPECT_FALSE(spriteFrames().find("beyond"));
    EXPECT_FALSE(spriteFrames().find("senseless"));
}

TEST_F(FrameSheets, ABadSheetAddsNothing)
{
    allowMissingAssets();
    writePicture("outside.png", kRed);
    writePicture("pack/atlas.png", kRed);
    std::string deep;
    for (int i = 0; i < 100'000; ++i)
        deep += "<dict>";
    const std::string huge = writeFile("pack/huge.plist", sheetFor("atlas.png"));
    // Grows the file to 4 GiB without writing the data. Cut to 32 bits, that size would read as 0.
    std::filesystem::resize_file(huge, 1ull << 32);
    spriteFrames().addSheet(huge);

    // The pictures outside the pack do exist, so only their paths can be the reason for refusing
    // them. The cut at 300 characters comes after the whole entry of lower, so a sheet read
    // halfway would be noticed. The nested dicts would exhaust the stack of a careless recursive
    // parser.
    for (const std::string& bad : {sheetFor("../outside.png"), sheetFor(files::writableDirectory() + "outside.png"),
                                   sheetFor("absent.png"), sheetFor("atlas.png").substr(0, 300), deep})
        spriteFrames().addSheet(writeFile("pack/spot.plist", bad));
    spriteFrames().addSheet("absent.plist");

    EXPECT_FALSE(spriteFrames().find("lower"));
    EXPECT_THAT(log(), HasSubstr("missing frame sheet: absent.plist"));
}

} // namespace
