#include "xref/CallGraph.h"

#include "base/Parallel.h"
#include "base/Text.h"
#include "project/Project.h"
#include "project/SourcePaths.h"
#include "project/SourceReader.h"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

namespace quillbox::xref {

namespace {

using index::SymbolId;

// A call: the calling procedure's node and the called one's.
using Call = std::pair<std::uint32_t, std::uint32_t>;

constexpr std::uint32_t kNoNode = std::numeric_limits<std::uint32_t>::max();

// True for a reference that calls a procedure: not a Function or Property setting its own
// value, nor an event handler's header naming what it handles.
bool IsCall(const index::Reference& reference) { return reference.role == index::ReferenceRole::Use; }

// The procedures of an index as nodes numbered in file and declaration order, and the
// distinct calls among them in order of caller and then callee.
class ProcedureGraph {
public:
    explicit ProcedureGraph(const index::SymbolIndex& index) {
        numberProcedures(index);
        collectCalls(index);
    }

    std::uint32_t size() const { return static_cast<std::uint32_t>(procedures_.size()); }
    SymbolId procedure(std::uint32_t node) const { return procedures_[node]; }
    std::uint32_t nodeOf(SymbolId id) const { return nodes_[id.file][id.local]; }
    // The nodes of a file's procedures: [first, second).
    std::pair<std::uint32_t, std::uint32_t> nodesOf(std::uint32_t file) const {
        return {firstNode_[file], firstNode_[file + 1]};
    }
    const std::vector<Call>& calls() const { return calls_; }
    std::span<const Call> callsFrom(std::uint32_t node) const {
        return std::span<const Call>(calls_).subspan(firstCall_[node], firstCall_[node + 1] - firstCall_[node]);
    }

    // The callers of each node, as CyclesOf takes them.
    std::vector<std::vector<std::uint32_t>> callers() const {
        std::vector<std::vector<std::uint32_t>> callers(size());
        for (const auto& [from, to] : calls_) callers[to].push_back(from);
        return callers;
    }

private:
    void numberProcedures(const index::SymbolIndex& index) {
        nodes_.resize(index.files().size());
        for (std::uint32_t f = 0; f < index.files().size(); ++f) {
            firstNode_.push_back(size());
            const std::vector<index::Symbol>& symbols = index.files()[f].symbols;
            nodes_[f].assign(symbols.size(), kNoNode);
            for (std::uint32_t local = 0; local < symbols.size(); ++local) {
                if (!index::IsProcedure(symbols[local].kind)) continue;
                nodes_[f][local] = size();
                procedures_.push_back({f, local});
            }
        }
        firstNode_.push_back(size());
    }

    // Each file's calls, sorted and made distinct on every processor, come in caller order
    // when joined: a file's procedures are numbered after the files before it.
    void collectCalls(const index::SymbolIndex& index) {
        calls_ = JoinedInOrder<Call>(index.files().size(), [&](std::size_t f, std::vector<Call>& calls) {
            const std::size_t first = calls.size();
            const index::FileIndex& file = index.files()[f];
            index::ContainerWalk containers(file);
            for (const index::Reference& reference : file.references) {
                const std::uint32_t container = containers.containerOf(reference);
                if (container == 0 || !reference.target().valid()) continue;
                const std::uint32_t callee = nodeOf(reference.target());
                if (callee == kNoNode || !IsCall(reference)) continue;
                calls.emplace_back(nodes_[f][container], callee);
            }
            std::sort(calls.begin() + static_cast<std::ptrdiff_t>(first), calls.end());
            calls.erase(std::unique(calls.begin() + static_cast<std::ptrdiff_t>(first), calls.end()), calls.end());
        });
        firstCall_.assign(size() + 1, 0);
        for (const Call& call : calls_) ++firstCall_[call.first + 1];
        for (std::uint32_t node = 0; node < size(); ++node) firstCall_[node + 1] += firstCall_[node];
    }

    std::vector<SymbolId> procedures_;
    std::vector<std::vector<std::uint32_t>> nodes_;  // per file, per symbol: its node or kNoNode
    std::vector<std::uint32_t> firstNode_;          // per file, and the node count
    std::vector<Call> calls_;
    std::vector<std::size_t> firstCall_;  // per node, and the call count
};

// The procedures a --root names: NAME, or MODULE.NAME, ignoring case.
std::vector<std::uint32_t> ProceduresNamed(const index::SymbolIndex& index, const ProcedureGraph& graph,
                                           std::string_view root) {
    const std::size_t dot = root.find('.');
    const std::string_view module = dot == std::string_view::npos ? std::string_view() : root.substr(0, dot);
    const std::string_view name = dot == std::string_view::npos ? root : root.substr(dot + 1);
    std::vector<std::uint32_t> nodes;
    for (std::uint32_t node = 0; node < graph.size(); ++node) {
        const SymbolId id = graph.procedure(node);
        if (!text::EqualsIgnoringCase(index.symbol(id).name, name)) continue;
        if (dot == std::string_view::npos || text::EqualsIgnoringCase(index.files()[id.file].module().name, module))
            nodes.push_back(node);
    }
    return nodes;
}

// The start-up object's procedures: every procedure of the start-up form, else (the
// project starts from Sub Main) the Main procedures of the standard modules.
void AddStartup(const project::Project& project, const index::SymbolIndex& index, const ProcedureGraph& graph,
                std::vector<std::uint32_t>& roots) {
    const std::string& startup = project.info.startup;
    if (startup.empty() || startup == "(None)") return;
    if (project::IsFormRuleFile(startup)) {
        const std::optional<std::uint32_t> form = index.fileNamed(project::FileNameOf(startup));
        if (!form) return;
        for (auto [node, end] = graph.nodesOf(*form); node < end; ++node) roots.push_back(node);
        return;
    }
    for (std::uint32_t node = 0; node < graph.size(); ++node) {
        const SymbolId id = graph.procedure(node);
        if (index.files()[id.file].moduleKind == index::ModuleKind::Standard &&
            text::EqualsIgnoringCase(index.symbol(id).name, "Main"))
            roots.push_back(node);
    }
}

// The procedures whose rows are event procedures: a row's procedure is the body that
// starts among its lines (comments above a header belong to the header's row).
void AddEventHandlers(const project::Project& project, const index::SymbolIndex& index, const ProcedureGraph& graph,
                      std::vector<std::uint32_t>& roots) {
    const project::ProcedureTable& table = project.procedures;
    for (project::RowNumber r = 1; r <= table.rowCount(); ++r) {
        const project::ProcedureRow& row = table.row(r);
        if (row.mark != "l" && !row.objectEvent) continue;
        if (row.source >= index.files().size()) continue;
        const std::vector<index::BodySpan>& spans = index.files()[row.source].spans;
        const auto span = std::lower_bound(spans.begin(), spans.end(), row.lines.fileLine(0),
                                           [](const index::BodySpan& s, std::uint32_t line) { return s.firstLine < line; });
        if (span != spans.end() && span->firstLine <= row.lines.lastFileLine())
            roots.push_back(graph.nodeOf({row.source, span->symbol}));
    }
}

// The roots the scope names, or why one of them names no procedure.
std::variant<std::vector<std::uint32_t>, Failure> RootsOf(const project::Project& project, const index::SymbolIndex& index,
                                                          const ProcedureGraph& graph, const CallGraphScope& scope) {
    std::vector<std::uint32_t> roots;
    for (const std::string& root : scope.roots) {
        const std::vector<std::uint32_t> named = ProceduresNamed(index, graph, root);
        if (named.empty()) return Failure{"--root names no procedure: '" + root + "'"};
        roots.insert(roots.end(), named.begin(), named.end());
    }
    if (scope.roots.empty()) {
        AddStartup(project, index, graph, roots);
        AddEventHandlers(project, index, graph, roots);
    }
    return roots;
}

// Which nodes lie within depth calls of the roots.
std::vector<bool> WithinCalls(const ProcedureGraph& graph, const std::vector<std::uint32_t>& roots, std::uint32_t depth) {
    std::vector<bool> shown(graph.size(), false);
    std::vector<std::uint32_t> ring;
    for (const std::uint32_t root : roots)
        if (!shown[root]) shown[root] = true, ring.push_back(root);
    for (std::uint32_t step = 0; step < depth && !ring.empty(); ++step) {
        std::vector<std::uint32_t> next;
        for (const std::uint32_t node : ring)
            for (const auto& [caller, callee] : graph.callsFrom(node))
                if (!shown[callee]) shown[callee] = true, next.push_back(callee);
        ring = std::move(next);
    }
    return shown;
}

// Text inside a DOT string literal.
std::string Escaped(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

std::string Node(std::uint32_t node) { return "p" + std::to_string(node); }

// The shown procedures of each file in a cluster of its own, labelled with the file.
void WriteClusters(const index::SymbolIndex& index, const IndexTexts& texts, const ProcedureGraph& graph,
                   const std::vector<bool>& shown, const std::vector<std::uint32_t>& cycleOf, std::string& dot) {
    for (std::uint32_t f = 0; f < index.files().size(); ++f) {
        const auto [first, end] = graph.nodesOf(f);
        if (std::find(shown.begin() + first, shown.begin() + end, true) == shown.begin() + end) continue;
        const std::string file = Escaped(texts.file(f));
        dot += "  subgraph cluster_" + std::to_string(f) + " {\n    label = \"" + file + "\";\n";
        for (std::uint32_t node = first; node < end; ++node) {
            if (!shown[node]) continue;
            dot += "    " + Node(node) + " [label=\"" + file + "\\n" + Escaped(texts.name(graph.procedure(node))) + "\"" +
                   (cycleOf[node] != 0 ? ", color=red" : "") + "];\n";
        }
        dot += "  }\n";
    }
}

void WriteCalls(const ProcedureGraph& graph, const std::vector<bool>& shown, const std::vector<std::uint32_t>& cycleOf,
                std::string& dot) {
    for (const auto& [from, to] : graph.calls()) {
        if (!shown[from] || !shown[to]) continue;
        const bool cycle = cycleOf[from] != 0 && cycleOf[from] == cycleOf[to];
        dot += "  " + Node(from) + " -> " + Node(to) + (cycle ? " [color=red]" : "") + ";\n";
    }
}

}  // namespace

std::vector<std::uint32_t> CyclesOf(const std::vector<std::vector<std::uint32_t>>& referrers) {
    // Tarjan's strongly connected components, without recursion, over referrer -> row.
    const std::size_t n = referrers.size();
    std::vector<std::vector<std::uint32_t>> calls(n);
    for (std::uint32_t row = 0; row < n; ++row)
        for (const std::uint32_t from : referrers[row]) calls[from].push_back(row);
    constexpr std::uint32_t kUnseen = UINT32_MAX;
    // index is the order of first visit; low is the smallest index known to be reachable among
    // rows still on the stack. A row where both are equal at the end is the first visited of its
    // component.
    std::vector<std::uint32_t> index(n, kUnseen), low(n, 0);
    std::vector<bool> onStack(n, false);
    std::vector<std::uint32_t> cycleOf(n, 0);
    std::uint32_t cycles = 0;
    std::vector<std::uint32_t> stack;
    std::vector<std::pair<std::uint32_t, std::size_t>> walk;  // row, next call to follow
    std::uint32_t counter = 0;
    for (std::uint32_t start = 0; start < n; ++start) {
        if (index[start] != kUnseen) continue;
        walk.emplace_back(start, 0);
        while (!walk.empty()) {
            // These are references into walk, and emplace_back may move its elements, so neither
            // is used again after a row is added.
            auto& [row, next] = walk.back();
            if (next == 0 && index[row] == kUnseen) {
                index[row] = low[row] = counter++;
                stack.push_back(row);
                onStack[row] = true;
            }
            if (next < calls[row].size()) {
                const std::uint32_t callee = calls[row][next++];
                if (index[callee] == kUnseen) walk.emplace_back(callee, 0);
                else if (onStack[callee]) low[row] = std::min(low[row], index[callee]);
                continue;
            }
            // Copied, because row refers to the element that pop_back removes.
            const std::uint32_t done = row;
            walk.pop_back();
            if (!walk.empty()) low[walk.back().first] = std::min(low[walk.back().first], low[done]);
            // If 1 and 2 call each other with indexes 1 and 2, low[2] drops to 1, so 2 waits on
            // the stack; 1 then has low equal to index and takes both off as one component.
            if (low[done] != index[done]) continue;
            std::vector<std::uint32_t> component;
            for (std::uint32_t member = UINT32_MAX; member != done;) {
                member = stack.back();
                stack.pop_back();
                onStack[member] = false;
                component.push_back(member);
            }
            // A component of one row is a cycle only through a call to itself.
            const bool cycle = component.size() > 1 ||
                               std::find(calls[done].begin(), calls[done].end(), done) != calls[done].end();
            if (!cycle) continue;
            ++cycles;
            for (const std::uint32_t member : component) cycleOf[member] = cycles;
        }
    }
    return cycleOf;
}

std::variant<std::string, Failure> CallGraphDot(const project::Project& project, const index::SymbolIndex& index,
                                                const IndexTexts& texts, const CallGraphScope& scope) {
    const ProcedureGraph graph(index);
    auto roots = RootsOf(project, index, graph, scope);
    if (const Failure* failure = std::get_if<Failure>(&roots)) return *failure;
    const std::vector<bool> shown = WithinCalls(graph, std::get<std::vector<std::uint32_t>>(roots), scope.depth);
    const std::vector<std::uint32_t> cycleOf = CyclesOf(graph.callers());
    // Graphviz ranks and places the nodes by network simplex, which on graphs of thousands
    // of procedures in clusters runs for minutes unless its iterations are bounded by the
    // node count; smaller graphs never need as many and are drawn as without the bound.
    std::string dot = "digraph calls {\n  graph [nslimit=1, nslimit1=1];\n  node [shape=box];\n";
    WriteClusters(index, texts, graph, shown, cycleOf, dot);
    WriteCalls(graph, shown, cycleOf, dot);
    return dot + "}\n";
}

}  // namespace quillbox::xref
