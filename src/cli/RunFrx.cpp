/*
 * Lists, converts, extracts or replaces the pictures held in an FRX file. ParseFrxRequest settles
 * the action and checks the operands that go with it, so RunFrx can use the position and icon path
 * without testing them again. RunFrx takes the file in through one StreamedFiles object, which
 * serves the later reads as well. The textconv and list actions write to a sink while they walk
 * the bytes; extract and replace-icon first look up the one picture at the given position. Errors
 * go to err with exit code 1.
 */
#include "cli/RunFrx.h"
#include "base/Json.h"
#include "cli/CommandLine.h"
#include "cli/FinishOutput.h"
#include "cli/NearestWord.h"
#include "cli/ReadFailure.h"
#include "cli/StreamSink.h"
#include "cli/StreamedFiles.h"
#include "base/Json.h"
#include "formats/CompanionSource.h"
#include "formats/PictureKind.h"
#include "formats/Sha1.h"
#include "frx/FrxFile.h"
#include "frx/FrxTextconv.h"
#include "frx/IconReplacement.h"
#include "host/local/LocalFileSystem.h"
#include "host/local/SafeFile.h"

#include <charconv>
#include <ostream>

namespace quillbox::cli {

using base::JsonWriter;

namespace {

constexpr std::string_view kInvalidPicture = "Invalid picture format";

void WritePicture(JsonWriter& json, std::string_view bytes, const formats::FrxItem& item) {
    // Without picture bytes the kind is the invalid one and "sha1" is null. The declared size is
    // separate, so a damaged picture can still show a "size" next to a null "sha1".
    const std::optional<std::string_view> picture = formats::PictureBytes(bytes, item);
    json.beginObject();
    json.key("position");
    json.value(static_cast<std::int64_t>(item.position));
    json.key("kind");
    json.value(formats::PictureKindName(picture ? formats::KindOfPicture(*picture) : formats::PictureKind::Invalid));
    json.key("size");
    if (item.declaredSize) json.value(static_cast<std::int64_t>(*item.declaredSize));
    else json.null();
    json.key("sha1");
    if (picture) json.value(formats::Sha1Hex(*picture));
    else json.null();
    json.endObject();
}

// The entries of one list as an array; the pictures of both lists the walk met.
std::size_t WriteEntries(JsonWriter& json, std::string_view bytes, const std::vector<std::uint64_t>& offsets,
                         formats::FrxList list, ByteSink& out) {
    // Two counts, because the walk meets both lists mixed: for an icon, a graphic and an icon, a
    // call for Icons numbers its entries 1 and 2 but returns 3.
    std::size_t met = 0, entries = 0;
    json.beginArray();
    formats::ForEachFrxPicture(bytes, offsets, [&](const formats::FrxItem& item) {
        ++met;
        if (item.list != list) return;
        json.beginObject();
        json.key("text");
        json.value(formats::ListEntryText(list, ++entries));
        json.key("position");
        json.value(static_cast<std::int64_t>(item.position));
        json.endObject();
        // Handing the text on during the walk keeps the listing of a file with very many pictures
        // from piling up in memory.
        json.flushTo(out, kOutputPiece);
    });
    json.endArray();
    return met;
}

// The listing walks the file once for each of its three arrays, and keeps none of them, so
// a file of countless tiny pictures costs no more memory than its bytes; a file the first
// walk finds no picture in is walked once.
void WriteListingJson(std::string_view bytes, const std::vector<std::uint64_t>& offsets, ByteSink& out) {
    JsonWriter json(JsonWriter::Style::Spaced);
    json.beginObject();
    json.key("layout");
    json.value(formats::LayoutName(formats::FrxLayoutOf(bytes)));
    json.key("icons");
    // The call writes the icons array and also tells whether a picture of either list was met. A
    // file with graphics only gives an empty array here and still true.
    const bool anyPicture = WriteEntries(json, bytes, offsets, formats::FrxList::Icons, out) > 0;
    json.key("graphics");
    // The key is already written and needs a value, so an empty array has to stand in when the
    // walk is skipped.
    if (anyPicture) WriteEntries(json, bytes, offsets, formats::FrxList::Graphics, out);
    else json.beginArray(), json.endArray();
    json.key("pictures");
    json.beginArray();
    if (anyPicture)
        formats::ForEachFrxPicture(bytes, offsets, [&](const formats::FrxItem& item) {
            WritePicture(json, bytes, item);
            json.flushTo(out, kOutputPiece);
        });
    json.endArray();
    json.endObject();
    // The flush without a piece size hands on what is left in the writer. It has to come before
    // the newline, which goes straight to the sink and would otherwise land inside the document.
    json.flushTo(out);
    out.write("\n");
}

int Fail(std::ostream& err, std::string_view message) {
    err << message << '\n';
    return 1;
}

int Extract(const FrxRequest& request, const frx::FrxFile& file, const formats::FrxItem& item, std::ostream& out,
            std::ostream& err) {
    // The result is a view into file.bytes, so file has to live until the picture is written.
    const std::optional<std::string_view> bytes = formats::PictureBytes(file.bytes, item);
    // Tested before an output is chosen, so a picture that is not valid leaves an existing output
    // file as it was.
    if (!bytes || formats::KindOfPicture(*bytes) == formats::PictureKind::Invalid) return Fail(err, kInvalidPicture);
    if (!request.output || *request.output == kStandardOutput) {
        out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
        return FinishOutput(out, err, 0);
    }
    // Refuses an output that is the FRX file being read, which the write below would otherwise
    // replace with the one picture.
    std::optional<Failure> failure = host::OutputOverInput(*request.output, {request.path});
    host::LocalFileSystem files;
    if (!failure) failure = files.writeFile(*request.output, *bytes);
    if (failure) return Fail(err, failure->message);
    // Nothing was written to out on this path, so there is no output to finish.
    return 0;
}

// The whole word has to be the number: "12" gives 12, while "12x", "+3", "-1", " 5" and the empty
// word give nothing. So do 0 and a number too large for 64 bits, such as 18446744073709551616.
std::optional<std::uint64_t> ParsePosition(const std::string& word) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value == 0) return std::nullopt;
    return value;
}

}  // namespace

std::variant<FrxRequest, std::string> ParseFrxRequest(const std::vector<std::string>& operands) {
    static constexpr std::string_view kActions[] = {"list", "textconv", "extract", "replace-icon"};
    if (operands.empty()) return "an action is needed: list, textconv, extract or replace-icon";
    FrxRequest request;
    const std::string& action = operands.front();
    // The number of operands after the action. It also steers the rest of the function: 2 allows
    // -o, 2 or more reads a position, and 3 reads an icon path.
    std::size_t wanted = 0;
    if (action == "list") {
        request.action = FrxRequest::Action::List, wanted = 1;
    } else if (action == "textconv") {
        request.action = FrxRequest::Action::Textconv, wanted = 1;
    } else if (action == "extract") {
        request.action = FrxRequest::Action::Extract, wanted = 2;
    } else if (action == "replace-icon") {
        request.action = FrxRequest::Action::ReplaceIcon, wanted = 3;
    } else {
        return "unknown action '" + action + "'" + DidYouMean(action, kActions);
    }
    static constexpr KnownOption kOutput[] = {{"-o", true}};
    // Only extract, the one action with two operands, takes -o. The others scan with an empty
    // option table, so an -o given to them is not a known option.
    const std::span<const KnownOption> options = wanted == 2 ? kOutput : std::span<const KnownOption>();
    // The action word is left out of the scan, so rest[0] is FILE and the count below is that of
    // the action's own operands.
    auto scanned = ScanArguments(std::vector<std::string>(operands.begin() + 1, operands.end()), options);
    if (const std::string* why = std::get_if<std::string>(&scanned)) return *why;
    const ScannedArguments& arguments = std::get<ScannedArguments>(scanned);
    for (const auto& option : arguments.options) request.output = FullName(option.second);
    const std::vector<std::string>& rest = arguments.operands;
    if (rest.size() != wanted) return action + " needs " + (wanted == 1 ? "FILE" : wanted == 2 ? "FILE POSITION" : "FILE POSITION ICON");
    request.path = FullName(rest[0]);
    if (wanted >= 2) {
        const std::optional<std::uint64_t> position = ParsePosition(rest[1]);
        if (!position) return "POSITION must be a whole number from 1 on, not '" + rest[1] + "'";
        request.position = *position;
    }
    if (wanted == 3 && request.path == kStandardInput) return "replace-icon changes FILE in place: it cannot be standard input";
    if (wanted == 3) request.iconPath = FullName(rest[2]);
    return request;
}

int RunFrx(const FrxRequest& request, std::ostream& out, std::ostream& err) {
    StreamedFiles files;
    // Comes before any read through files; when it fails, the command ends with nothing on out.
    if (const std::optional<Failure> failure = files.take(request.path)) return Fail(err, failure->message);
    if (request.action == FrxRequest::Action::Textconv) {
        const std::optional<std::string> bytes = files.readFile(request.path);
        if (!bytes) return Fail(err, ReadFailure(request.path));
        StreamSink sink(out);
        frx::WriteTextconvLines(*bytes, sink);
        return FinishOutput(out, err, 0);
    }
    if (request.action == FrxRequest::Action::List) {
        const std::optional<std::string> bytes = files.readFile(request.path);
        if (!bytes) return Fail(err, ReadFailure(request.path));
        StreamSink sink(out);
        // The offsets come from the source file that goes with the FRX, looked up through the same
        // files object; the walks over the bytes start from them.
        WriteListingJson(*bytes, formats::CompanionOffsets(files, request.path), sink);
        return FinishOutput(out, err, 0);
    }
    // Only extract and replace-icon get this far, and for both the parser has made sure that the
    // position is 1 or more.
    const std::optional<frx::FrxFile> file = frx::OpenFrxFile(files, request.path);
    if (!file) return Fail(err, ReadFailure(request.path));
    // The position is the one the listing prints as "position", not the entry's number within its
    // own list.
    const std::optional<formats::FrxItem> item = file->itemAt(request.position);
    if (!item) return Fail(err, "No picture is listed at position " + std::to_string(request.position) + ".");
    if (request.action == FrxRequest::Action::Extract) return Extract(request, *file, *item, out, err);
    // Positions run over icons and graphics alike, so one can name a graphic. It is refused here,
    // before the icon file is used or the FRX changed.
    if (item->list != formats::FrxList::Icons) return Fail(err, "No icon selected");
    // The icon to replace is described from the bytes already read, since ReplaceIcon is given the
    // path and not the opened file.
    const frx::ReplacementResult result =
        frx::ReplaceIcon(files, request.path, frx::ListedIconOf(file->bytes, *item), request.iconPath);
    // Every outcome but Replaced ends with its message on err and exit code 1; success prints
    // nothing.
    if (result.outcome != frx::ReplacementOutcome::Replaced)
        return Fail(err, frx::ReplacementMessage(result, request.path, request.iconPath));
    return 0;
}

}  // namespace quillbox::cli
