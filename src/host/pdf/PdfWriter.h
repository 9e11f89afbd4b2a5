#pragma once

#include "base/ByteSink.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace quillbox::host::pdf {

// The objects of a PDF file written one after the other into a sink, which holds only
// their offsets for the cross-reference table at the end. A thread of its own deflates
// and writes them, in the order given, while the next pages are laid out; a few wait
// for it at most.
class PdfWriter {
public:
    explicit PdfWriter(ByteSink& sink);
    ~PdfWriter();
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;

    // A number for an object written later.
    int reserve() { return ++lastObject_; }
    // Writes object n: its dictionary, array or value as given.
    void object(int n, std::string body);
    // Writes object n as a stream: the dictionary's entries (without << >> and Length),
    // then the data, deflated when asked.
    void stream(int n, std::string entries, std::string data, bool deflate);
    // The cross-reference table and the trailer naming the catalog and the information;
    // returns when every byte went to the sink.
    void finish(int catalog, int information);

private:
    enum class Kind { Object, Stream, DeflatedStream, Table };
    struct Job {
        Kind kind;
        int object;
        std::string entries;  // a stream's entries; the table's trailer
        std::string data;
    };

    void queue(Job job);
    void work();
    void write(Job& job);
    void writeTable(const Job& job);
    void begin(int n);
    void put(std::string_view bytes);
    void flush();

    ByteSink& sink_;
    int lastObject_ = 0;
    // The writing thread's: what is written, where, and the offsets of the objects.
    std::string buffer_;
    std::string deflated_;
    std::uint64_t offset_ = 0;
    std::vector<std::uint64_t> offsets_{0};  // by object number; 0 is the free head
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool closing_ = false;
    std::thread writer_;
};

// PDF syntax for values.
void AppendNumber(std::string& out, double value);  // at most two decimals
void AppendInteger(std::string& out, long long value);
std::string Reference(int n);
// A text string (a title, an outline entry): printable ASCII as it is, any other text in
// UTF-16BE with its byte order mark, as hex.
std::string TextString(std::u32string_view text);

}  // namespace quillbox::host::pdf
