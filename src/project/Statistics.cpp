/*
 * Turns code lines into counters and the counters into labelled values for display. CountLine has
 * FragmentsOf reduce a line to a set of bits, then picks at most one statement counter through a
 * fixed order of tests. AddCounts merges tallies that were kept apart. ProjectInformationItems
 * joins the values of CountedItems with the project's own details and relies on the order in which
 * they are listed. CountLine leaves sourceSize alone, so that value has to be set by other code.
 */
#include "project/Statistics.h"

#include "base/Text.h"
#include "project/Project.h"
#include "project/StartupObject.h"

#include <array>
#include <bit>

namespace quillbox::project {

namespace {

// The fragments the counters look for, each a bit of a line's fragments.
enum Fragment : unsigned {
    kNonBlank = 1u << 0, kQuote = 1u << 1, kParen = 1u << 2, kDeclare = 1u << 3, kSub = 1u << 4,
    kFunction = 1u << 5, kGlobal = 1u << 6, kConst = 1u << 7, kDim = 1u << 8, kPrivate = 1u << 9,
    kPublic = 1u << 10, kAs = 1u << 11,
};

struct FragmentText {
    std::string_view text;
    Fragment fragment;
};

// A trailing blank is part of the match: "Sub " is found in "Private Sub Foo" but not in a line
// that is just "End Sub". Upper and lower case must match too. kNonBlank has no entry because
// FragmentsOf sets it by its own test.
constexpr std::array<FragmentText, 11> kFragmentTexts = {{
    {"'", kQuote}, {"(", kParen}, {"Declare ", kDeclare}, {"Sub ", kSub}, {"Function ", kFunction},
    {"Global ", kGlobal}, {"Const", kConst}, {"Dim ", kDim}, {"Private ", kPrivate}, {"Public ", kPublic},
    {"As", kAs},
}};

// For each character, the fragment texts (bits of their indices) that start with it.
constexpr auto kStartingWith = [] {
    std::array<unsigned, 256> starting{};
    // The bits here are positions in kFragmentTexts, not Fragment values: "D" starts entries 2 and
    // 7, so its mask is 4 + 128 = 132. The cast to unsigned char prevents negative indices for
    // bytes above 127 where char is signed.
    for (std::size_t i = 0; i < kFragmentTexts.size(); ++i)
        starting[static_cast<unsigned char>(kFragmentTexts[i].text.front())] |= 1u << i;
    return starting;
}();

// Which fragments occur anywhere in the line, found in one pass over it (a line is
// searched for a dozen fragments, and a project has hundreds of thousands of lines).
unsigned FragmentsOf(std::string_view line) {
    unsigned found = line.find_first_not_of(' ') == std::string_view::npos ? 0u : unsigned{kNonBlank};
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Each round takes the lowest set bit and then clears it: 132 gives entry 2, the remaining
        // 128 gives entry 7, and 0 ends the loop.
        for (unsigned candidates = kStartingWith[static_cast<unsigned char>(line[i])]; candidates != 0;
             candidates &= candidates - 1) {
            const FragmentText& candidate = kFragmentTexts[std::countr_zero(candidates)];
            // Near the end of the line substr returns a shorter piece, which cannot equal the
            // text, so no length test is needed.
            if (line.substr(i, candidate.text.size()) == candidate.text) found |= candidate.fragment;
        }
    }
    return found;
}

}  // namespace

void CountLine(Statistics& s, std::string_view line, bool classFile) {
    const unsigned found = FragmentsOf(line);
    // True when all the bits asked for are present, so kPrivate | kAs needs both fragments in the
    // line.
    const auto has = [found](unsigned fragments) { return (found & fragments) == fragments; };
    if (has(kNonBlank)) {
        ++s.linesOfCode;
        if (has(kQuote)) ++s.remarks;
    }
    // The first match wins, so the order of the tests matters. "Private Declare Function Foo"
    // holds both "Declare " and "Function " and counts as an API declaration alone; "Private Sub
    // Foo(x As Long)" stops at subs and never reaches the class-file tests.
    if (has(kDeclare)) {
        ++s.apiDeclarations;
    } else if (has(kSub)) {
        ++s.subs;
    } else if (has(kFunction)) {
        ++s.functions;
    } else if (has(kGlobal)) {
        // Const is tested before the parenthesis, so a global constant with parentheses in its
        // value still counts as a constant.
        if (has(kConst)) ++s.globalConstants;
        else if (has(kParen)) ++s.globalArrays;
        else ++s.globalVariables;
    } else if (has(kDim)) {
        if (has(kParen)) ++s.localArrays;
        else ++s.localVariables;
    } else if (classFile && has(kPrivate | kAs)) {
        ++s.privateDeclarations;
    } else if (classFile && has(kPublic | kAs)) {
        ++s.publicDeclarations;
    }
}

void ResetStatistics(Statistics& statistics) { statistics = Statistics{}; }

void AddCounts(Statistics& total, const Statistics& more) {
    // A new counter changes the size and stops the build here until the number is raised; the list
    // below must be extended along with it.
    static_assert(sizeof(Statistics) == 13 * sizeof(std::int64_t), "every counter is added below");
    for (auto counter : {&Statistics::subs, &Statistics::functions, &Statistics::globalVariables,
                         &Statistics::globalConstants, &Statistics::globalArrays, &Statistics::apiDeclarations,
                         &Statistics::localVariables, &Statistics::localArrays, &Statistics::privateDeclarations,
                         &Statistics::publicDeclarations, &Statistics::linesOfCode, &Statistics::remarks,
                         &Statistics::sourceSize})
        total.*counter += more.*counter;
}

std::vector<InformationItem> CountedItems(const Statistics& s) {
    auto number = [](std::int64_t n) { return std::to_string(n); };
    // The source size has to stay first, because ProjectInformationItems takes the front item and
    // places it apart from the others.
    return {
        {"ToonSourceSize", "Size sourcecode", number(s.sourceSize) + " bytes"},
        {"ToonFunctieAantal", "Number of functions", number(s.functions)},
        {"ToonSubAantal", "Number of subs", number(s.subs)},
        {"ToonLOC", "Lines of code (LOC)", number(s.linesOfCode)},
        {"ToonAantalRems", "Number of remarks", number(s.remarks)},
        {"ToonDeclAantal", "Number of API declarations", number(s.apiDeclarations)},
        {"ToonConstAantal", "Number of global constants", number(s.globalConstants)},
        {"ToonVarsAantal", "Number of global variables", number(s.globalVariables)},
        {"ToonArraysAantal", "Number of global arrays", number(s.globalArrays)},
        {"ToonLocVarsAantal", "Number of local variables", number(s.localVariables)},
        {"ToonLocArraysAantal", "Number of local arrays", number(s.localArrays)},
        {"ToonPrivDecl", "Number of private declarations", number(s.privateDeclarations)},
        {"ToonPubDecl", "Number of public declarations", number(s.publicDeclarations)},
    };
}

std::vector<InformationItem> ProjectInformationItems(const Project& project) {
    const ProjectInformation& info = project.info;
    auto number = [](std::int64_t n) { return std::to_string(n); };
    std::vector<InformationItem> counted = CountedItems(project.statistics);
    std::vector<InformationItem> items = {
        {"ToonStartup", "Startup", StartupShown(info.startup)},
        {"ToonProjNaam", "Name project", info.title},
        {"ToonExeNaam", "Name Exefile", info.exeName},
        {"ToonIconform", "Iconform", info.iconForm},
        {"ToonHelpfile", "Helpfile", info.helpFile},
        std::move(counted.front()),
        {"ToonBronAant", "Number of sourcefiles", number(info.modules)},
        {"ToonClassAant", "Number of class files", number(info.classes)},
        {"ToonFRMAant", "Number of *.FRM files", number(info.forms)},
        {"ToonVBXAant", "Number of *.VBX files", number(info.customControls)},
    };
    // Starts at the second item, since the first was already moved into the list above.
    items.insert(items.end(), std::make_move_iterator(counted.begin() + 1), std::make_move_iterator(counted.end()));
    // Position 3 puts the version right after the Exe name. Adding or removing an item ahead of it
    // means changing this offset.
    if (const std::optional<std::string> version = ProjectVersion(info))
        items.insert(items.begin() + 3, {"ToonVersion", "Version", *version});
    return items;
}

std::optional<std::string> ProjectVersion(const ProjectInformation& info) {
    // One filled part is enough for a version, and empty parts keep their dots: "1", "" and "5"
    // give "1..5".
    if (info.majorVersion.empty() && info.minorVersion.empty() && info.revisionVersion.empty()) return std::nullopt;
    return info.majorVersion + "." + info.minorVersion + "." + info.revisionVersion;
}

}  // namespace quillbox::project
