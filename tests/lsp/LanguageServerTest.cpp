/*
 * Runs the language server in process over fixture folders and generated projects and checks what
 * it sends. Served wraps one server: a request goes into handle and its answer is read back from
 * the messages the sender callback kept, while diagnostics are computed and published when a test
 * asks for them. Positions are zero-based with exclusive ends, as in the protocol. Later tests
 * edit open documents or files on disk and check that answers and findings follow, and the last
 * one feeds a whole byte stream through the server loop.
 */
#include "lsp/LanguageServer.h"
#include "lsp/ServerLoop.h"
#include "lsp/MessageFraming.h"
#include "support/NameSoup.h"
#include "support/RunCli.h"
#include "support/TempFolder.h"

#include "base/Uri.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quillbox::lsp {
namespace {

using nlohmann::json;

// Normalised so that the path has one spelling: the expected URIs are built from it and compared
// as whole strings with those the server sends.
const std::string kTill = std::filesystem::path(QUILLBOX_LSP_FIXTURES_DIR "/Till").lexically_normal().string();

std::string UriOf(const std::string& file) {
    return uri::OfFile(kTill + "/" + file);
}

// A server over a folder, its messages kept; requests answered at once, diagnostics made
// when asked for.
class Served {
public:
    // Performs the initialize and initialized exchange that must come before other requests. The
    // callback stores into sent_, which is declared after server_; that works because no message
    // is handled until the constructor body, when the members exist. initializeResult is the whole
    // answer, with its own result member inside.
    explicit Served(const std::string& folder, json options = json::object(), json capabilities = json::object())
        : server_({}, [this](const json& message) { sent_.push_back(message); }) {
        initializeResult = request(
            "initialize",
            {{"rootUri", uri::OfFile(folder)}, {"capabilities", capabilities}, {"initializationOptions", options}});
        notify("initialized", json::object());
    }

    json request(const std::string& method, const json& params) {
        // The answer is taken to be the last message sent, which holds because handle answers a
        // request before it returns. A message that gets no answer must go through notify, as an
        // older message would be returned here.
        server_.handle({{"jsonrpc", "2.0"}, {"id", ++lastId_}, {"method", method}, {"params", params}});
        return sent_.back();
    }
    // at throws when the answer is an error, so a test that expects a refusal calls request
    // instead.
    json result(const std::string& method, const json& params) { return request(method, params).at("result"); }
    void notify(const std::string& method, const json& params) {
        server_.handle({{"jsonrpc", "2.0"}, {"method", method}, {"params", params}});
    }

    // The diagnostics published for each file URI once every change is diagnosed.
    std::map<std::string, json> diagnostics() {
        for (const DiagnosticsSnapshot& snapshot : server_.takeDiagnosticsWork())
            server_.publish(DiagnoseProject(snapshot, models_[snapshot.project.path]));
        // published_ carries over between calls, so a file that is not published again keeps its
        // earlier list. Answers have no method member, hence the default given to value. Clearing
        // sent_ afterwards keeps old publications from being read a second time.
        for (const json& message : sent_)
            if (message.value("method", "") == "textDocument/publishDiagnostics")
                published_[message["params"]["uri"]] = message["params"]["diagnostics"];
        sent_.clear();
        return published_;
    }

    LanguageServer& server() { return server_; }
    json initializeResult;

private:
    LanguageServer server_;
    std::vector<json> sent_;
    std::map<std::string, json> published_;
    std::map<std::string, DiagnosticsMemory> models_;
    int lastId_ = 0;
};

// A place in a Till file as request parameters, zero-based: At("Pricing.bas", 22, 14) is the 23rd
// line and its 15th character.
json At(const std::string& file, int line, int character) {
    return {{"textDocument", {{"uri", UriOf(file)}}}, {"position", {{"line", line}, {"character", character}}}};
}

// The end is exclusive: Range(25, 34, 39) covers the five characters 34 to 38, the name Total in
// the form's call.
json Range(int line, int start, int end) {
    return {{"start", {{"line", line}, {"character", start}}}, {"end", {{"line", line}, {"character", end}}}};
}

json Location(const std::string& file, int line, int start, int end) {
    return {{"uri", UriOf(file)}, {"range", Range(line, start, end)}};
}

std::vector<std::string> Names(const json& symbols) {
    std::vector<std::string> names;
    for (const json& symbol : symbols) names.push_back(symbol["name"]);
    return names;
}

json Position(const std::string& uri, int line, int character) {
    return {{"textDocument", {{"uri", uri}}}, {"position", {{"line", line}, {"character", character}}}};
}

TEST(LanguageServerTest, DefinitionAcrossFilesAndAtPlacesWithNothing) {
    Served served(kTill);
    struct Case {
        const char* what;
        json at;
        json location;
    };
    const Case cases[] = {
        {"a function of another module", At("frmTill.frm", 25, 34), Location("Pricing.bas", 21, 16, 21)},
        {"a call in its own module", At("Pricing.bas", 22, 14), Location("Pricing.bas", 17, 16, 21)},
        {"a type", At("frmTill.frm", 22, 14), Location("Pricing.bas", 5, 12, 16)},
        {"a control of the form", At("frmTill.frm", 25, 6), Location("frmTill.frm", 5, 26, 34)},
        {"a declaration is its own definition", At("Pricing.bas", 3, 15), Location("Pricing.bas", 3, 13, 21)},
        {"a keyword", At("Pricing.bas", 17, 2), nullptr},
        {"past the end of the line", At("Pricing.bas", 22, 500), nullptr},
        {"past the end of the file", At("Pricing.bas", 900, 0), nullptr},
        {"a file outside every workspace", Position("file:///nowhere/Other.bas", 0, 0), nullptr},
        {"no file URI", Position("untitled:Untitled-1", 0, 0), nullptr},
        {"a position of the wrong type", json{{"textDocument", {{"uri", UriOf("Pricing.bas")}}}, {"position", "x"}},
         nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(served.result("textDocument/definition", c.at), c.location) << c.what;
}

TEST(LanguageServerTest, ReferencesHighlightsAndHover) {
    Served served(kTill);
    const json gross = At("Pricing.bas", 22, 14);
    json with = gross, without = gross;
    with["context"] = {{"includeDeclaration", true}};
    without["context"] = {{"includeDeclaration", false}};
    const json uses = json::array({Location("Pricing.bas", 18, 4, 9), Location("Pricing.bas", 22, 12, 17)});
    EXPECT_EQ(served.result("textDocument/references", without), uses);
    json all = uses;
    all.insert(all.begin(), Location("Pricing.bas", 17, 16, 21));
    EXPECT_EQ(served.result("textDocument/references", with), all);
    EXPECT_EQ(served.result("textDocument/references", Position("file:///nowhere/Other.bas", 0, 0)), json::array());
    EXPECT_EQ(served.result("textDocument/documentHighlight", gross).size(), 3u);

    const std::string hover = served.result("textDocument/hover", gross)["contents"]["value"];
    EXPECT_EQ(hover,
              "```vb\n' Adds the tax to a net price.\n' The rate is TAX_RATE.\n"
              "Public Function Gross(ByVal net As Currency) As Currency\n```\nfunction of Pricing");
    EXPECT_EQ(served.result("textDocument/hover", At("Pricing.bas", 1, 0)), nullptr);
}

TEST(LanguageServerTest, OutlineAndWorkspaceSymbols) {
    Served served(kTill);
    const json outline =
        served.result("textDocument/documentSymbol", {{"textDocument", {{"uri", UriOf("Pricing.bas")}}}});
    EXPECT_EQ(Names(outline),
              (std::vector<std::string>{"TAX_RATE", "Sale", "Tender", "Gross", "Total", "NeverCalled", "Trace"}))
        << "no parameters, no locals";
    EXPECT_EQ(Names(outline[1]["children"]), (std::vector<std::string>{"Amount", "Units"}));
    // Ranges run to the end of the closing line: End Type is 8 characters long and End Function
    // 12, hence the end columns 8 and, for Gross below, 12.
    EXPECT_EQ(outline[1]["range"],
              json({{"start", {{"line", 5}, {"character", 0}}}, {"end", {{"line", 8}, {"character", 8}}}}))
        << "a Type to its End Type";
    EXPECT_EQ(Names(outline[2]["children"]), (std::vector<std::string>{"Cash", "Card"}));
    EXPECT_EQ(outline[3]["range"],
              json({{"start", {{"line", 17}, {"character", 0}}}, {"end", {{"line", 19}, {"character", 12}}}}));

    // Names are ordered by how well they match and then alphabetically. For c, the four names that
    // begin with the letter come first, from Card to cmdTotal_Click; Account then starts those
    // that merely contain it.
    const auto search = [&](const char* query) { return Names(served.result("workspace/symbol", {{"query", query}})); };
    EXPECT_EQ(search("TOTAL"), (std::vector<std::string>{"Total", "cmdTotal", "cmdTotal_Click"}))
        << "exact, then substring";
    EXPECT_EQ(search("c"), (std::vector<std::string>{"Card", "Cash", "cmdTotal", "cmdTotal_Click", "Account", "Balance",
                                                     "mBalance", "NeverCalled", "Pricing", "Trace"}))
        << "prefix before substring, by name ignoring case; modules too";
    EXPECT_EQ(search("zzz"), std::vector<std::string>{});
}

TEST(LanguageServerTest, APropertyIsOneSymbolWithItsAccessors) {
    Served served(kTill);
    const json outline =
        served.result("textDocument/documentSymbol", {{"textDocument", {{"uri", UriOf("Account.cls")}}}});
    ASSERT_EQ(Names(outline), (std::vector<std::string>{"mBalance", "Balance", "Deposit"}));
    EXPECT_EQ(Names(outline[1]["children"]),
              (std::vector<std::string>{"Property Get Balance", "Property Let Balance"}));
    EXPECT_EQ(outline[1]["children"][1]["range"]["start"]["line"], 17);
    EXPECT_EQ(outline[1]["range"]["end"]["line"], 19) << "from the Get to the Let's End Property";

    // "Balance = Balance + amount" in Deposit: the Let and the Get, one property.
    const json hover = served.result("textDocument/hover", At("Account.cls", 22, 15));
    EXPECT_EQ(hover["contents"]["value"], "```vb\nPublic Property Get Balance() As Currency\n```\nproperty of Account");
    const json deposit = served.result("textDocument/prepareCallHierarchy", At("Account.cls", 21, 12));
    const json calls = served.result("callHierarchy/outgoingCalls", {{"item", deposit[0]}});
    // The assignment uses the Let at characters 4 to 11 and the Get at 14 to 21. Both belong to
    // the one property, so there is one call entry with two ranges instead of two entries.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["to"]["name"], "Balance");
    EXPECT_EQ(calls[0]["fromRanges"], json::array({Range(22, 4, 11), Range(22, 14, 21)}));
}

TEST(LanguageServerTest, CallHierarchyBothWays) {
    Served served(kTill);
    const json items = served.result("textDocument/prepareCallHierarchy", At("Pricing.bas", 21, 17));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["name"], "Total");
    // The item is sent back as it was received, because the server finds the procedure again
    // through its data member; the last two checks below tamper with that member.
    const json incoming = served.result("callHierarchy/incomingCalls", {{"item", items[0]}});
    ASSERT_EQ(incoming.size(), 1u);
    EXPECT_EQ(incoming[0]["from"]["name"], "cmdTotal_Click");
    EXPECT_EQ(incoming[0]["fromRanges"], json::array({Range(25, 34, 39)}));
    const json outgoing = served.result("callHierarchy/outgoingCalls", {{"item", items[0]}});
    ASSERT_EQ(outgoing.size(), 1u);
    EXPECT_EQ(outgoing[0]["to"]["name"], "Gross");
    EXPECT_EQ(outgoing[0]["fromRanges"], json::array({Range(22, 12, 17)})) << "the call, not the value Total is given";

    EXPECT_EQ(served.result("textDocument/prepareCallHierarchy", At("Pricing.bas", 3, 15)), nullptr) << "a constant";
    // Project 99 is unknown, which gives an empty list. Project 0 is served, but an item that
    // holds nothing more than that number is refused as invalid parameters.
    EXPECT_EQ(served.result("callHierarchy/incomingCalls", {{"item", {{"data", {{"project", 99}}}}}}), json::array());
    EXPECT_EQ(served.request("callHierarchy/outgoingCalls", {{"item", {{"data", {{"project", 0}}}}}})["error"]["code"],
              kInvalidParams);
}

// The semantic tokens as (line, start, length, type) with absolute places.
std::vector<std::tuple<int, int, int, std::string>> DecodedTokens(const json& legend, const json& data) {
    std::vector<std::tuple<int, int, int, std::string>> tokens;
    int line = 0, start = 0;
    for (std::size_t at = 0; at + 4 < data.size(); at += 5) {
        line += data[at].get<int>();
        start = data[at].get<int>() == 0 ? start + data[at + 1].get<int>() : data[at + 1].get<int>();
        tokens.emplace_back(line, start, data[at + 2].get<int>(), legend["tokenTypes"][data[at + 3].get<int>()]);
    }
    return tokens;
}

TEST(LanguageServerTest, SemanticTokensAndFolds) {
    Served served(kTill);
    // Token types arrive as indexes into the legend announced in the initialize answer. Comparing
    // the names behind them keeps the test valid when the legend is reordered.
    const json legend = served.initializeResult["result"]["capabilities"]["semanticTokensProvider"]["legend"];
    const json document = {{"textDocument", {{"uri", UriOf("Pricing.bas")}}}};
    const auto tokens = DecodedTokens(legend, served.result("textDocument/semanticTokens/full", document)["data"]);
    using Token = std::tuple<int, int, int, std::string>;
    for (const Token& expected :
         {Token{3, 0, 6, "keyword"}, Token{3, 13, 8, "variable"}, Token{3, 34, 3, "number"}, Token{5, 12, 4, "type"},
          Token{6, 4, 6, "property"}, Token{11, 4, 4, "enumMember"}, Token{15, 0, 30, "comment"},
          Token{17, 16, 5, "function"}, Token{17, 28, 3, "parameter"}, Token{18, 10, 1, "operator"}})
        EXPECT_NE(std::find(tokens.begin(), tokens.end(), expected), tokens.end())
            << std::get<0>(expected) << ":" << std::get<1>(expected);
    // Tuples compare by line and then by start, so this checks that the tokens come in text order.
    EXPECT_TRUE(std::is_sorted(tokens.begin(), tokens.end()));

    const json folds = served.result("textDocument/foldingRange", document);
    // Folds include the closing line: 5 to 8 is the Type Sale with its End Type, 17 to 19 is Gross
    // with its End Function.
    for (const auto& [first, last] : {std::pair{5, 8}, {10, 13}, {17, 19}, {21, 23}, {25, 27}, {29, 32}})
        EXPECT_NE(std::find(folds.begin(), folds.end(), json{{"startLine", first}, {"endLine", last}}), folds.end())
            << first;
}

TEST(LanguageServerTest, LifecycleAndRefusals) {
    std::vector<json> sent;
    LanguageServer server({}, [&](const json& message) { sent.push_back(message); });
    // Returns the latest message, which after a notification is still an older answer. Messages
    // that should get no answer are therefore checked by the count of messages sent.
    const auto send = [&](json message) {
        server.handle(message);
        return sent.empty() ? json() : sent.back();
    };
    const auto code = [](const json& answer) { return answer["error"]["code"].get<int>(); };
    EXPECT_EQ(code(send({{"jsonrpc", "2.0"}, {"id", 1}, {"method", "textDocument/hover"}})), kServerNotInitialized);
    send({{"jsonrpc", "2.0"}, {"id", 2}, {"method", "initialize"}, {"params", {{"rootUri", uri::OfFile(kTill)}}}});
    EXPECT_TRUE(sent.back().contains("result"));
    EXPECT_EQ(code(send({{"jsonrpc", "2.0"}, {"id", 3}, {"method", "initialize"}, {"params", json::object()}})),
              kInvalidRequest);
    EXPECT_EQ(code(send({{"jsonrpc", "2.0"}, {"id", 4}, {"method", "textDocument/rename"}})), kMethodNotFound);
    EXPECT_EQ(code(send(json::array({1}))), kInvalidRequest);
    // The refused shutdown must take no effect: the proper one below is still answered with a null
    // result, and the request after that one is turned down.
    EXPECT_EQ(code(send({{"id", 5}, {"method", "shutdown"}})), kInvalidRequest) << "no jsonrpc member";
    const std::size_t before = sent.size();
    send({{"jsonrpc", "2.0"}, {"method", "$/setTrace"}, {"params", {{"value", "off"}}}});
    send({{"jsonrpc", "2.0"}, {"id", 9}, {"result", nullptr}});
    EXPECT_EQ(sent.size(), before) << "an unknown notification and a response get no answer";
    EXPECT_EQ(send({{"jsonrpc", "2.0"}, {"id", "s"}, {"method", "shutdown"}}),
              json({{"jsonrpc", "2.0"}, {"id", "s"}, {"result", nullptr}}));
    EXPECT_EQ(code(send({{"jsonrpc", "2.0"}, {"id", 6}, {"method", "workspace/symbol"}, {"params", {{"query", "x"}}}})),
              kInvalidRequest);
    // exitCode stays empty until exit comes. It is then 0 after a shutdown and 1 without one, as
    // the second server shows.
    EXPECT_FALSE(server.exitCode());
    send({{"jsonrpc", "2.0"}, {"method", "exit"}});
    EXPECT_EQ(server.exitCode(), 0);

    LanguageServer abrupt({}, [](const json&) {});
    abrupt.handle({{"jsonrpc", "2.0"}, {"method", "exit"}});
    EXPECT_EQ(abrupt.exitCode(), 1) << "exit without shutdown";
}

std::vector<std::string> Codes(const json& diagnostics) {
    std::vector<std::string> codes;
    for (const json& diagnostic : diagnostics) codes.push_back(diagnostic["code"]);
    return codes;
}

TEST(LanguageServerTest, DiagnosticsFromCounselCheckAndUnendedProcedures) {
    Served served(kTill);
    // The map is not const because operator[] reads it: a URI without diagnostics gets a null
    // entry, which Codes turns into an empty list. References into a std::map stay valid when
    // entries are added. Ask contains before looking a URI up this way, as is done for frmTill.frm
    // below, or the lookup itself makes it true.
    std::map<std::string, json> published = served.diagnostics();
    const json& pricing = published[UriOf("Pricing.bas")];
    EXPECT_EQ(Codes(pricing), (std::vector<std::string>{"QB1004", "QB1004", "QB1005"}));
    EXPECT_EQ(pricing[0]["range"], Range(25, 12, 23));
    EXPECT_EQ(pricing[0]["tags"], json::array({1})) << "removable: greyed";
    EXPECT_EQ(pricing[0]["codeDescription"]["href"].get<std::string>().substr(0, 7), "file://");
    EXPECT_EQ(pricing[2]["message"], "local variable unusedLocal in NeverCalled is removable: no reference found");

    const json& loose = published[UriOf("Loose.bas")];
    ASSERT_EQ(Codes(loose), (std::vector<std::string>{"QB1004", "unended-procedure"}))
        << "a source no project names, alone";
    EXPECT_EQ(loose[1]["severity"], 1);
    EXPECT_EQ(loose[1]["range"], Range(1, 11, 21));

    const json& project = published[UriOf("Till.vbp")];
    ASSERT_EQ(Codes(project), (std::vector<std::string>{"missing", "lf-line-ends"}));
    EXPECT_EQ(project[0]["range"]["start"]["line"], 3) << "the line that names the missing class";
    EXPECT_EQ(project[1]["range"]["start"]["line"], 4);
    ASSERT_EQ(Codes(published[UriOf("Notes.bas")]), std::vector<std::string>{"lf-line-ends"}) << "on the source too";
    EXPECT_EQ(published[UriOf("Notes.bas")][0]["range"]["start"]["line"], 0);
    EXPECT_FALSE(published.contains(UriOf("frmTill.frm"))) << "nothing found: nothing published";
}

// A group's projects are read together: names resolve across them, and a class member only
// the other project uses is live.
TEST(LanguageServerTest, AGroupIsServedAsOne) {
    const std::string group = std::filesystem::path(QUILLBOX_FIXTURES_DIR "/group").lexically_normal().string();
    const auto uriOf = [&](const std::string& file) { return uri::OfFile(group + "/" + file); };
    Served served(group);
    EXPECT_EQ(served.result("textDocument/definition", Position(uriOf("App/Main.bas"), 4, 24)),
              (json{{"uri", uriOf("Parts/Pricing.cls")}, {"range", Range(6, 16, 24)}}));
    const json uses = served.result("textDocument/references", {{"textDocument", {{"uri", uriOf("Common/Shared.bas")}}},
                                                                {"position", {{"line", 2}, {"character", 17}}},
                                                                {"context", {{"includeDeclaration", false}}}});
    std::vector<std::string> files;
    for (const json& use : uses) files.push_back(use["uri"]);
    EXPECT_EQ(files, (std::vector<std::string>{uriOf("App/Main.bas"), uriOf("Common/Shared.bas"), uriOf("Parts/Pricing.cls")}))
        << "a call in each project, and its own value set in its body";

    std::map<std::string, json> published = served.diagnostics();
    EXPECT_EQ(Codes(published[uriOf("Common/Shared.bas")]), std::vector<std::string>{"QB1004"}) << "Rounded only";
    EXPECT_EQ(published[uriOf("Common/Shared.bas")][0]["range"]["start"]["line"], 5);
    EXPECT_EQ(Codes(published[uriOf("Parts/Pricing.cls")]), std::vector<std::string>{"case-only"})
        << "its project names it in another case; Discount, used by the other project, is no finding";
}

json DocumentOf(const std::string& file) {
    return {{"uri", UriOf(file)},
            {"languageId", "vb"},
            {"version", 1},
            {"text", testing::ReadFileBytes(kTill + "/" + file)}};
}

TEST(LanguageServerTest, OpenTextOverridesTheDiskUntilClosed) {
    Served served(kTill);
    served.diagnostics();
    served.notify("textDocument/didOpen", {{"textDocument", DocumentOf("Pricing.bas")}});
    // A call of NeverCalled at the start of Total's End Function line.
    const json insert = {{"range", Range(23, 0, 0)}, {"text", "    NeverCalled\r\n"}};
    served.notify("textDocument/didChange", {{"textDocument", {{"uri", UriOf("Pricing.bas")}, {"version", 2}}},
                                             {"contentChanges", json::array({insert})}});
    EXPECT_EQ(served.result("textDocument/definition", At("Pricing.bas", 23, 6)), Location("Pricing.bas", 26, 12, 23));
    EXPECT_EQ(served.result("textDocument/definition", At("frmTill.frm", 25, 34)), Location("Pricing.bas", 21, 16, 21));
    std::map<std::string, json> published = served.diagnostics();
    EXPECT_EQ(Codes(published[UriOf("Pricing.bas")]), (std::vector<std::string>{"QB1004", "QB1005"}))
        << "NeverCalled is called now";
    EXPECT_EQ(Codes(published[UriOf("Notes.bas")]), std::vector<std::string>{"lf-line-ends"})
        << "check's finding stays while the disk is not checked again";

    json whole = DocumentOf("Pricing.bas");
    // A change without a range replaces the whole text. Total disappears with it, so the call in
    // the form has no definition until didClose brings the text on disk back.
    served.notify("textDocument/didChange",
                  {{"textDocument", {{"uri", UriOf("Pricing.bas")}, {"version", 3}}},
                   {"contentChanges", json::array({{{"text", "Attribute VB_Name = \"Pricing\"\r\n"}}})}});
    EXPECT_EQ(served.result("textDocument/definition", At("frmTill.frm", 25, 34)), nullptr) << "Total is gone";

    served.notify("textDocument/didClose", {{"textDocument", {{"uri", UriOf("Pricing.bas")}}}});
    EXPECT_EQ(served.result("textDocument/definition", At("frmTill.frm", 25, 34)), Location("Pricing.bas", 21, 16, 21));
    published = served.diagnostics();
    EXPECT_EQ(Codes(published[UriOf("Pricing.bas")]), (std::vector<std::string>{"QB1004", "QB1004", "QB1005"}));
}

// The unended procedures of a file are found again when its text changes.
TEST(LanguageServerTest, AnUnendedProcedureGoesWithItsEndAndComesBack) {
    Served served(kTill);
    served.diagnostics();
    const std::string loose = testing::ReadFileBytes(kTill + "/Loose.bas");
    served.notify("textDocument/didOpen", {{"textDocument", DocumentOf("Loose.bas")}});
    // Replaces the whole text and diagnoses at once. The added End Sub closes the open procedure
    // and its finding goes; sending the file's own bytes again brings it back.
    const auto change = [&](const std::string& file, int version, const std::string& text) {
        served.notify("textDocument/didChange", {{"textDocument", {{"uri", UriOf(file)}, {"version", version}}},
                                                 {"contentChanges", json::array({{{"text", text}}})}});
        return served.diagnostics();
    };
    EXPECT_EQ(Codes(change("Loose.bas", 2, loose + "End Sub\r\n")[UriOf("Loose.bas")]),
              std::vector<std::string>{"QB1004"});
    EXPECT_EQ(Codes(change("Loose.bas", 3, loose)[UriOf("Loose.bas")]),
              (std::vector<std::string>{"QB1004", "unended-procedure"}));
}

// CodeCounsel's findings as the diagnostics give them: "file:line message", sorted.
std::vector<std::string> CounselDiagnostics(const std::map<std::string, json>& published) {
    // Protocol lines start at 0 and those of counsel at 1, hence the + 1. Directories are dropped
    // so that the two sides need not spell paths alike, and the QB prefix leaves out other
    // findings such as lf-line-ends. Sorting removes the order of publication from the comparison.
    std::vector<std::string> found;
    for (const auto& [uri, diagnostics] : published)
        for (const json& diagnostic : diagnostics)
            if (diagnostic["code"].get<std::string>().starts_with("QB"))
                found.push_back(std::filesystem::path(*PathOfUri(uri)).filename().string() + ":" +
                                std::to_string(diagnostic["range"]["start"]["line"].get<int>() + 1) + " " +
                                diagnostic["message"].get<std::string>());
    std::sort(found.begin(), found.end());
    return found;
}

// `counsel --format json`'s findings that have a line, in the same form.
std::vector<std::string> CounselJson(const testing::TempFolder& folder, const std::string& project) {
    const testing::Outcome outcome = testing::RunCli(folder, "counsel '" + project + "' --format json");
    const json findings = json::parse(outcome.out)["findings"];
    std::vector<std::string> found;
    for (const json& finding : findings) {
        if (!finding["line"].is_number()) continue;  // an orphan FRX file has no line to show it on
        // Rebuilds the diagnostic's message from its JSON parts: kind local variable, name
        // unusedLocal, procedure NeverCalled and a level other than note give "local variable
        // unusedLocal in NeverCalled is removable: " and the reason. A finding outside a procedure
        // loses the "in" part.
        const std::string procedure = finding["procedure"];
        found.push_back(std::filesystem::path(finding["file"].get<std::string>()).filename().string() + ":" +
                        std::to_string(finding["line"].get<int>()) + " " + finding["kind"].get<std::string>() + " " +
                        finding["name"].get<std::string>() + (procedure.empty() ? "" : " in " + procedure) +
                        (finding["level"] == "note" ? " may be unused: " : " is removable: ") +
                        finding["reason"].get<std::string>());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// After each round of edits to open documents, the diagnostics hold the findings counsel
// gives for the same texts written to disk.
TEST(LanguageServerTest, AfterEditsTheFindingsAreThoseOfCounselOnTheSameTexts) {
    testing::TempFolder folder;
    const std::string project = testing::WriteSoupProject(folder, 4, 9);
    Served served(folder.path().string());
    const std::map<std::string, json> first = served.diagnostics();
    ASSERT_EQ(CounselDiagnostics(first), CounselJson(folder, project));
    std::vector<std::string> sources;
    // The sources are the files that have diagnostics, in the order of their URIs, without the
    // project file. The rounds use the indexes 0, 2, 3 and last; with at least six sources last is
    // 5 or more, so it is a different file from the others.
    for (const auto& [uri, diagnostics] : first)
        if (!uri.ends_with(".vbp")) sources.push_back(*PathOfUri(uri));
    ASSERT_GE(sources.size(), 6u);
    std::map<std::string, int> versions;
    const auto edit = [&](const std::string& path, const std::string& text) {
        const std::string uri = uri::OfFile(path);
        // versions gets its entry in the didChange below, so didOpen is sent just once for a file.
        // It reads the disk before the new text is written there.
        if (!versions.contains(path))
            served.notify("textDocument/didOpen",
                          {{"textDocument",
                            {{"uri", uri}, {"languageId", "vb"}, {"version", 1}, {"text", testing::ReadFileBytes(path)}}}});
        served.notify("textDocument/didChange", {{"textDocument", {{"uri", uri}, {"version", ++versions[path]}}},
                                                 {"contentChanges", json::array({{{"text", text}}})}});
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before counsel is run on it.
        std::ofstream(path, std::ios::binary) << text;
    };
    const std::size_t last = sources.size() - 1;
    // An empty string clears the file and "cut" halves it; other texts are appended. The second
    // round adds a function to one file and its call to another, and the third clears the
    // function's file, so a finding can depend on a file other than the one just edited.
    const std::vector<std::vector<std::pair<std::size_t, std::string>>> rounds = {
        {{0, "Private Sub Added()\r\nEnd Sub\r\n"}},
        {{last, "Public Function Called()\r\nEnd Function\r\n"}, {2, "Sub Caller()\r\n    Called\r\nEnd Sub\r\n"}},
        {{last, ""}},
        {{0, "cut"}, {3, "Dim Kept As Long\r\n"}},
    };
    for (std::size_t round = 0; round < rounds.size(); ++round) {
        for (const auto& [file, added] : rounds[round]) {
            std::string text = testing::ReadFileBytes(sources[file]);
            if (added == "cut") text = text.substr(0, text.size() / 2);
            else if (added.empty()) text.clear();
            else text += added;
            edit(sources[file], text);
        }
        EXPECT_EQ(CounselDiagnostics(served.diagnostics()), CounselJson(folder, project)) << "round " << round;
    }
}

// A module in Shift_JIS whose call of Twice stands after Japanese text.
std::string WriteJapaneseModule(const testing::TempFolder& folder) {
    const std::string comment = "' \x8D\x87\x8C\x76\x82\xF0\x95\xD4\x82\xB7";       // ' 合計を返す
    const std::string call = "    MsgBox \"\x93\xFA\x96\x7B\x8C\xEA\" & Twice(2)";  // "日本語"
    return folder.write("Kana.bas", "Attribute VB_Name = \"Kana\"\r\n" + comment +
                                        "\r\nPublic Function Twice(ByVal a As Long) As Long\r\n    Twice = a * 2\r\n"
                                        "End Function\r\n\r\nPublic Sub Show()\r\n" +
                                        call + "\r\nEnd Sub\r\n");
}

TEST(LanguageServerTest, ColumnsOfShiftJisCodeInTheClientsUnits) {
    const testing::TempFolder folder;
    const std::string uri = uri::OfFile(WriteJapaneseModule(folder));
    const json shiftJis = {{"encoding", "Shift_JIS"}};
    struct Case {
        const char* what;
        json capabilities;
        int column;  // of Twice in the call
    };
    // Before Twice the call has 16 ASCII characters and three Japanese ones: 16 + 3 = 19 UTF-16
    // units, or 16 + 3 * 3 = 25 bytes of UTF-8. In the file they take 16 + 3 * 2 = 22 bytes of
    // Shift_JIS, so a raw byte column would be wrong in both cases.
    const Case cases[] = {
        {"UTF-16 unless offered", json::object(), 19},
        {"UTF-8 when offered", {{"general", {{"positionEncodings", {"utf-8", "utf-16"}}}}}, 25},
    };
    for (const Case& c : cases) {
        Served served(folder.path().string(), shiftJis, c.capabilities);
        EXPECT_EQ(served.result("textDocument/definition", Position(uri, 7, c.column))["range"]["start"]["line"], 2)
            << c.what;
        const json uses = served.result("textDocument/references", Position(uri, 2, 17));
        ASSERT_EQ(uses.size(), 2u) << c.what;
        EXPECT_EQ(uses[1]["range"], Range(7, c.column, c.column + 5)) << c.what;
    }
    Served served(folder.path().string(), shiftJis);
    const std::string hover = served.result("textDocument/hover", Position(uri, 7, 19))["contents"]["value"];
    // The comment is stored in Shift_JIS but must reach the client as UTF-8.
    EXPECT_NE(hover.find("' \xE5\x90\x88\xE8\xA8\x88\xE3\x82\x92\xE8\xBF\x94\xE3\x81\x99\n"), std::string::npos)
        << hover;

    // The editor's text (UTF-8) is indexed in the file's code page: the columns stay.
    const std::string utf8Call = "    MsgBox \"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\" & Twice(2)";
    const json change = {{"text",
                          "Attribute VB_Name = \"Kana\"\r\n\r\nPublic Function Twice(ByVal a As Long) As Long\r\n"
                          "End Function\r\n\r\nPublic Sub Show()\r\n\r\n" +
                              utf8Call + "\r\nEnd Sub\r\n"}};
    served.notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", uri}, {"languageId", "vb"}, {"version", 1}, {"text", ""}}}});
    served.notify("textDocument/didChange",
                  {{"textDocument", {{"uri", uri}, {"version", 2}}}, {"contentChanges", json::array({change})}});
    EXPECT_EQ(served.result("textDocument/definition", Position(uri, 7, 19))["range"]["start"]["line"], 2);
}

TEST(LanguageServerTest, WatchedFilesLoadAProjectOrASourceAgain) {
    const testing::TempFolder folder;
    const std::string project = folder.write("Calls.vbp", "Type=Exe\r\nModule=Callee; Callee.bas\r\n");
    const std::string callee =
        folder.write("Callee.bas", "Attribute VB_Name = \"Callee\"\r\nPublic Sub Foo()\r\nEnd Sub\r\n");
    const std::string caller =
        folder.write("Caller.bas", "Attribute VB_Name = \"Caller\"\r\nSub Bar()\r\n    Foo\r\nEnd Sub\r\n");
    Served served(folder.path().string());
    const json foo = Position(uri::OfFile(callee), 1, 11);
    EXPECT_EQ(served.result("textDocument/references", foo), json::array()) << "the caller is served alone";

    // The disk is written first, since the notification carries just the URI and the kind of
    // change and the server has to read the file again. Type 2 is a changed file, and type 1 below
    // a created one.
    folder.write("Calls.vbp", "Type=Exe\r\nModule=Callee; Callee.bas\r\nModule=Caller; Caller.bas\r\n");
    served.notify("workspace/didChangeWatchedFiles",
                  {{"changes", json::array({{{"uri", uri::OfFile(project)}, {"type", 2}}})}});
    const json uses = served.result("textDocument/references", foo);
    ASSERT_EQ(uses.size(), 1u) << "the project names the caller now";
    EXPECT_EQ(uses[0]["uri"], uri::OfFile(caller));
    EXPECT_EQ(served.server().workspace().projects().size(), 1u) << "the caller is no longer served alone";

    const std::string added =
        folder.write("Added.bas", "Attribute VB_Name = \"Added\"\r\nSub Baz()\r\n    Foo\r\nEnd Sub\r\n");
    served.notify("workspace/didChangeWatchedFiles",
                  {{"changes", json::array({{{"uri", uri::OfFile(added)}, {"type", 1}}})}});
    EXPECT_EQ(
        served.result("textDocument/documentSymbol", {{"textDocument", {{"uri", uri::OfFile(added)}}}})[0]["name"],
        "Baz")
        << "a new source no project names is served alone";

    folder.write("Callee.bas", "Attribute VB_Name = \"Callee\"\r\n\r\nPublic Sub Foo()\r\nEnd Sub\r\n");
    served.notify("workspace/didChangeWatchedFiles",
                  {{"changes", json::array({{{"uri", uri::OfFile(callee)}, {"type", 2}}})}});
    EXPECT_EQ(served.result("textDocument/definition", Position(uri::OfFile(caller), 2, 5))["range"]["start"]["line"],
              2);
}

TEST(ServerLoopTest, AnswersInTurnAndEndsWhenTheInputCloses) {
    const auto message = [](const json& body) { return Framed(body.dump()); };
    // The stream holds initialize, a well-framed body of broken JSON, a header without a number, a
    // definition request, and a header that promises 40 bytes before the input ends. The first
    // four are answered in turn, which shows that the loop finds the next message after either
    // error; the cut-off fifth gets no answer.
    std::istringstream in(
        message(
            {{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", {{"rootUri", uri::OfFile(kTill)}}}}) +
        Framed("{\"jsonrpc\": ") + "Content-Length: x\r\n\r\n" +
        message({{"jsonrpc", "2.0"},
                 {"id", 2},
                 {"method", "textDocument/definition"},
                 {"params", At("frmTill.frm", 25, 34)}}) +
        "Content-Length: 40\r\n\r\n");
    std::ostringstream out;
    EXPECT_EQ(ServeLanguage(in, out, {}), 1) << "no exit came";
    std::istringstream written(out.str());
    MessageReader reader(written);
    std::vector<json> answers;
    // Reading stops at the first result that is not a message, such as the end of the output.
    // Messages without an id, such as published diagnostics, are dropped; an answer to unreadable
    // input still has an id member, holding null, and is kept.
    for (FramedRead read = reader.next(); std::holds_alternative<std::string>(read); read = reader.next()) {
        const json answer = json::parse(std::get<std::string>(read));
        if (answer.contains("id")) answers.push_back(answer);
    }
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_TRUE(answers[0].contains("result"));
    EXPECT_EQ(answers[1]["error"]["code"], kParseError);
    EXPECT_EQ(answers[1]["id"], nullptr);
    EXPECT_EQ(answers[2]["error"]["code"], kParseError) << "a bad Content-Length";
    EXPECT_EQ(answers[3]["result"], Location("Pricing.bas", 21, 16, 21));
}

}  // namespace
}  // namespace quillbox::lsp
