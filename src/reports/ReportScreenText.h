#pragma once

#include "host/FileSystem.h"

#include <cstddef>
#include <optional>
#include <string>

namespace quillbox::reports {

// More than a text pane can hold and still answer: a larger report shows its start.
inline constexpr std::size_t kReportScreenLimit = std::size_t{64} << 20;

// What a report screen shows of the report saved at path: the whole file when it has at
// most limit bytes; else its start, cut after the last line end within limit, and a
// line that says the rest is in the file. Nothing when the file cannot be read.
std::optional<std::string> ReportScreenText(const host::FileSystem& files, const std::string& path,
                                            std::size_t limit = kReportScreenLimit);

}  // namespace quillbox::reports
