/*
 * Compares the offsets a form's text names in its FRX file with the records that file holds.
 * CheckFormFrx gathers the offsets, reads the file only when there are some, and has the records
 * read for those offsets. It then tests each offset in turn and appends at most one finding for
 * it, so the order of the tests decides which finding is reported.
 */
#include "check/FrxReferenceCheck.h"

#include "formats/CompanionSource.h"
#include "formats/FrxRecords.h"
#include "project/SourcePaths.h"

#include <algorithm>
#include <cstdio>

namespace quillbox::check {

namespace {

std::string Hex(std::uint64_t value) {
    // Room for the 16 digits of a full 64-bit value and the closing NUL; shorter values are padded
    // to 8 digits.
    char text[17];
    std::snprintf(text, sizeof text, "%08llX", static_cast<unsigned long long>(value));
    return text;
}

std::string FrxPathOf(std::string_view formPath) {
    const std::size_t dot = formPath.rfind('.');
    // Without a dot, rfind gives npos and substr keeps the whole path, so the extension is simply
    // added.
    return std::string(formPath.substr(0, dot)) + ".frx";
}

// Whether no record of the file starts where record was looked for, or the one named
// before it reaches over it.
bool StartsNoRecord(const formats::FrxRecords& read, std::vector<formats::FrxRecord>::const_iterator record) {
    if (record == read.records.end() || record->unread) return true;
    // The first record has none before it to overlap, and records of the old layout are not tested
    // for overlap.
    if (read.layout == formats::FrxLayout::Old || record == read.records.begin()) return false;
    const formats::FrxRecord& before = *(record - 1);
    // A record at 0 with size 20 covers offset 12, so nothing starts there. One that runs past the
    // end is left out, as its declared size would cover whatever follows it.
    return !before.runsPastEnd && before.offset + before.size > record->offset;
}

}  // namespace

void CheckFormFrx(const host::FileSystem& files, std::string_view formPath, std::string_view formEntry,
                  std::string_view formText, std::vector<Finding>& findings) {
    const std::string frxPath = FrxPathOf(formPath), frxName = FrxPathOf(formEntry);
    const std::string formName(formEntry);
    std::vector<std::uint64_t> offsets = formats::OffsetsNamedIn(formText, project::FileNameOf(frxPath));
    if (offsets.empty()) return;
    const std::optional<std::string> bytes = files.readFile(frxPath);
    if (!bytes) {
        findings.push_back({FindingKind::Missing, frxName, "named by " + formName});
        return;
    }
    std::sort(offsets.begin(), offsets.end());
    // An offset the form names several times gives one finding; unique needs the sorted order to
    // bring equal ones together.
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    const formats::FrxRecords read = formats::ReadFrxRecords(*bytes, offsets);
    for (std::uint64_t offset : offsets) {
        const std::string named = "offset " + Hex(offset) + " named by " + formName;
        const auto record = std::find_if(read.records.begin(), read.records.end(),
                                         [&](const formats::FrxRecord& r) { return r.offset == offset; });
        // Comes first so that the subtraction in the last branch cannot wrap below zero. An offset
        // equal to the file's size is already past the end.
        if (offset >= bytes->size())
            findings.push_back({FindingKind::FrxReferencePastEnd, frxName,
                                named + " lies past the end of the file (" + std::to_string(bytes->size()) + " bytes)"});
        else if (StartsNoRecord(read, record))
            findings.push_back({FindingKind::FrxReferenceIntoNoRecord, frxName, named + " starts no record"});
        else if (record->runsPastEnd)
            findings.push_back({FindingKind::FrxRecordPastEnd, frxName,
                                "the record at " + Hex(offset) + " declares " + std::to_string(record->size) + " bytes, " +
                                    std::to_string(bytes->size() - offset) + " remain"});
    }
}

}  // namespace quillbox::check
