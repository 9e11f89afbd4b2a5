#pragma once

#include "analysis/Metrics.h"

#include <random>
#include <string>
#include <string_view>

namespace quillbox::testing {

// The counts of analysis::CountCode, by a plain character walk over each line and the
// README's rules read literally, without the tokenizer.
analysis::CodeCounts CountCodeByHand(std::string_view code);

// A procedure of random lines (blocks, single-line Ifs, Exit For, Open ... For, Case Else,
// remarks with ' and Rem, strings that hold the words, ":" between statements, blank
// lines), every line ended by CR LF.
std::string RandomProcedure(std::mt19937& random, int lines);

}  // namespace quillbox::testing
