#include "host/pdf/PdfWriter.h"

#include "host/pdf/Deflate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace quillbox::host::pdf {

namespace {

constexpr std::size_t kFlushSize = 1 << 20;

}  // namespace

void AppendInteger(std::string& out, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void AppendNumber(std::string& out, double value) {
    long long hundredths = std::llround(value * 100);
    if (hundredths < 0) {
        out += '-';
        hundredths = -hundredths;
    }
    AppendInteger(out, hundredths / 100);
    const int fraction = static_cast<int>(hundredths % 100);
    if (fraction == 0) return;
    out += '.';
    out += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) out += static_cast<char>('0' + fraction % 10);
}

std::string Reference(int n) { return std::to_string(n) + " 0 R"; }

std::string TextString(std::u32string_view text) {
    // Printable ASCII is the same in PDFDocEncoding: a literal string, half as long.
    if (std::all_of(text.begin(), text.end(), [](char32_t c) { return c >= 0x20 && c < 0x7F; })) {
        std::string out = "(";
        for (const char32_t c : text) {
            if (c == '(' || c == ')' || c == '\\') out += '\\';
            out += static_cast<char>(c);
        }
        return out + ")";
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out = "<FEFF";
    const auto unit = [&](unsigned value) {
        for (const int shift : {12, 8, 4, 0}) out += kHex[(value >> shift) & 0xF];
    };
    for (const char32_t c : text) {
        if (c >= 0x10000) {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    return out + ">";
}

PdfWriter::PdfWriter(ByteSink& sink) : sink_(sink) { put("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n"); }

int PdfWriter::reserve() {
    offsets_.push_back(0);
    return static_cast<int>(offsets_.size() - 1);
}

void PdfWriter::begin(int n) {
    offsets_[static_cast<std::size_t>(n)] = offset_;
    std::string head;
    AppendInteger(head, n);
    head += " 0 obj\n";
    put(head);
}

void PdfWriter::object(int n, std::string_view body) {
    begin(n);
    put(body);
    put("\nendobj\n");
}

void PdfWriter::stream(int n, std::string_view entries, std::string_view data, bool deflate) {
    if (deflate) {
        deflated_.clear();
        AppendDeflated(deflated_, data);
        data = deflated_;
    }
    begin(n);
    std::string head = "<<";
    head += entries;
    if (deflate) head += "/Filter/FlateDecode";
    head += "/Length ";
    AppendInteger(head, static_cast<long long>(data.size()));
    head += ">>\nstream\n";
    put(head);
    put(data);
    put("\nendstream\nendobj\n");
}

void PdfWriter::finish(int catalog, int information) {
    const std::uint64_t table = offset_;
    std::string xref = "xref\n0 " + std::to_string(offsets_.size()) + "\n0000000000 65535 f \n";
    char line[24];
    for (std::size_t n = 1; n < offsets_.size(); ++n) {
        std::snprintf(line, sizeof line, "%010llu 00000 n \n", static_cast<unsigned long long>(offsets_[n]));
        xref += line;
        if (xref.size() >= kFlushSize) {
            put(xref);
            xref.clear();
        }
    }
    xref += "trailer\n<</Size " + std::to_string(offsets_.size()) + "/Root " + Reference(catalog) + "/Info " +
            Reference(information) + ">>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
    put(xref);
    flush();
}

void PdfWriter::put(std::string_view bytes) {
    buffer_ += bytes;
    offset_ += bytes.size();
    if (buffer_.size() >= kFlushSize) flush();
}

void PdfWriter::flush() {
    sink_.write(buffer_);
    buffer_.clear();
}

}  // namespace quillbox::host::pdf
