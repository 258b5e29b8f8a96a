/*
 * Converts between images and JPEG bytes in memory, one row at a time, through libjpeg. Both
 * directions depend on the library's order of calls: settings go between creating the codec, or
 * reading the header, and starting it, and the result is complete once it has finished.
 */
#include "content/tool/stages/Jpeg.h"

#include "content/tool/Owned.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// Needs <cstdio> before it. Its standard error handler reports the fault and ends the tool.
#include <jpeglib.h>

namespace content::jpeg {
namespace {

constexpr int kQuality = 88;

} // namespace

std::string encode(const Image& image)
{
    jpeg_error_mgr errors;
    jpeg_compress_struct encoder;
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);

    // Null and zero make the library allocate the buffer itself and enlarge it as needed; the
    // caller then has to free it.
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &bytes, &size);
    encoder.image_width = image.width();
    encoder.image_height = image.height();
    encoder.input_components = sizeof(Pixel);
    encoder.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kQuality, true);
    encoder.optimize_coding = true;
    // Must follow the defaults, which would halve the colour resolution both ways.
    encoder.comp_info[0].h_samp_factor = 1;
    encoder.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&encoder, true);
    for (int y = 0; y < image.height(); ++y) {
        JSAMPROW row = const_cast<JSAMPROW>(&image.at(0, y).r);
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // The string copies the bytes before the temporary owner frees them.
    return {Owned<char, std::free>(reinterpret_cast<char*>(bytes)).get(), size};
}

Image decode(const std::string& bytes, std::optional<int> shorterSide)
{
    jpeg_error_mgr errors;
    jpeg_decompress_struct decoder;
    decoder.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&decoder);

    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&decoder, true);
    decoder.out_color_space = JCS_EXT_RGBA;
    if (shorterSide) {
        const int fullSide = std::min(decoder.image_width, decoder.image_height);
        // Rounds up to whole eighths: to get 300 from 1000, 3399 / 1000 gives 3, so the side
        // becomes 375, where 2 would give 250. The limit of 8 prevents enlarging.
        decoder.scale_num = std::min(kBlockSide, (*shorterSide * kBlockSide + fullSide - 1) / fullSide);
        decoder.scale_denom = kBlockSide;
    }

    jpeg_start_decompress(&decoder);
    // The output size is known only after the start, which applies the scale.
    Image image(decoder.output_width, decoder.output_height);
    for (int y = 0; y < image.height(); ++y) {
        JSAMPROW row = &image.at(0, y).r;
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return image;
}

} // namespace content::jpeg
