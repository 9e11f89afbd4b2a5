#pragma once

#include "formats/FrxRecord.h"

#include <functional>
#include <string_view>
#include <vector>

namespace quillbox::formats {

// The oldest files chain entries of [3-byte size][1 unused byte][data]; later ones hold
// records at offsets that the form's source names.
enum class FrxLayout { Old, Vb56 };

struct FrxRecords {
    FrxLayout layout = FrxLayout::Vb56;
    std::vector<FrxRecord> records;  // in file order
};

// Every record of an FRX file's bytes, classified. recordOffsets are the 0-based offsets
// that the companion source refers to (in any order, repeats allowed): one record each
// of those inside the file, the shape chosen that ends where the next one starts. Without
// any, the records are walked from offset 0, each shape chosen so that the rest of the
// file still reads as records; bytes that start no record become one Other record.
FrxRecords ReadFrxRecords(std::string_view file, const std::vector<std::uint64_t>& recordOffsets);

// The same records handed to visit one by one as the walk makes them, with the file's
// layout, and kept nowhere: a file of countless tiny records costs little beyond its bytes.
// The layout ForEachFrxRecord reads the file in.
FrxLayout FrxLayoutOf(std::string_view file);

using RecordVisit = std::function<void(FrxLayout, const FrxRecord&)>;
void ForEachFrxRecord(std::string_view file, const std::vector<std::uint64_t>& recordOffsets, const RecordVisit& visit);

}  // namespace quillbox::formats
