/*
 * Compresses data straight into the tail of the output string, without a buffer in between.
 */
#include "host/pdf/Deflate.h"

#include <libdeflate.h>

#include <memory>

namespace quillbox::host::pdf {

namespace {

constexpr int kLevel = 1;

struct CompressorFree {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

}  // namespace

void AppendDeflated(std::string& out, std::string_view data) {
    thread_local const std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(
        libdeflate_alloc_compressor(kLevel));
    const std::size_t start = out.size();
    // Makes room for the worst case, cut back below: 10 bytes plus a bound of 50 makes 60, and 30
    // compressed bytes leave 40. data must not point into out, whose storage may move here.
    out.resize(start + libdeflate_zlib_compress_bound(compressor.get(), data.size()));
    const std::size_t size = libdeflate_zlib_compress(compressor.get(), data.data(), data.size(), out.data() + start,
                                                      out.size() - start);
    out.resize(start + size);
}

}  // namespace quillbox::host::pdf
