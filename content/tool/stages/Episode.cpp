#include "content/tool/stages/Episode.h"

#include "content/tool/Fail.h"
#include "content/tool/Files.h"
#include "content/tool/stages/Canvas.h"
#include "content/tool/stages/Composer.h"
#include "content/tool/stages/FrameSheet.h"
#include "content/tool/stages/Jpeg.h"
#include "content/tool/stages/Parallel.h"

#include <zip.h>

#include <filesystem>

namespace content {
namespace {

// Contents by name.
using Files = std::map<std::string, std::string>;

std::string jpegOf(Canvas canvas, const Scene& scene, Side side)
{
    canvas.paint(scene, side);
    return jpeg::encode(canvas.image());
}

// The outermost pixels are the picture's own, so that not even compression noise marks the frame's edge.
Image patchOf(const Image& shown, const Image& altered, const Rect& frame)
{
    Image patch = shown.cropped(frame);
    patch.draw(altered.cropped(frame.grown(-1)), 1, 1);
    return patch;
}

Files filesOf(const Library& library, const Stage& stage)
{
    Files files;
    FrameSheet sheet;
    for (int step = 1; step <= stage.stepCount(); ++step) {
        const Scene scene = Composer::compose(library, stage, step);
        const Canvas photo(scene.backdrop, kPictureArea);
        const Image shown = jpeg::decode(files[stage.pictureFile(step)] = jpegOf(photo, scene, Side::Left));

        // The frames go through the same compression as the picture under them. So they equal it where nothing
        // differs, have the same grain where something does, and keep no ghost of what was removed.
        const Image altered = jpeg::decode(jpegOf(photo, scene, Side::Right));
        int candidate = 0;
        for (const Difference& difference : scene.differences)
            sheet.add(stage.frameName(step, candidate++), patchOf(shown, altered, difference.frame));
    }
    const std::filesystem::path picture = stage.sheetFile(".png");
    files[picture] = sheet.picture().png();
    files[stage.sheetFile(".plist")] = sheet.propertyList(picture.filename());
    return files;
}

Files filesOf(int episode, unsigned threads)
{
    const Library library(threads);
    const auto make = [&](const Stage& stage) { return filesOf(library, stage); };
    Files files;
    for (Files& ofStage : mapInParallel(Stage::ofEpisode(episode), threads, make))
        files.merge(ofStage);
    return files;
}

// Stores the file as it is (pictures are compressed already), with a fixed date so that packs do not vary.
bool addToZip(zip_t* zip, const std::string& name, const std::string& bytes)
{
    constexpr zip_uint16_t kFirstDosDate = 1 << 5 | 1;
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, 0) : -1;
    return index >= 0 && zip_set_file_compression(zip, index, ZIP_CM_STORE, 0) == 0 &&
           zip_file_set_dostime(zip, index, 0, kFirstDosDate, 0) == 0;
}

} // namespace

void saveEpisode(int episode, const std::string& folder, unsigned threads)
{
    for (const auto& [name, bytes] : filesOf(episode, threads))
        writeFile((std::filesystem::path(folder) / name).string(), bytes);
}

void savePack(int episode, const std::string& zipFile, unsigned threads)
{
    const Files files = filesOf(episode, threads);

    std::error_code seenOnWrite;
    std::filesystem::create_directories(std::filesystem::path(zipFile).parent_path(), seenOnWrite);

    // On closing, libzip writes beside the file and renames.
    zip_t* zip = zip_open(zipFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!zip)
        fail("cannot create {}", zipFile);
    const auto add = [zip](const auto& file) { return addToZip(zip, file.first, file.second); };
    if (!std::ranges::all_of(files, add) || zip_close(zip) != 0)
        fail("cannot write {}: {}", zipFile, zip_strerror(zip));
}

} // namespace content
