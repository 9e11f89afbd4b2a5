/*
 * Writes a moment as the date and time texts of a report, and checks whether a text has either
 * form. CurrentStamp goes through StampAt, and both checks read their numbers with DigitsInRange.
 */
#include "reports/ReportStamp.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace quillbox::reports {

namespace {

// The number written with exactly the digits at [at, at + width) of text, if it lies in [low, high].
bool DigitsInRange(std::string_view text, std::size_t at, std::size_t width, int low, int high) {
    int value = 0;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + width, value);
    // Parsing must use the full width: "1-" stops after the 1 and is refused.
    return error == std::errc() && end == first + width && value >= low && value <= high;
}

}  // namespace

ReportStamp CurrentStamp() { return StampAt(std::time(nullptr), false); }

ReportStamp StampAt(std::time_t when, bool universal) {
    std::tm at{};
    if (universal) gmtime_r(&when, &at);
    else localtime_r(&when, &at);
    char date[32], time[16];
    // tm_mon counts from 0 and tm_year from 1900, so month 0, day 5, year 124 gives 01-05-2024.
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", at.tm_mon + 1, at.tm_mday, at.tm_year + 1900);
    std::snprintf(time, sizeof time, "%02d:%02d", at.tm_hour, at.tm_min);
    return {date, time};
}

bool IsReportDate(std::string_view text) {
    // The size is tested first, which keeps the indexing inside the text. The day is not compared
    // with the month's length, so 02-31 passes.
    return text.size() == 10 && text[2] == '-' && text[5] == '-' && DigitsInRange(text, 0, 2, 1, 12) &&
           DigitsInRange(text, 3, 2, 1, 31) && DigitsInRange(text, 6, 4, 0, 9999);
}

bool IsReportTime(std::string_view text) {
    return text.size() == 5 && text[2] == ':' && DigitsInRange(text, 0, 2, 0, 23) && DigitsInRange(text, 3, 2, 0, 59);
}

}  // namespace quillbox::reports
