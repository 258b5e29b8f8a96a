/*
 * Checks the stage tables and the pictures that go with them, both those in the game's files and
 * those the content tool packs into a zip. The fairness checks nest: expectFairEpisode goes
 * through both kinds of stage, expectFairStage loads the pictures of each step, and expectFair
 * examines one candidate pixel by pixel. They get their pictures through a Reader, so the same
 * checks serve a folder and a zip; the tables come from the game's files either way. The border
 * mask is computed once and shared by all candidates.
 */
#include "engine/gfx/FrameSheet.h"
#include "engine/gfx/Image.h"
#include "engine/io/Files.h"
#include "support/Sandbox.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>

namespace {

using engine::Image;
using engine::Rect;

constexpr int kPictureSide = 500;
// The diameter, in pixels, of the disc in the middle of a candidate that must be opaque; a
// candidate is at least this wide and high.
constexpr int kTapDisc = 44;

// Gives a file of an episode by its name in a pack; empty when there is none.
using Reader = std::function<std::string(const std::string&)>;

struct Kind {
    const char* table;
    // Numbers run on through the episodes: with 20 per episode, stage 21 is the first of episode
    // 2.
    int perEpisode;
    int steps;
    // Each step must offer more candidates than this.
    unsigned shown;

    bool isLandmark() const { return steps == 1; }
};
constexpr Kind kKinds[] = {{"json/stage.json", 20, 5, 5}, {"json/landmark_stage.json", 4, 1, 7}};

std::string contentsOf(const std::string& path)
{
    return engine::files::read(path).value_or("");
}

rapidjson::Document parsed(const std::string& text)
{
    rapidjson::Document document;
    document.Parse(text.c_str());
    return document;
}

rapidjson::Document definitionOf(const rapidjson::Document& table, int number)
{
    // A table maps a number written as text to a string that is itself JSON, hence the second
    // parse.
    return parsed(table[std::to_string(number).c_str()].GetString());
}

auto candidatesOf(const rapidjson::Document& definition, int step)
{
    // The array refers to the definition, which must outlive it.
    return definition[fmt::format("step{}_definition", step).c_str()].GetArray();
}

// One candidate, with the pictures that the player compares.
struct Patch {
    // Held by reference, so both images must outlive the patch.
    const Image& photo;
    const Image& sheet;
    int left, top;
    int sheetLeft, sheetTop;
    int width, height;

    engine::Rgba at(int x, int y) const { return sheet.at(sheetLeft + x, sheetTop + y); }

    int changeAt(int x, int y) const
    {
        const engine::Rgba over = at(x, y);
        const engine::Rgba under = photo.at(left + x, top + y);
        // The strongest of the three channels counts, and alpha is ignored: (10, 20, 30) over (10,
        // 70, 25) gives 50.
        return std::max({std::abs(over.r - under.r), std::abs(over.g - under.g), std::abs(over.b - under.b)});
    }

    bool overlaps(const Patch& other) const
    {
        // Strict comparisons let patches touch: one from 0 to 44 and one starting at 44 do not
        // overlap.
        return std::max(left, other.left) < std::min(left + width, other.left + other.width) &&
               std::max(top, other.top) < std::min(top + height, other.top + other.height);
    }
};

// Which pixels of the picture the stage border covers: its picture is drawn as a nine-patch with corners of 20, 510
// wide and centred on the picture.
const std::vector<bool>& coveredByBorder()
{
    static const std::vector<bool> covered = [] {
        constexpr int kCorner = 20;
        constexpr int kDrawn = 510;
        // The border reaches 5 pixels beyond the picture on each side, so picture pixel 0 lies
        // under drawn pixel 5.
        constexpr int kInset = (kDrawn - kPictureSide) / 2;
        const auto stroke = Image::decode(contentsOf("images/stage/stage_stroke.png"));
        std::vector<bool> mask(kPictureSide * kPictureSide);
        if (!stroke) {
            ADD_FAILURE() << "no picture of the stage border";
            return mask;
        }
        // Maps a pixel of the picture to one of the border's own: corners are copied, the stretch
        // between them is scaled. Pixel 0 takes column 5, pixel 499 is drawn at 504 and takes
        // width - 6, and pixel 250 lands at 20 + 235 * (width - 40) / 470, the middle. The width
        // serves for rows too, so this relies on a square border picture.
        const auto source = [&](int pixel) {
            const int drawn = pixel + kInset;
            if (drawn < kCorner)
                return drawn;
            if (drawn >= kDrawn - kCorner)
                return drawn - kDrawn + stroke->width;
            return kCorner + (drawn - kCorner) * (stroke->width - 2 * kCorner) / (kDrawn - 2 * kCorner);
        };
        for (int y = 0; y < kPictureSide; ++y) {
            for (int x = 0; x < kPictureSide; ++x)
                mask[y * kPictureSide + x] = stroke->at(source(x), source(y)).a > 0;
        }
        return mask;
    }();
    return covered;
}

void expectFair(const Patch& patch)
{
    // Bounds come first, because the loop reads the photo and the border mask at these places. A
    // failed ASSERT leaves just this function, and the caller goes on.
    ASSERT_GE(std::min(patch.width, patch.height), kTapDisc);
    ASSERT_GE(std::min(patch.left, patch.top), 0);
    ASSERT_LE(std::max(patch.left + patch.width, patch.top + patch.height), kPictureSide);

    constexpr int kPlainChange = 40;
    constexpr int kStrayPixels = 5; // of compression noise
    int holesInDisc = 0;
    int underBorder = 0;
    int changed = 0;
    int changedBesideRim = 0;
    int rimChange = 0;
    for (int y = 0; y < patch.height; ++y) {
        for (int x = 0; x < patch.width; ++x) {
            // Twice the offset of the pixel's centre from the patch's centre, which keeps even and
            // odd sizes in whole numbers. With a width of 44, x = 21 gives -1, half a pixel to the
            // left. As distances are doubled, they are compared with the diameter, not the radius.
            const int dx = 2 * x + 1 - patch.width;
            const int dy = 2 * y + 1 - patch.height;
            holesInDisc += dx * dx + dy * dy <= kTapDisc * kTapDisc && patch.at(x, y).a != 255;
            underBorder += coveredByBorder()[(patch.top + y) * kPictureSide + patch.left + x];

            const int change = patch.changeAt(x, y);
            changed += change > kPlainChange;
            // Rings counted from the edge inwards. Ring 0 must match the photo exactly, and ring 1
            // may hold few plain changes, so that the difference ends inside the patch.
            const int depth = std::min({x, y, patch.width - 1 - x, patch.height - 1 - y});
            rimChange += depth == 0 ? change : 0;
            changedBesideRim += depth == 1 && change > kPlainChange;
        }
    }
    EXPECT_EQ(holesInDisc, 0);
    EXPECT_EQ(underBorder, 0) << "the border hides part of it";
    EXPECT_GE(changed, 400) << "too faint to find";
    EXPECT_LE(changedBesideRim, kStrayPixels) << "the frame cuts the change off";
    EXPECT_EQ(rimChange, 0) << "a seam";
}

void expectFairStage(const Reader& read, const Kind& kind, int number, const rapidjson::Document& definition)
{
    // Stage 21 lies in 002/0021/ with spot.plist, landmark 5 in 002/landmark/ with 0005.plist.
    const std::string key = fmt::format("{:04}", number);
    const std::string folder =
        fmt::format("{:03}/{}/", (number - 1) / kind.perEpisode + 1, kind.isLandmark() ? "landmark" : key);
    SCOPED_TRACE(folder);
    const auto sheet = engine::FrameSheet::parse(read(folder + (kind.isLandmark() ? key : "spot") + ".plist"));
    ASSERT_TRUE(sheet);
    const auto texture = Image::decode(read(folder + sheet->textureName));
    ASSERT_TRUE(texture);

    for (int step = 1; step <= kind.steps; ++step) {
        // The photos are bg_01.jpg to bg_05.jpg for the steps of a stage, and bg_0005.jpg for
        // landmark 5. The same prefix begins the names of the frames in the sheet.
        const std::string prefix = kind.isLandmark() ? key : fmt::format("0{}", step);
        const auto photo = Image::decode(read(fmt::format("{}bg_{}.jpg", folder, prefix)));
        // The bounds in expectFair rest on kPictureSide alone, so a smaller photo would be read
        // outside.
        ASSERT_TRUE(photo && photo->width == kPictureSide && photo->height == kPictureSide) << prefix;

        // Collected per step, as each step has a photo of its own; patches of different steps may
        // share a place.
        std::vector<Patch> patches;
        for (const auto& spot : candidatesOf(definition, step)) {
            const std::string name = fmt::format("{}/{}.png", prefix, spot["id"].GetString());
            SCOPED_TRACE(name);
            ASSERT_TRUE(sheet->frames.contains(name));
            const Rect frame = sheet->frames.at(name);
            const Patch patch = {*photo,       *texture,     spot["x"].GetInt(), spot["y"].GetInt(),
                                 int(frame.x), int(frame.y), int(frame.width),   int(frame.height)};
            expectFair(patch);
            EXPECT_TRUE(std::ranges::none_of(patches, [&](const Patch& other) { return other.overlaps(patch); }));
            patches.push_back(patch);
        }
    }
}

void expectFairEpisode(const Reader& read, int episode)
{
    for (const Kind& kind : kKinds) {
        const rapidjson::Document table = parsed(contentsOf(kind.table));
        for (int number = (episode - 1) * kind.perEpisode + 1; number <= episode * kind.perEpisode; ++number)
            expectFairStage(read, kind, number, definitionOf(table, number));
    }
}

std::string entryOf(zip_t* zip, const std::string& name)
{
    zip_stat_t entry;
    if (zip_stat(zip, name.c_str(), 0, &entry) != 0)
        return "";
    std::string bytes(entry.size, '\0');
    zip_file_t* file = zip_fopen_index(zip, entry.index, 0);
    zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    return bytes;
}

class StageMaker : public Sandbox {
protected:
    // Runs the tool as the server does, from some other folder, and gives the path of the zip.
    static std::string makePack(int episode, int threads)
    {
        // Named after the thread count, so that packs made with different counts do not overwrite
        // each other.
        std::string path = fmt::format("{}{}.zip", engine::files::writableDirectory(), threads);
        // Started in the root folder, so the tool has to find its data without help from the
        // working directory.
        const std::string command = fmt::format("cd / && '{}velmora-content' pack {} '{}' --threads {}",
                                                engine::files::programDirectory(), episode, path, threads);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return path;
    }
};

TEST_F(StageMaker, EveryStepOffersMoreDifferencesThanItShowsAndNoneRepeatsAnother)
{
    // Shared by both kinds and all steps, so a layout may not return anywhere. The order of the
    // candidates is part of it.
    std::set<std::vector<int>> layouts;
    for (const Kind& kind : kKinds) {
        const rapidjson::Document table = parsed(contentsOf(kind.table));
        // The 27 episodes give 540 stages and 108 landmark stages.
        ASSERT_EQ(table.MemberCount(), 27u * kind.perEpisode);
        for (int number = 1; number <= 27 * kind.perEpisode; ++number) {
            const rapidjson::Document definition = definitionOf(table, number);
            for (int step = 1; step <= kind.steps; ++step) {
                std::set<std::string> ids;
                std::vector<int> layout;
                for (const auto& spot : candidatesOf(definition, step)) {
                    ids.insert(spot["id"].GetString());
                    layout.insert(layout.end(), {spot["x"].GetInt(), spot["y"].GetInt()});
                }
                EXPECT_GT(ids.size(), kind.shown) << kind.table << ' ' << number;
                EXPECT_TRUE(layouts.insert(layout).second) << kind.table << ' ' << number;
            }
        }
    }
}

TEST_F(StageMaker, StarsTakeSomeCombosButNoHaste)
{
    // Five steps with five differences at 100 points each: 2500.
    constexpr int kWithoutCombos = 25 * 100;
    // The same 25 finds as runs of three and two in each step, where each further find of a run
    // earns 100 more: 5 * 900 = 4500.
    constexpr int kTwoShortRunsInEachStep = 5 * (100 + 200 + 300 + 100 + 200);

    const rapidjson::Document table = parsed(contentsOf("json/stage.json"));
    for (int number = 1; number <= 540; ++number) {
        SCOPED_TRACE(number);
        const rapidjson::Document stage = definitionOf(table, number);
        EXPECT_LE(stage["star1score"].GetInt(), kWithoutCombos);
        EXPECT_GT(stage["star2score"].GetInt(), kWithoutCombos);
        EXPECT_GT(stage["star3score"].GetInt(), stage["star2score"].GetInt());
        EXPECT_LE(stage["star3score"].GetInt(), kTwoShortRunsInEachStep);
    }
}

TEST_F(StageMaker, EveryLandmarkCarriesItsNameInEachLanguage)
{
    const rapidjson::Document table = parsed(contentsOf("json/landmark_stage.json"));
    for (int number = 1; number <= 108; ++number) {
        const rapidjson::Document landmark = definitionOf(table, number);
        for (const char* language : {"en", "de", "fr", "es", "ko", "pt", "ja", "zh"})
            EXPECT_STRNE(landmark[language].GetString(), "") << number << ' ' << language;
    }
}

TEST_F(StageMaker, TheLandmarkStagesOfACityShowItsSkyEachAroundALandmarkOfItsOwn)
{
    // The average colour of a square, whose corner is given.
    const auto average = [](const Image& image, int left, int top, int side) {
        std::array<int, 3> sum{};
        for (int y = top; y < top + side; ++y) {
            for (int x = left; x < left + side; ++x) {
                const engine::Rgba pixel = image.at(x, y);
                sum = {sum[0] + pixel.r, sum[1] + pixel.g, sum[2] + pixel.b};
            }
        }
        return std::array{sum[0] / (side * side), sum[1] / (side * side), sum[2] / (side * side)};
    };
    const auto postcard = Image::decode(contentsOf("images/episode/citymap/1.jpg"));
    ASSERT_TRUE(postcard);
    // Nothing is set into the picture's outermost pixels, which the border covers.
    const auto sky = average(*postcard, 0, 0, 6);

    std::vector<Image> pictures;
    for (int number = 1; number <= 4; ++number) {
        const auto picture =
            Image::decode(contentsOf(fmt::format("images/stageimg/001/landmark/bg_{:04}.jpg", number)));
        ASSERT_TRUE(picture);
        const auto top = average(*picture, 0, 0, 6);
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(top[channel], sky[channel], 6) << number;
        pictures.push_back(*picture);
    }

    // Where the landmark stands, the pictures have little in common.
    constexpr int kLeft = 170;
    constexpr int kTop = 120;
    constexpr int kSide = 160;
    for (std::size_t first = 0; first < pictures.size(); ++first) {
        for (std::size_t second = first + 1; second < pictures.size(); ++second) {
            int change = 0;
            for (int y = kTop; y < kTop + kSide; ++y) {
                for (int x = kLeft; x < kLeft + kSide; ++x) {
                    const engine::Rgba one = pictures[first].at(x, y);
                    const engine::Rgba other = pictures[second].at(x, y);
                    // Three channels are summed, so the limit of 30 per pixel below means about 10
                    // per channel on average.
                    change += std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b);
                }
            }
            EXPECT_GT(change / (kSide * kSide), 30) << first + 1 << ' ' << second + 1;
        }
    }
}

TEST_F(StageMaker, EveryDifferenceOfTheFirstEpisodeIsFair)
{
    // The border covers the picture's edge and more of its corners, and nothing in the middle.
    const std::vector<bool>& covered = coveredByBorder();
    // Tests the mask before it is used: an empty one would let every patch pass the border check.
    // The four points are the left edge, a corner, a spot just inside the edge, and the centre.
    EXPECT_TRUE(covered[250 * kPictureSide] && covered[6 * kPictureSide + 4]);
    EXPECT_FALSE(covered[250 * kPictureSide + 2] || covered[250 * kPictureSide + 250]);
    expectFairEpisode([](const std::string& name) { return contentsOf("images/stageimg/" + name); }, 1);
}

TEST_F(StageMaker, ThePackOfTheSubtlestEpisodeIsFairAndTheSameWhateverTheThreads)
{
    const std::string pack = makePack(27, 3);
    // Compared byte for byte, so the order in which threads finish may not show in the zip.
    // EXPECT_TRUE keeps a failure from printing both files.
    EXPECT_TRUE(contentsOf(pack) == contentsOf(makePack(27, 4)));

    zip_t* zip = zip_open(pack.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr);
    ASSERT_TRUE(zip);
    expectFairEpisode([zip](const std::string& name) { return entryOf(zip, name); }, 27);
    // Closes without writing. Failed assertions in the helpers do not skip this, since they leave
    // just the helper.
    zip_discard(zip);
}

} // namespace
