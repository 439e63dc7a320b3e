/*
 * Translates between encoded PNG or JPEG bytes in memory and the RGBA rows of an Image, using
 * libpng and libjpeg. Decoding looks at the signature, reads the header, lets Image::init accept
 * or refuse the size, and then unpacks straight into the image's buffer. Apart from PNG reading,
 * which uses libpng's simplified interface, library errors come back by longjmp to a setjmp in the
 * function that owns the library's structures, which then frees them. Such a jump runs no
 * destructors, so the row helpers in between hold no objects that need one.
 */
#include "engine/io/ImageCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <png.h>

#include "engine/io/Image.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::string_view kJpegSignature = "\xFF\xD8";
constexpr const char* kTooLarge = "the picture is too large";
constexpr int kJpegQuality = 90;

bool decodePng(Bytes bytes, Image& image, std::string& error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        png.format = PNG_FORMAT_RGBA;
        // Only the header has been read so far, so an oversized picture is refused before its
        // pixels are allocated. The read is then given up halfway, and png_image_free must release
        // its state; png_image_finish_read does that by itself.
        if (!image.init(static_cast<int>(png.width), static_cast<int>(png.height))) {
            png_image_free(&png);
            error = kTooLarge;
            return false;
        }
        // A row stride of 0 means rows without padding, which is how Image lays them out.
        if (png_image_finish_read(&png, nullptr, image.getData().data(), 0, nullptr)) return true;
    }
    error = png.message;
    return false;
}

/// Turns libjpeg's errors, which by default end the process, into a jump back to the caller.
struct JpegErrors : jpeg_error_mgr {
    // jpeg_std_error fills in the whole table of handlers, so the two replacements must come after
    // it.
    JpegErrors() : jpeg_error_mgr{} {
        jpeg_std_error(this);
        error_exit = jumpBack;
        // A warning means damaged data, of which libjpeg would make up the rest.
        emit_message = [](j_common_ptr info, int level) {
            if (level < 0) jumpBack(info);
        };
    }

    // libjpeg knows only the base struct, but info->err was set to a JpegErrors, so the cast back
    // holds. The text is formatted before the jump, while the failing object is still intact.
    static void jumpBack(j_common_ptr info) {
        auto* errors = static_cast<JpegErrors*>(info->err);
        errors->format_message(info, errors->message);
        std::longjmp(errors->caller, 1);
    }

    // Must be filled by setjmp before the first libjpeg call that can fail.
    std::jmp_buf caller{};
    char message[JMSG_LENGTH_MAX]{};
};

bool readJpegRows(jpeg_decompress_struct& jpeg, Image& image) {
    jpeg_read_header(&jpeg, TRUE);
    if (!image.init(static_cast<int>(jpeg.image_width), static_cast<int>(jpeg.image_height))) return false;
    // jpeg_read_header picks a default output format, so this choice has to follow it and precede
    // jpeg_start_decompress. The extended format also fills the alpha byte with 255.
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = image.getRow(static_cast<int>(jpeg.output_scanline)).data();
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    return true;
}

bool decodeJpeg(Bytes bytes, Image& image, std::string& error) {
    JpegErrors errors;
    jpeg_decompress_struct jpeg{};
    jpeg.err = &errors;
    // Reached a second time when libjpeg fails, even inside jpeg_create_decompress. The struct
    // starts zeroed, so destroying it works at that stage too.
    if (setjmp(errors.caller)) {
        jpeg_destroy_decompress(&jpeg);
        error = errors.message;
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, bytes.data(), bytes.size());
    const bool fits = readJpegRows(jpeg, image);
    jpeg_destroy_decompress(&jpeg);
    // Damaged data leaves through the jump above, so a plain false can only mean that init refused
    // the size.
    if (!fits) error = kTooLarge;
    return fits;
}

void writeJpegRows(jpeg_compress_struct& jpeg, const Image& image) {
    jpeg.image_width = image.getWidth();
    jpeg.image_height = image.getHeight();
    jpeg.input_components = Image::kBytesPerPixel;
    jpeg.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on in_color_space, so that is set before, and the quality, which they
    // would overwrite, after. The alpha byte of the input is ignored.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        auto* row = const_cast<JSAMPROW>(image.getRow(static_cast<int>(jpeg.next_scanline)).data());
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
}

/// The buffer that libjpeg allocates and grows for what it writes.
struct JpegOutput {
    // jpeg_mem_dest allocates with malloc, and jpeg_destroy_compress leaves the buffer to the
    // caller.
    ~JpegOutput() { std::free(bytes); }

    unsigned char* bytes = nullptr;
    unsigned long size = 0;
};

// libpng delivers the file in pieces, in order; the io pointer is the Data given to
// png_set_write_fn.
void appendToFile(png_structp png, png_bytep bytes, size_t count) {
    auto& file = *static_cast<Data*>(png_get_io_ptr(png));
    file.insert(file.end(), bytes, bytes + count);
}

void writePngRows(png_structp png, png_infop info, const Image& image, bool withAlpha) {
    png_set_IHDR(png, info, image.getWidth(), image.getHeight(), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Pictures are saved in the middle of play, so speed counts for more than size.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    // Drops the fourth byte of each pixel on the way out. It must follow png_write_info, since
    // libpng checks the filler against the colour type that the header has set.
    if (!withAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < image.getHeight(); ++y) png_write_row(png, image.getRow(y).data());
    png_write_end(png, info);
}

bool writePng(const Image& image, bool withAlpha, Data& file) {
    const auto jumpBack = [](png_structp png, png_const_charp) { png_longjmp(png, 1); };
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, [](png_structp, png_const_charp) {});
    png_infop info = png_create_info_struct(png);
    // png_create_info_struct gives null for a null png, so this one test covers both allocations.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    // The empty flush function is needed: for null libpng would install its own, which takes the
    // io pointer for a FILE.
    png_set_write_fn(png, &file, appendToFile, [](png_structp) {});
    writePngRows(png, info, image, withAlpha);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

// After a failure the image may already have its new size and part of the pixels, so it should not
// be used.
bool decodeImage(Bytes bytes, Image& image, std::string& error) {
    if (asText(bytes).starts_with(kPngSignature)) return decodePng(bytes, image, error);
    if (asText(bytes).starts_with(kJpegSignature)) return decodeJpeg(bytes, image, error);
    error = "it is neither a PNG nor a JPEG";
    return false;
}

Data encodePng(const Image& image, bool withAlpha) {
    Data file;
    // A failed write may have left the first part of a file behind.
    if (!writePng(image, withAlpha, file)) file.clear();
    return file;
}

Data encodeJpeg(const Image& image) {
    JpegErrors errors;
    // Declared before setjmp, so its destructor frees the buffer on the error path as well.
    JpegOutput output;
    jpeg_compress_struct jpeg{};
    jpeg.err = &errors;
    if (setjmp(errors.caller)) {
        jpeg_destroy_compress(&jpeg);
        return {};
    }
    jpeg_create_compress(&jpeg);
    jpeg_mem_dest(&jpeg, &output.bytes, &output.size);
    writeJpegRows(jpeg, image);
    jpeg_destroy_compress(&jpeg);
    return {output.bytes, output.bytes + output.size};
}

}  // namespace engine
