#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace quillbox::reports {

// When a report was made, as the reports print it.
struct ReportStamp {
    std::string date;  // mm-dd-yyyy
    std::string time;  // hh:mm, 24-hour
};

// The local date and time now.
ReportStamp CurrentStamp();
// The date and time of a moment, in local time or in UTC.
ReportStamp StampAt(std::time_t when, bool universal);

bool IsReportDate(std::string_view text);  // mm-dd-yyyy with a month 01-12 and a day 01-31
bool IsReportTime(std::string_view text);  // hh:mm with hours 00-23 and minutes 00-59

}  // namespace quillbox::reports
