/*
 * Checks what a SymbolIndex stores about a set of Visual Basic files and that its parts stay in
 * step. Each file has symbols, procedure bodies and references; a SymbolId, a file number with a
 * place among that file's symbols, ties a reference to its target across files. The tests go from
 * declarations and form controls to lookups by place and by use, then to a reference's packing
 * limits, damaged input and re-indexing. Find fetches a symbol by name, and RowsOf turns
 * references into plain numbers so that two indexes can be compared.
 */
#include "index/IndexFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <optional>

namespace quillbox::testing {
namespace {

using index::Scope;
using index::SymbolKind;
using index::Visibility;

// Gives the first symbol with exactly this name, taking the files in order, or null if there is
// none. A second symbol of the same name is never reached. The pointer leads into the index's own
// storage, so the index must outlive it.
const index::Symbol* Find(const index::SymbolIndex& index, std::string_view name) {
    for (const index::FileIndex& file : index.files())
        for (const index::Symbol& s : file.symbols)
            if (s.name == name) return &s;
    return nullptr;
}

TEST(SymbolIndexTest, DeclarationsStandAtTheirNamesNotAtTheCommentsAbove) {
    const index::SymbolIndex index = IndexOf({{"A.bas",
                                               {"Attribute VB_Name = \"A\"",  // 1
                                                "Sub Before()",                // 2
                                                "End Sub",                     // 3
                                                "' helper",                    // 4
                                                "Public Function Foo() As Long",  // 5
                                                "    Static n%",               // 6
                                                "End Function",                // 7
                                                "Private Sub [Bar]()",         // 8
                                                "End Sub"}}});
    const index::Symbol* foo = Find(index, "Foo");
    ASSERT_TRUE(foo);
    EXPECT_EQ(foo->kind, SymbolKind::Function);
    EXPECT_EQ(foo->at, (index::Position{5, 17}));
    EXPECT_EQ(foo->typeName, "Long");
    // Public in a standard module reaches the whole project; the Private Bar stays at Module and
    // the static n at Procedure.
    EXPECT_EQ(foo->scope, Scope::Project);
    ASSERT_EQ(foo->bodies.size(), 1u);
    // A body runs from its header to its End line, both included.
    EXPECT_EQ(foo->bodies[0].firstLine, 5u);
    EXPECT_EQ(foo->bodies[0].lastLine, 7u);
    const index::Symbol* n = Find(index, "n");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->scope, Scope::Procedure);
    // The % suffix means Integer, so the type is known without an As clause.
    EXPECT_EQ(n->typeName, "Integer");
    const index::Symbol* bar = Find(index, "Bar");
    ASSERT_TRUE(bar);
    // The brackets are not part of the name: the opening one is at column 13, so Bar starts at 14.
    EXPECT_EQ(bar->at, (index::Position{8, 14}));
    EXPECT_EQ(bar->visibility, Visibility::Private);
    EXPECT_EQ(bar->scope, Scope::Module);
}

TEST(SymbolIndexTest, APropertysAccessorsAreOneSymbol) {
    const index::SymbolIndex index = IndexOf({{"C.cls",
                                               {"Attribute VB_Name = \"C\"", "Public Property Get Id() As Long",
                                                "End Property", "Public Property Let Id(ByVal v As Long)", "End Property",
                                                "Public Property Set Id(ByVal v As Object)", "End Property"}}});
    const index::FileIndex& file = index.files()[0];
    const auto properties = std::count_if(file.symbols.begin(), file.symbols.end(),
                                          [](const index::Symbol& s) { return s.kind == SymbolKind::Property; });
    EXPECT_EQ(properties, 1);
    const index::Symbol* id = Find(index, "Id");
    ASSERT_EQ(id->bodies.size(), 3u);
    EXPECT_EQ(id->bodies[1].accessor, index::Accessor::Let);
    EXPECT_EQ(id->bodies[1].header, (index::Position{4, 21}));
    EXPECT_EQ(id->scope, Scope::Module);  // a class's member
    // Each accessor's v is its own parameter.
    EXPECT_EQ(std::count_if(file.symbols.begin(), file.symbols.end(), [](const index::Symbol& s) { return s.name == "v"; }), 2);
}

// The language server changes a copy of an index while the original still serves: each
// file's symbols view its own bodies, whatever became of the file it was copied from.
TEST(SymbolIndexTest, ACopysSymbolsViewTheCopysBodies) {
    // Held in an optional so that it can be destroyed while the copy lives on.
    std::optional<index::SymbolIndex> original = IndexOf({{"C.cls",
                                                            {"Attribute VB_Name = \"C\"", "Sub A()", "End Sub",
                                                             "Property Get P() As Long", "End Property",
                                                             "Property Let P(ByVal v As Long)", "End Property"}}});
    const index::SymbolIndex copy = *original;
    // From here on, a view still leading to the original's bodies would point at freed memory.
    original.reset();
    const index::FileIndex& file = copy.files()[0];
    std::vector<std::uint32_t> firstLines;
    for (const index::Symbol& symbol : file.symbols)
        for (const index::ProcedureBody& body : symbol.bodies) {
            // The address is checked as well as the contents, because freed memory can still hold
            // the old values and make the line numbers below come out right.
            EXPECT_TRUE(&body >= file.bodies.data() && &body < file.bodies.data() + file.bodies.size());
            firstLines.push_back(body.firstLine);
        }
    // A gives 2, and P, a single symbol, gives 4 for its Get and 6 for its Let. Symbols without a
    // body, such as v, add nothing.
    EXPECT_EQ(firstLines, (std::vector<std::uint32_t>{2, 4, 6}));
}

// The two cmd blocks make one symbol, which stands at the first of them and collects the Index
// values as written, 0 and 2, with the gap between them kept.
TEST(SymbolIndexTest, AFormsControlsComeFromItsDescription) {
    const index::SymbolIndex index = IndexOf({{"F.frm",
                                               {"VERSION 5.00", "Begin VB.Form F", "   Begin VB.Frame fra",
                                                "      BeginProperty Font {0BE35203}", "         Index = 7",
                                                "      EndProperty", "      Begin VB.CommandButton cmd",
                                                "         Index           =   0", "      End",
                                                "      Begin VB.CommandButton cmd", "         Index           =   2",
                                                "      End", "   End", "End", "Sub Form_Load()", "End Sub"}}});
    const index::Symbol* cmd = Find(index, "cmd");
    ASSERT_TRUE(cmd);
    EXPECT_EQ(cmd->kind, SymbolKind::Control);
    EXPECT_EQ(cmd->typeName, "VB.CommandButton");
    EXPECT_EQ(cmd->at, (index::Position{7, 30}));
    // A symbol's local number is its offset in its file's symbols. The subtraction is valid only
    // for a pointer into that same vector, which holds here as file 0 is the only file.
    const auto localOf = [&](const index::Symbol* s) { return std::uint32_t(s - index.files()[0].symbols.data()); };
    EXPECT_EQ(index.files()[0].controlIndexesOf(localOf(cmd)), (std::vector<int>{0, 2}));
    // Index = 7 stands inside BeginProperty Font and belongs to that block, so the frame around it
    // must not become an array element.
    EXPECT_TRUE(index.files()[0].controlIndexesOf(localOf(Find(index, "fra"))).empty());
    EXPECT_EQ(index.files()[0].module().name, "F");  // no VB_Name: the description's
}

TEST(SymbolIndexTest, UsesComeInFileOrderAndPlacesFindTheirSymbol) {
    const index::SymbolIndex index = IndexOf({{"A.bas", {"Attribute VB_Name = \"A\"", "Public Sub Go()", "End Sub"}},
                                              {"B.bas", {"Attribute VB_Name = \"B\"", "Sub Main()", "    Call Go: Go", "End Sub"}},
                                              {"C.bas", {"Attribute VB_Name = \"C\"", "Sub Other()", "    A.Go", "End Sub"}}});
    const index::SymbolId go = index.symbolAt(0, {2, 12});
    ASSERT_TRUE(go.valid());
    EXPECT_EQ(index.symbol(go).name, "Go");
    std::vector<std::pair<std::uint32_t, std::uint32_t>> places;
    for (const index::Use& use : index.usesOf(go)) {
        const index::Reference& r = index.reference(use);
        places.emplace_back(use.file, r.column);
        // containerOf gives a local number within the file of the use, so it is paired with
        // use.file and not with the file that declares Go.
        EXPECT_EQ(index.symbol({use.file, index.files()[use.file].containerOf(r)}).kind, SymbolKind::Sub);
    }
    // Call Go: Go has the name at columns 10 and 14, and in A.Go the reference starts behind the
    // dot, at 7. The declaration itself is not listed as a use.
    EXPECT_EQ(places, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1, 10}, {1, 14}, {2, 7}}));
    // Column 11 is the second letter of Go: a place inside a name counts, not just its start.
    // Column 1, checked next, lies in the indentation.
    EXPECT_EQ(index.symbolAt(1, {3, 11}), go);
    EXPECT_FALSE(index.symbolAt(1, {3, 1}).valid());
}

// A reference packs its target and place into 12 bytes: what fits comes back whole, what
// does not is refused rather than kept wrong.
TEST(SymbolIndexTest, AReferenceKeepsWhatFitsItsPackingWhole) {
    struct Case {
        index::SymbolId target;
        index::Position at;
        bool fits;
    };
    // The highest values that fit are 0xFFFE for a file, 0xFFFFFF for a local or a line and
    // 0x3FFFFF for a column; each of the last four rows goes one past a limit. kNoSymbol must fit
    // as well. The bytes of 0xABCDEF differ from one another, so one lost or swapped in packing
    // shows.
    const Case cases[] = {{{0, 0}, {1, 1}, true},
                          {{0x12B, 0xABCDEF}, {0xFFFFFF, 0x3FFFFF}, true},
                          {{0xFFFE, 0xFFFFFF}, {7, 9}, true},
                          {index::kNoSymbol, {3, 4}, true},
                          {{0xFFFF, 0}, {1, 1}, false},
                          {{0, 0x1000000}, {1, 1}, false},
                          {{0, 0}, {0x1000000, 1}, false},
                          {{0, 0}, {1, 0x400000}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(index::Reference::Fits(c.target, c.at), c.fits) << c.target.file << ":" << c.target.local;
        // A value that does not fit cannot come back whole, so there is nothing more to check.
        if (!c.fits) continue;
        index::Reference r;
        r.line = c.at.line;
        r.column = c.at.column;
        // The length and role are filled in before setTarget, so a target written over its
        // neighbours' bits shows in the checks below.
        r.length = 255;
        r.role = index::ReferenceRole::Handler;
        r.setTarget(c.target);
        EXPECT_EQ(r.target(), c.target);
        EXPECT_EQ(r.at(), c.at);
        EXPECT_EQ(r.length, 255u);
        EXPECT_EQ(r.role, index::ReferenceRole::Handler);
    }
}

// Files past the 255th and a use past a line's widest column: the first resolve across the
// packing's bytes, the last is left out while the one just inside is kept.
TEST(SymbolIndexTest, UsesAcrossManyFilesAndFarIntoALineResolveOrAreLeftOut) {
    std::deque<std::string> lines;  // the sources' lines, which stay where they are
    // A deque does not move its elements when it grows at the end, so the views handed out stay
    // valid. A growing vector would move short strings, whose characters can lie within the string
    // object, and leave views dangling.
    const auto line = [&lines](std::string text) { return std::string_view(lines.emplace_back(std::move(text))); };
    std::vector<IndexSource> sources;
    // Each file calls the Go of the file before it, in a ring: M0 calls Go299, and M299 calls
    // Go298, as (299 + 299) % 300 = 298. File numbers above 255 thus occur both as targets and as
    // places of use.
    for (int f = 0; f < 300; ++f)
        sources.push_back({"M" + std::to_string(f) + ".bas",
                           {line("Attribute VB_Name = \"M" + std::to_string(f) + "\""),
                            line("Public Sub Go" + std::to_string(f) + "()"),
                            line("    Go" + std::to_string((f + 299) % 300)), "End Sub"}});
    sources[0].lines.insert(sources[0].lines.begin() + 3,
                            {line(std::string(4194302, ' ') + "Go1"), line(std::string(4194303, ' ') + "Go1")});
    const index::SymbolIndex index = IndexOf(sources);
    const std::vector<index::Reference>& first = index.files()[0].references;
    // The call of Go299 and the nearer Go1. The farther one leaves no reference at all, rather
    // than one with a wrong column.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(index.symbol(first[0].target()).name, "Go299");
    EXPECT_EQ(first[1].at(), (index::Position{4, 4194303}));
    // Local 0 is the module itself, so a file's first procedure is 1. The 1 in the next check is
    // Go0, the procedure around the use in M0.
    EXPECT_EQ(first[1].target(), (index::SymbolId{1, 1}));
    EXPECT_EQ(index.files()[0].containerOf(first[1]), 1u);
    const index::Reference& last = index.files()[299].references.at(0);
    EXPECT_EQ(index.symbol(last.target()).name, "Go298");
    EXPECT_EQ(index.usesOf({299, 1}).size(), 1u);
}

// The walk over a file's references gives each the procedure a search of the bodies gives,
// in file order and again after going back to the start.
TEST(SymbolIndexTest, TheContainerWalkAgreesWithTheSearch) {
    const index::SymbolIndex index = IndexOf({{"A.bas",
                                               {"Attribute VB_Name = \"A\"", "Dim n As Long", "Sub One()",
                                                "    n = 1", "End Sub", "Const K = 2", "Const L = K", "Function Two()", "    Two = K",
                                                "    One", "End Function", "Dim m As Long", "Sub Three()", "    m = n",
                                                "End Sub"}}});
    const index::FileIndex& file = index.files()[0];
    std::vector<std::uint32_t> searched;
    for (const index::Reference& r : file.references) searched.push_back(file.containerOf(r));
    // Local numbers follow the declarations, with the module as 0: n 1, One 2, K 3, L 4, Two 5, m
    // 6, Three 7.
    const std::uint32_t one = 2, two = 5, three = 7;
    // In file order: n in One; K in Const L = K, which lies outside any procedure and so falls to
    // the module; Two, K and One in Two; m and n in Three.
    EXPECT_EQ(searched, (std::vector<std::uint32_t>{one, 0, two, two, two, three, three}));
    // One walk serves both passes. It starts the second from the end of the file, so it has to
    // cope with a reference that lies before the last one it saw.
    index::ContainerWalk walk(file);
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::uint32_t> walked;
        for (const index::Reference& r : file.references) walked.push_back(walk.containerOf(r));
        EXPECT_EQ(walked, searched);
    }
}

TEST(SymbolIndexTest, BadFilesGiveWhatTheyCan) {
    const std::string longLine = "    x = " + std::string(100000, 'a');
    // The length is given because the text starts with a zero byte, where a plain C string would
    // end at once.
    const std::string binary("\0\x01\x02VB\0\xff Sub X(\0", 14);
    const index::SymbolIndex index = IndexOf({{"A.bas", {"Sub NoEnd()", "    Dim x", longLine}},
                                              {"B.bas", {binary}},
                                              {"C.frm", {"VERSION 5.00", "Begin VB.Form C", "   Begin VB.Label"}}});
    const index::Symbol* noEnd = Find(index, "NoEnd");
    ASSERT_TRUE(noEnd);
    // With no End Sub, the body runs to the last line of the file.
    EXPECT_EQ(noEnd->bodies[0].lastLine, 3u);
    EXPECT_EQ(index.files()[2].module().name, "C");
}

TEST(SymbolIndexTest, ReindexingAFileResolvesTheOthersAgain) {
    std::vector<std::string> texts = {"Attribute VB_Name = \"A\"\r\nPublic Sub Go()\r\nEnd Sub\r\n",
                                      "Attribute VB_Name = \"B\"\r\nSub Main()\r\n    Go\r\nEnd Sub\r\n"};
    // The lambda holds texts by reference, so assigning to an entry is the edit, and the next
    // reindex reads it.
    const auto reader = [&texts](std::size_t f) { return std::optional<std::string>(texts[f]); };
    index::SymbolIndex index({{"A.bas", "A.bas"}, {"B.bas", "B.bas"}}, reader);
    ASSERT_EQ(index.files()[1].references.size(), 1u);
    // Go becomes Gone and only A is read again, yet the call in B must lose its target. A name
    // without a target leaves no reference, hence the empty list.
    texts[0] = "Attribute VB_Name = \"A\"\r\n\r\nPublic Sub Gone()\r\nEnd Sub\r\n";
    index.reindex(0, reader);
    EXPECT_TRUE(index.files()[1].references.empty());
    texts[0] = "Attribute VB_Name = \"A\"\r\n\r\nPublic Sub Go()\r\nEnd Sub\r\n";
    index.reindex(0, reader);
    ASSERT_EQ(index.files()[1].references.size(), 1u);
    EXPECT_EQ(index.symbol(index.files()[1].references[0].target()).at.line, 3u);
    // A local added above Go moves Go's place among A's symbols; B's use follows it.
    texts[0] = "Attribute VB_Name = \"A\"\r\nSub First()\r\n  Dim x\r\n  Go\r\nEnd Sub\r\nPublic Sub Go()\r\nEnd Sub\r\n";
    index.reindex(0, reader);
    // With y beside x, Go moves from local 3 to 4, counting A as 0, First as 1 and x as 2. B's
    // text has not changed, so a reference that kept its old number would now lead to y, which the
    // name check catches.
    texts[0] = "Attribute VB_Name = \"A\"\r\nSub First()\r\n  Dim x, y\r\n  Go\r\nEnd Sub\r\nPublic Sub Go()\r\nEnd Sub\r\n";
    index.reindex(0, reader);
    ASSERT_EQ(index.files()[1].references.size(), 1u);
    const index::SymbolId go = index.files()[1].references[0].target();
    EXPECT_EQ(index.symbol(go).name, "Go");
    // One use is in First, in A itself, and the other in B.
    EXPECT_EQ(index.usesOf(go).size(), 2u);
}

// Each file's references as (target file, target local, line, column, length, role).
using ReferenceRows = std::vector<std::vector<std::array<std::uint32_t, 6>>>;
// A file without references still gets its own empty entry, so entry n is file n in both indexes.
// The order of the references counts in the comparison as well.
ReferenceRows RowsOf(const index::SymbolIndex& index) {
    ReferenceRows rows;
    for (const index::FileIndex& file : index.files()) {
        rows.emplace_back();
        for (const index::Reference& r : file.references)
            rows.back().push_back({r.target().file, r.target().local, r.line, r.column, r.length,
                                   static_cast<std::uint32_t>(r.role)});
    }
    return rows;
}

// Edits of one file, each followed by a re-index of that file alone, give the references a
// fresh index of the same texts gives: a declaration other files see, added, removed or
// moved, and privates and locals that they do not.
TEST(SymbolIndexTest, ReindexingOneFileAgreesWithIndexingAllAgain) {
    const std::string a = "Attribute VB_Name = \"A\"\r\n";
    // D depends on the other three: c.Twice and c.Item.x on C, Go on A, and Helper on B, since the
    // Helper in A is Private at first.
    std::vector<std::string> texts = {
        a + "Public Total As Long\r\nPublic Sub Go()\r\n    Helper\r\nEnd Sub\r\nPrivate Sub Helper()\r\nEnd Sub\r\n",
        "Attribute VB_Name = \"B\"\r\nSub Main()\r\n    Go\r\n    Total = Total + 1\r\n    A.Go\r\n    Helper\r\nEnd Sub\r\n"
        "Public Sub Helper()\r\nEnd Sub\r\n",
        "VERSION 1.0 CLASS\r\nAttribute VB_Name = \"C\"\r\nPrivate Type Pair\r\n    x As Long\r\nEnd Type\r\n"
        "Public Item As Pair\r\nPublic Function Twice() As Long\r\n    Twice = Item.x * 2\r\nEnd Function\r\n",
        "Attribute VB_Name = \"D\"\r\nSub UseC()\r\n    Dim c As New C\r\n    Debug.Print c.Twice, c.Item.x\r\n    Go\r\n    Helper\r\nEnd Sub\r\n",
    };
    // The order matches texts, as the position here is the file number that reindex and the reader
    // take.
    const std::vector<index::IndexedSource> sources = {{"A.bas", "A.bas"}, {"B.bas", "B.bas"}, {"C.cls", "C.cls"},
                                                    {"D.bas", "D.bas"}};
    // An empty text stands for a file that cannot be read.
    const auto reader = [&texts](std::size_t f) {
        return texts[f].empty() ? std::nullopt : std::optional<std::string>(texts[f]);
    };
    // This index lives through all the edits, so a wrong leftover from one is carried into the
    // comparisons after it.
    index::SymbolIndex index(sources, reader);
    // Each text is the whole file after the edit and stays in place for the later ones, so the
    // order matters: going back to private means something only once Helper has been made public.
    // In between, A and B both offer a public Helper, and D has none of its own to prefer.
    const struct {
        const char* what;
        std::size_t file;
        std::string text;
    } edits[] = {
        {"a private procedure added above the public ones", 0,
         a + "Private Sub First()\r\nEnd Sub\r\nPublic Total As Long\r\nPublic Sub Go()\r\n    Helper\r\nEnd Sub\r\n"
             "Private Sub Helper()\r\nEnd Sub\r\n"},
        {"a private variable and constant", 0,
         a + "Private mCount As Long\r\nPrivate Const Limit = 3\r\nPublic Total As Long\r\nPublic Sub Go()\r\n"
             "    mCount = Limit\r\nEnd Sub\r\nPrivate Sub Helper()\r\nEnd Sub\r\n"},
        {"the private Helper made public: D's call becomes ambiguous", 0,
         a + "Public Total As Long\r\nPublic Sub Go()\r\n    Helper\r\nEnd Sub\r\nPublic Sub Helper()\r\nEnd Sub\r\n"},
        {"back to private", 0,
         a + "Public Total As Long\r\nPublic Sub Go()\r\n    Helper\r\nEnd Sub\r\nPrivate Sub Helper()\r\nEnd Sub\r\n"},
        {"the public Go removed", 0, a + "Public Total As Long\r\nPrivate Sub Helper()\r\nEnd Sub\r\n"},
        {"Go back, after a local", 0,
         a + "Public Total As Long\r\nPrivate Sub Helper()\r\n    Dim n\r\nEnd Sub\r\nPublic Sub Go()\r\nEnd Sub\r\n"},
        {"a private sub added to a class", 2,
         "VERSION 1.0 CLASS\r\nAttribute VB_Name = \"C\"\r\nPrivate Sub Class_Initialize()\r\nEnd Sub\r\n"
         "Private Type Pair\r\n    x As Long\r\nEnd Type\r\nPublic Item As Pair\r\nPublic Function Twice() As Long\r\n"
         "    Twice = Item.x * 2\r\nEnd Function\r\n"},
        {"the private type's member renamed", 2,
         "VERSION 1.0 CLASS\r\nAttribute VB_Name = \"C\"\r\nPrivate Type Pair\r\n    y As Long\r\nEnd Type\r\n"
         "Public Item As Pair\r\nPublic Function Twice() As Long\r\n    Twice = Item.y * 2\r\nEnd Function\r\n"},
        {"the file unreadable", 3, ""},
    };
    for (const auto& edit : edits) {
        texts[edit.file] = edit.text;
        index.reindex(edit.file, reader);
        // An index built afresh from the same texts is the expected value, so a new edit needs
        // only its text and no hand-written rows.
        EXPECT_EQ(RowsOf(index), RowsOf(index::SymbolIndex(sources, reader))) << edit.what;
    }
}

}  // namespace
}  // namespace quillbox::testing
