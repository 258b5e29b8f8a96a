/*
 * Turns PNG or JPEG bytes into premultiplied RGBA pixels, and such pixels back into a PNG file.
 * Decoding reads type and size from the raw bytes first and gives up there on a bad claim, before
 * SDL_image allocates anything. The surface is then converted straight into the image's own buffer
 * and premultiplied in place. Saving divides the alpha out again, since PNG stores straight
 * colours.
 */
#include "engine/gfx/Image.h"

#include "engine/core/Log.h"
#include "engine/core/Owned.h"
#include "engine/io/Files.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>

namespace engine {
namespace {

using namespace std::string_view_literals;
using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;

// The sv suffix keeps the zero bytes, at the first of which a view made from a plain literal would
// end. These are 16 bytes, so the width is read at 16 and the height at 20.
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr std::string_view kPngEnd = "IEND\xae\x42\x60\x82";
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr std::string_view kJpegEnd = "\xff\xd9";

// What a complete file says about itself. The decoders allocate whatever is claimed, and paint a cut-off JPEG grey.
struct Claim {
    const char* type;
    std::size_t width;
    std::size_t height;
};

// Bytes past the end are left out, so a position beyond the data gives 0, which also ends the walk
// in jpegClaim. The bytes 01 2c give 1 * 256 + 44 = 300.
std::size_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length)
{
    std::size_t number = 0;
    for (const unsigned char byte : bytes.substr(std::min(at, bytes.size()), length))
        number = number << 8 | byte;
    return number;
}

std::optional<Claim> pngClaim(std::string_view bytes)
{
    if (bytes.rfind(kPngEnd) == bytes.npos)
        return std::nullopt;
    return Claim{"PNG", bigEndian(bytes, kPngStart.size(), 4), bigEndian(bytes, kPngStart.size() + 4, 4)};
}

// Hops from segment to segment, keeps the size from the first frame header, and decides at the
// first scan. A scan with no frame header before it gives nothing, as the claim is still empty
// then.
std::optional<Claim> jpegClaim(std::string_view bytes)
{
    constexpr std::size_t kPadding = 0xff;
    constexpr std::size_t kScan = 0xda;
    const auto isFrameHeader = [](std::size_t marker) {
        return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    };
    const auto hasLength = [](std::size_t marker) { return marker >= 0xc0 && (marker < 0xd0 || marker > 0xd9); };

    std::optional<Claim> claim;
    for (std::size_t at = kJpegStart.size(); bigEndian(bytes, at, 1) == kPadding;) {
        const std::size_t marker = bigEndian(bytes, at + 1, 1);
        if (marker == kScan)
            return bytes.substr(at).rfind(kJpegEnd) != bytes.npos ? claim : std::nullopt;
        if (!hasLength(marker))
            break;
        // Marker and length take four bytes and the sample precision one; then comes the height,
        // and only after it the width.
        if (isFrameHeader(marker) && !claim)
            claim = {"JPG", bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // leads to 20. A second ff is mere fill, so one step makes it the possible start of a
        // marker.
        at += marker == kPadding ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

Rgba straightAlpha(Rgba pixel)
{
    // Adding half the alpha rounds to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    // The limit of 255 catches a channel that exceeds its alpha.
    const auto undo = [&](int channel) {
        return static_cast<std::uint8_t>(pixel.a ? std::min(255, (channel * 255 + pixel.a / 2) / pixel.a) : 0);
    };
    return {undo(pixel.r), undo(pixel.g), undo(pixel.b), pixel.a};
}

} // namespace

std::optional<Image> Image::decode(std::string_view bytes)
{
    const std::optional<Claim> claim = bytes.starts_with(kPngStart)    ? pngClaim(bytes)
                                       : bytes.starts_with(kJpegStart) ? jpegClaim(bytes)
                                                                       : std::nullopt;
    if (!claim || std::max(claim->width, claim->height) > kMaxSide || bytes.size() > INT_MAX)
        return std::nullopt;

    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE lets SDL_image close the source, also when decoding fails.
    OwnedSurface surface(IMG_LoadTyped_RW(source, SDL_TRUE, claim->type));
    // SDL_ConvertPixels gets only a format and bytes, so palette colours and a colour key have to
    // become plain RGBA before it runs.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get())))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Image image{surface->w, surface->h, std::vector<Rgba>(static_cast<std::size_t>(surface->w) * surface->h)};
    Rgba* pixels = image.pixels.data();
    const int pitch = image.width * static_cast<int>(sizeof(Rgba));
    if (SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, pixels, pitch) != 0)
        return std::nullopt;

    // SDL premultiplies only this format, which has its alpha in the same byte as ours.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    if (surface->format->Amask)
        SDL_PremultiplyAlpha(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, pixels, pitch,
                             SDL_PIXELFORMAT_ARGB8888, pixels, pitch);
    return image;
}

std::optional<Image> Image::load(const std::string& path)
{
    const std::optional<std::string> bytes = files::read(path);
    std::optional<Image> image = bytes ? decode(*bytes) : std::nullopt;
    if (!image && !files::isFile(path))
        logMissing("picture", path);
    else if (!image)
        logWarning("picture {} is damaged or too large", path);
    return image;
}

bool Image::savePng(const std::string& path) const
{
    std::vector<Rgba> straight(pixels.size());
    std::transform(pixels.begin(), pixels.end(), straight.begin(), straightAlpha);
    const OwnedSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        straight.data(), width, height, 32, width * static_cast<int>(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
