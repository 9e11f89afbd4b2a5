#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace quillbox::base {

// One field as RFC 4180 writes it: quoted, its quotes doubled, when it holds a comma, a
// quote, CR or LF.
std::string CsvField(std::string_view field);

// One CSV record as RFC 4180 writes it, ended by LF: a field holding a comma, a quote,
// CR or LF is quoted, its quotes doubled.
std::string CsvLine(std::initializer_list<std::string_view> fields);
std::string CsvLine(std::span<const std::string_view> fields);

}  // namespace quillbox::base
