/*
 * Queues finished objects on the calling thread and, on a second one, deflates them, notes their
 * offsets and writes them out through a buffer. object and stream only hand over a job; work takes
 * jobs in order, and put advances offset_ as bytes go into buffer_. jobs_ and closing_ are shared
 * under mutex_, while buffer_, deflated_, offset_ and offsets_ belong to the writing thread once
 * it runs. finish queues the table as the last job and must be the last call, for no thread is
 * left to take another.
 */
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
    // Rounded before the sign is looked at, so -0.004 gives 0 without a minus. 12.5 becomes 1250
    // and comes out as 12.5, while 12.05 keeps the zero in its fraction.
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
            // U+1F600 less 0x10000 is 0xF600, which splits into D83D and DE00.
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    return out + ">";
}

PdfWriter::PdfWriter(ByteSink& sink) : sink_(sink) {
    // Written before the thread starts, so buffer_ and offset_ need no lock here.
    put("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n");
    writer_ = std::thread([this] { work(); });
}

PdfWriter::~PdfWriter() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    if (writer_.joinable()) writer_.join();
}

void PdfWriter::object(int n, std::string body) { queue({Kind::Object, n, {}, std::move(body)}); }

void PdfWriter::stream(int n, std::string entries, std::string data, bool deflate) {
    queue({deflate ? Kind::DeflatedStream : Kind::Stream, n, std::move(entries), std::move(data)});
}

void PdfWriter::finish(int catalog, int information) {
    // Object numbers start at 1, so the table's size is one more than the last. It travels in the
    // job, so the writing thread never reads lastObject_.
    queue({Kind::Table, lastObject_ + 1, "/Root " + Reference(catalog) + "/Info " + Reference(information), {}});
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

void PdfWriter::queue(Job job) {
    constexpr std::size_t kWaiting = 8;
    std::unique_lock lock(mutex_);
    // At eight waiting jobs the caller is held until one is taken, which bounds the memory that
    // waiting pages hold.
    changed_.wait(lock, [&] { return jobs_.size() < kWaiting; });
    jobs_.push_back(std::move(job));
    lock.unlock();
    changed_.notify_all();
}

void PdfWriter::work() {
    for (;;) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return closing_ || !jobs_.empty(); });
        // closing_ alone does not end the loop: the jobs still queued are written first.
        if (jobs_.empty()) break;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked before the slow part, so the caller can queue while this job is deflated.
        lock.unlock();
        changed_.notify_all();
        write(job);
    }
    flush();
}

void PdfWriter::write(Job& job) {
    if (job.kind == Kind::Table) return writeTable(job);
    begin(job.object);
    if (job.kind == Kind::Object) {
        put(job.data);
        put("\nendobj\n");
        return;
    }
    std::string_view data = job.data;
    std::string head = "<<" + job.entries;
    if (job.kind == Kind::DeflatedStream) {
        deflated_.clear();
        AppendDeflated(deflated_, data);
        data = deflated_;
        head += "/Filter/FlateDecode";
    }
    head += "/Length ";
    // Counts the data as stored, after any deflating, without the line end before endstream.
    AppendInteger(head, static_cast<long long>(data.size()));
    head += ">>\nstream\n";
    put(head);
    put(data);
    put("\nendstream\nendobj\n");
}

void PdfWriter::begin(int n) {
    const auto at = static_cast<std::size_t>(n);
    // Objects may arrive out of number order, as a number can be reserved long before its object
    // is written.
    if (at >= offsets_.size()) offsets_.resize(at + 1, 0);
    offsets_[at] = offset_;
    std::string head;
    AppendInteger(head, n);
    head += " 0 obj\n";
    put(head);
}

// The table lists job.object numbers, each written object at its offset.
void PdfWriter::writeTable(const Job& job) {
    const std::uint64_t table = offset_;
    const auto count = static_cast<std::size_t>(job.object);
    offsets_.resize(count, 0);
    std::string xref = "xref\n0 " + std::to_string(count) + "\n0000000000 65535 f \n";
    char line[24];
    for (std::size_t n = 1; n < count; ++n) {
        // An entry takes 20 bytes, the space before the line end included, since readers find it
        // by its number.
        std::snprintf(line, sizeof line, "%010llu 00000 n \n", static_cast<unsigned long long>(offsets_[n]));
        xref += line;
        if (xref.size() >= kFlushSize) {
            put(xref);
            xref.clear();
        }
    }
    xref += "trailer\n<</Size " + std::to_string(count) + job.entries + ">>\nstartxref\n" + std::to_string(table) +
            "\n%%EOF\n";
    put(xref);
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
