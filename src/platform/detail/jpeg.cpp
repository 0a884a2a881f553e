// JPEG in and out. The library reports an error by not returning, so each use of it runs inside `ErrorTrap::Run`.

#include <csetjmp>
#include <cstdio>
#include <memory>

// This needs <cstdio> before it.
#include <jpeglib.h>

// This needs the version macros of the one above.
#include <jerror.h>

#include "platform/detail/image_codecs.h"

namespace {

// The APP1 segment, where JPEG files carry EXIF.
constexpr int EXIF_MARKER = JPEG_APP0 + 1;
// A segment's length is a two-byte number, so this limit keeps any segment whole.
constexpr unsigned MAX_MARKER_BYTES = 0xFFFF;
constexpr int MAX_SCANS = 200;  // Real pictures have about ten; a made-up one can keep the decoder busy for hours.

// The handlers get only a pointer to the base structure and cast it back to reach `landing` and
// `message`, so a codec's `err` must point to an `ErrorTrap`.
class ErrorTrap : public jpeg_error_mgr {
public:
    ErrorTrap() {
        // Fills in every handler, so the two replacements must come after it.
        jpeg_std_error(this);
        error_exit = Abort;
        emit_message = OnMessage;
    }

    /// An error jumps out of `steps`, so they must hold nothing that has a destructor.
    template <class Steps>
    void Run(Steps steps) {
        // `setjmp` returns 0 at first and the steps run. After `Abort` it returns 1, and the
        // exception starts here, so it does not have to pass through the library's C frames.
        if (setjmp(landing)) throw ImageError(std::string("JPEG: ") + message);
        steps();
    }

private:
    static void Abort(j_common_ptr codec) {
        auto* trap = static_cast<ErrorTrap*>(codec->err);
        // Written before the jump, while the codec's error details are at hand; as a member, the
        // text outlives the frames that are left.
        trap->format_message(codec, trap->message);
        std::longjmp(trap->landing, 1);
    }

    /// The library only warns of missing data and fills in grey. Other warnings are quirks that cameras have.
    static void OnMessage(j_common_ptr codec, int /*level*/) {
        // The library calls this for trace messages as well, so the code is compared and anything
        // not listed is ignored.
        for (const int loss : {JWRN_JPEG_EOF, JWRN_HIT_MARKER, JWRN_HUFF_BAD_CODE, JWRN_MUST_RESYNC}) {
            if (codec->err->msg_code == loss) Abort(codec);
        }
    }

    std::jmp_buf landing;
    char message[JMSG_LENGTH_MAX] = {};
};

void LimitScans(j_common_ptr codec) {
    // The cast holds because this monitor is attached to a decoder only.
    const int scan = reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number;
    if (scan > MAX_SCANS) ERREXIT1(codec, JERR_BAD_SCAN_SCRIPT, scan);
}

std::string FindExif(const jpeg_decompress_struct& decoder) {
    for (jpeg_saved_marker_ptr marker = decoder.marker_list; marker; marker = marker->next) {
        const std::string_view content(reinterpret_cast<const char*>(marker->data), marker->data_length);
        // Other data, such as XMP, also travels in APP1 segments, so the header decides. The
        // header stays in the result.
        if (content.starts_with(EXIF_HEADER)) return std::string(content);
    }
    return {};
}

JSAMPROW Row(const Bitmap& bitmap, std::size_t row) {
    // The library's row type is not const. The encoder only reads through it; the decoder writes,
    // but into a bitmap of its own that is not const.
    return const_cast<JSAMPROW>(&bitmap.pixels[row * bitmap.width * BYTES_PER_PIXEL]);
}

/// Lets the encoder write into a string that grows.
struct StringDestination : jpeg_destination_mgr {
    static constexpr std::size_t FIRST_BYTES = 65536;

    StringDestination() : jpeg_destination_mgr{} {
        init_destination = [](j_compress_ptr encoder) { Of(encoder).Grow(); };
        // The library calls this when the buffer is completely full, which is why `Grow` may count
        // all of `bytes` as used.
        empty_output_buffer = [](j_compress_ptr encoder) -> boolean {
            Of(encoder).Grow();
            return TRUE;
        };
        term_destination = [](j_compress_ptr encoder) {
            // Cuts off the unused tail: with 65536 bytes of which 60000 are free, 5536 remain.
            Of(encoder).bytes.resize(Of(encoder).bytes.size() - Of(encoder).free_in_buffer);
        };
    }

    static StringDestination& Of(j_compress_ptr encoder) { return *static_cast<StringDestination*>(encoder->dest); }

    void Grow() {
        const std::size_t used = bytes.size();
        // The sizes run 65536, 131072, 262144 and so on. Resizing can move the string, so the
        // write position is computed anew each time.
        bytes.resize(used ? 2 * used : FIRST_BYTES);
        next_output_byte = reinterpret_cast<JOCTET*>(bytes.data()) + used;
        free_in_buffer = bytes.size() - used;
    }

    std::string bytes;
};

}  // namespace

StoredImage DecodeJpeg(std::string_view bytes) {
    ErrorTrap trap;
    jpeg_progress_mgr progress{.progress_monitor = LimitScans};
    jpeg_decompress_struct decoder{.err = &trap};
    // Declared after the decoder, trap and monitor, so it runs while they still exist. The decoder
    // starts zeroed, so destroying it is harmless even if creating it failed.
    const std::unique_ptr<jpeg_decompress_struct, void (*)(j_decompress_ptr)> cleanUp(&decoder,
                                                                                      jpeg_destroy_decompress);
    trap.Run([&] {
        jpeg_create_decompress(&decoder);
        // Creating the decoder clears the structure apart from `err`, so the monitor can be
        // attached only now.
        decoder.progress = &progress;
        jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        // Must precede the reading of the header, during which unsaved segments are skipped.
        jpeg_save_markers(&decoder, EXIF_MARKER, MAX_MARKER_BYTES);
        jpeg_read_header(&decoder, TRUE);
    });

    // The string and the pixels are made between the two runs, where no jump can skip their
    // destructors. This also puts the size check of `Allocate` ahead of the decompression.
    StoredImage image{.bitmap = {.opaque = true}, .exif = FindExif(decoder)};
    Allocate(image.bitmap, decoder.image_width, decoder.image_height);
    trap.Run([&] {
        // The alpha byte is filled with 255, in keeping with `opaque` above.
        decoder.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&decoder);
        while (decoder.output_scanline < decoder.output_height) {
            JSAMPROW row = Row(image.bitmap, decoder.output_scanline);
            // Advances `output_scanline`, which ends the loop.
            jpeg_read_scanlines(&decoder, &row, 1);
        }
        jpeg_finish_decompress(&decoder);
    });
    return image;
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
    // The rows are later addressed by width and height alone, so a buffer shorter than that would
    // be read past its end.
    CheckEncodable(bitmap);
    ErrorTrap trap;
    StringDestination destination;
    jpeg_compress_struct encoder{.err = &trap};
    const std::unique_ptr<jpeg_compress_struct, void (*)(j_compress_ptr)> cleanUp(&encoder, jpeg_destroy_compress);
    trap.Run([&] {
        jpeg_create_compress(&encoder);
        // Set after creation for the same reason as the decoder's monitor.
        encoder.dest = &destination;
        encoder.image_width = bitmap.width;
        encoder.image_height = bitmap.height;
        encoder.input_components = BYTES_PER_PIXEL;
        // The fourth byte is skipped, which is how alpha is dropped.
        encoder.in_color_space = JCS_EXT_RGBX;
        // Derives its settings from the input colour space, so that comes first, and resets the
        // quality, so that comes after.
        jpeg_set_defaults(&encoder);
        jpeg_set_quality(&encoder, quality, TRUE);
        jpeg_start_compress(&encoder, TRUE);
        while (encoder.next_scanline < encoder.image_height) {
            JSAMPROW row = Row(bitmap, encoder.next_scanline);
            jpeg_write_scanlines(&encoder, &row, 1);
        }
        // Writes out the last data and calls `term_destination`; before this, `bytes` is neither
        // complete nor trimmed.
        jpeg_finish_compress(&encoder);
    });
    // A member of a local object is not moved implicitly; without `std::move` the whole file would
    // be copied.
    return std::move(destination.bytes);
}
