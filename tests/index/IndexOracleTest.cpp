/*
 * Checks how a symbol index resolves names against a separate brute-force resolver, over projects
 * generated from a seed and over one example project read from disk. RandomProject first decides
 * which modules, classes and forms exist, then writes each file into a shared text buffer,
 * tracking the locals, label and open With blocks of the procedure in hand so that later
 * statements can use them. Each test builds the index, gives the oracle the index's file list with
 * the raw texts, and compares the two lists of resolved uses. When they differ, the message shows
 * source lines that only one side resolved.
 */
#include "support/IndexOracle.h"

#include "base/Text.h"
#include "host/local/LocalFileSystem.h"
#include "project/OpenSequence.h"
#include "project/Project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <sstream>

namespace quillbox::testing {
namespace {

// The generated form types its control as GenProj.ctlDial and head() can write GenProj as a plain
// name, so the index and the oracle must both be told this same name.
constexpr const char* kProjectName = "GenProj";

// A small VB project drawn at random, the same for the same seed: standard modules with
// globals, a Type and an Enum; classes with private and public members, properties, an
// event and an interface; forms with controls, a control array and a user control; and
// procedures whose statements use the names every way the language allows: alone, through
// typed and untyped receivers, in With blocks, shadowed by locals, as labels and named
// arguments, in comments, strings and #If lines, on continued and numbered lines.
class RandomProject {
public:
    // plan() has to run first: the writers pick from modules_, classes_ and forms_, and a pick
    // from an empty list would take a remainder by zero. The order of the addFile() calls fixes
    // each file's number.
    explicit RandomProject(std::uint32_t seed) : random_(seed) {
        plan();
        for (std::size_t m = 0; m < modules_.size(); ++m) addFile(modules_[m] + ".bas", standardModule(m));
        for (std::size_t c = 0; c < classes_.size(); ++c) addFile(classes_[c] + ".cls", classModule(c));
        for (const std::string& form : forms_) addFile(form + ".frm", formModule(form));
        if (userControl_) addFile("ctlDial.ctl", dialControl());
    }

    // sources[f] and texts[f] describe the same file. addFile() appends one entry to each, and the
    // reader handed to the index relies on that.
    std::vector<index::IndexedSource> sources;
    std::vector<std::string> texts;

private:
    // What the project holds, chosen before any file is written so each can name the others.
    void plan() {
        const std::vector<std::string> modules = {"modMain", "modData", "modUtil"};
        const std::vector<std::string> classes = {"CItem", "CList", "CNode"};
        // below(2) is 0 or 1, so the first two or all three names are taken. modMain, modData,
        // CItem and CList therefore exist in every project, and code that asks for module 0 or
        // class 1 can count on them.
        modules_.assign(modules.begin(), modules.begin() + 2 + below(2));
        classes_.assign(classes.begin(), classes.begin() + 2 + below(2));
        forms_ = {"frmMain"};
        if (chance(50)) forms_.push_back("frmEdit");
        userControl_ = chance(60);
        typesModule_ = modules_[below(modules_.size())];
        for (std::size_t c = 0; c < classes_.size(); ++c) eventful_.push_back(chance(60));
        // At least one class must raise Changed, because anyEventful() picks from the classes that
        // do and needs a list that is not empty.
        eventful_[0] = true;
    }

    // n must not be zero. The remainder is taken straight from the mt19937 draw, whose sequence
    // the C++ standard fixes; the results of the standard distributions may differ between library
    // implementations.
    std::uint32_t below(std::size_t n) { return static_cast<std::uint32_t>(random_() % n); }
    bool chance(int percent) { return static_cast<int>(below(100)) < percent; }
    template <typename T>
    T pick(const std::vector<T>& items) {
        return items[below(items.size())];
    }
    std::string anyClass() { return pick(classes_); }
    std::string anyEventful() {
        std::vector<std::string> eventful;
        for (std::size_t c = 0; c < classes_.size(); ++c)
            if (eventful_[c]) eventful.push_back(classes_[c]);
        return pick(eventful);
    }

    void addFile(std::string name, const std::string& text) {
        sources.push_back({name, name});
        texts.push_back(text);
    }

    // ---- the files

    std::string standardModule(std::size_t m) {
        const std::string& name = modules_[m];
        // Set while this module's procedures are written, so that withBlock() can tell when it is
        // about to open a With on the module itself.
        ownModule_ = name;
        start("Attribute VB_Name = \"" + name + "\"");
        line("Option Explicit");
        // Module 0 declares gCount in every project. Another module may declare it Public too, and
        // then the plain name has more than one candidate across the project.
        if (m == 0 || chance(30)) line("Public gCount As Long");
        if (chance(60)) line("Public gShared As Long");
        if (chance(50)) line("Global gName As String");
        if (chance(60)) line("Public gItem As " + anyClass());
        line("Private mHidden As Long");
        if (chance(50)) line("Dim mTotal As Long, mLast As " + anyClass());
        if (m == 0) line("Public Const LIMIT = 10 ' LIMIT of gCount");
        if (name == typesModule_) typesAndEnums();
        // The parameter gCount repeats the name of the global, and TPoint may be declared in
        // another module, depending on typesModule_.
        if (m == 0) line("Public Declare Function GetTickCount Lib \"kernel32\" (ByVal gCount As Long, p As TPoint) As Long");
        // MakeItem and Helper are certain in module 0 alone; the other modules draw every header
        // at even odds, so one public name can exist in several modules. The last argument is
        // false because a standard module has no Me.
        procedures({"Public Function MakeItem(ByVal x As Long) As " + anyClass(), "Public Sub Helper(ByVal value As Long, Optional ByVal count As Long = LIMIT)",
                    "Public Function Total() As Long", "Private Sub Work()", "Sub Main()", "Public Sub Finish()"},
                   m == 0 ? 2 : 0, false);
        ownModule_.clear();
        return text_;
    }

    void typesAndEnums() {
        line("Public Type TPoint");
        line("    X As Long");
        line("    Y As Long");
        line("    Owner As " + anyClass());
        line("End Type");
        line("Public Type TRect");
        // A record within a record allows chains two fields deep, such as r.TopLeft.X.
        line("    TopLeft As TPoint");
        line("    Label As String");
        line("End Type");
        line("Public Enum EColour");
        line("    ecRed = 1");
        line("    ecGreen");
        // LIMIT is declared in module 0, which may be a different file from this one. With LIMIT
        // at 10 the values are ecRed 1, ecGreen 2 and ecBlue 1 + 10 = 11.
        line("    ecBlue = ecRed + LIMIT");
        line("End Enum");
    }

    std::string classModule(std::size_t c) {
        const std::string& name = classes_[c];
        start("VERSION 1.0 CLASS");
        line("BEGIN");
        line("  MultiUse = -1  'True");
        line("END");
        line("Attribute VB_Name = \"" + name + "\"");
        line("Option Explicit");
        // Class 0 serves as the interface, so it is kept from implementing itself. The same flag
        // later adds the procedures that carry the interface's name.
        const bool implements = c > 0 && chance(40);
        if (implements) line("Implements " + classes_[0]);
        line("Private mName As String");
        line("Private mValue As Long");
        if (chance(70)) line("Public Count As Long");
        if (eventful_[c]) line("Public Event Changed(ByVal what As String, Count As Long)");
        const bool listens = chance(40);
        if (listens) line("Private WithEvents mSource As " + anyEventful());
        if (c == 1 && chance(50)) {
            line("Public Enum EState");
            line("    esOpen");
            line("    esShut = esOpen + 1");
            line("End Enum");
        }
        line("Public Property Get Name() As String");
        // In VB a VB_UserMemId of 0 marks the default member, the one meant when code uses the
        // object without naming a member.
        line("Attribute Name.VB_UserMemId = 0");
        line("    Name = mName");
        line("End Property");
        line("Public Property Let Name(ByVal value As String)");
        line("    mName = value");
        if (eventful_[c]) line("    RaiseEvent Changed(value, mValue)");
        line("End Property");
        // Has to be set before any procedure body is drawn: while it holds, statements may raise
        // Changed, which only an eventful class declares.
        eventfulHere_ = eventful_[c];
        // Drawn once and reused, so that Property Get Child and Property Set Child agree on their
        // type.
        const std::string child = anyClass();
        procedures({"Public Property Get Child() As " + child, "Public Property Set Child(ByVal value As " + child + ")",
                    "Public Function Total(ByVal x As Long) As Long",
                    "Public Sub Add(ByVal item As " + anyClass() + ")", "Friend Sub Reset()", "Private Sub Work()",
                    "Private Sub Class_Initialize()", "Public Property Get Item(ByVal index As Long) As " + child},
                   1, true);
        if (listens) procedure("Private Sub mSource_Changed(ByVal what As String, Count As Long)", true);
        if (implements) {
            // VB ties such procedures to the interface by the class name before the underscore,
            // here CItem_Name and CItem_Add.
            procedure("Private Property Get " + classes_[0] + "_Name() As String", true);
            procedure("Private Sub " + classes_[0] + "_Add(ByVal item As " + classes_[0] + ")", true);
        }
        eventfulHere_ = false;
        return text_;
    }

    std::string formModule(const std::string& name) {
        // One draw decides three places that have to agree: the Index line of the first button,
        // the second button of the same name, and the Index parameter of cmdGo_Click, which VB
        // passes only for a control array.
        const bool array = chance(50);
        start("VERSION 5.00");
        line("Begin VB.Form " + name);
        line("   Caption         =   \"" + name + " gCount\"");
        line("   Begin VB.TextBox txtName");
        line("      Text            =   \"Name\"");
        line("   End");
        line("   Begin VB.CommandButton cmdGo");
        line("      Caption         =   \"Go\"");
        if (array) line("      Index           =   0");
        line("   End");
        if (array) {
            line("   Begin VB.CommandButton cmdGo");
            line("      Index           =   1");
            line("   End");
        }
        line("   Begin VB.Frame fraBox");
        // The Name line in this block belongs to the font, not to a control, and the block closes
        // with EndProperty instead of End.
        line("      BeginProperty Font");
        line("         Name            =   \"Arial\"");
        line("      EndProperty");
        line("      Begin VB.CheckBox chkOn");
        line("      End");
        line("   End");
        if (userControl_) {
            line(std::string("   Begin ") + kProjectName + ".ctlDial Dial1");
            line("   End");
        }
        line("   Begin VB.Menu mnuFile");
        line("      Begin VB.Menu mnuOpen");
        line("      End");
        // This control's own name holds an underscore, and a variable mnu is declared further
        // down. The handler mnu_Exit_Click therefore splits at its last underscore, into mnu_Exit
        // and Click, not into mnu and Exit_Click.
        line("      Begin VB.Menu mnu_Exit");
        line("      End");
        line("   End");
        line("End");
        line("Attribute VB_Name = \"" + name + "\"");
        line("Option Explicit");
        line("Private WithEvents mItem As " + anyEventful());
        line("Private mnu As Long");
        line("Public Ready As Boolean");
        line("Private mCount As Long");
        std::vector<std::string> headers = {"Private Sub Form_Load()",
                                            std::string("Private Sub cmdGo_Click(") + (array ? "Index As Integer" : "") + ")",
                                            "Private Sub mItem_Changed(ByVal what As String, Count As Long)",
                                            "Private Sub txtName_Change()", "Private Sub mnuOpen_Click()", "Private Sub mnu_Exit_Click()",
                                            "Public Sub Refresh()"};
        if (userControl_) headers.push_back("Private Sub Dial1_Turned()");
        procedures(headers, 2, true);
        return text_;
    }

    std::string dialControl() {
        start("VERSION 5.00");
        line("Begin VB.UserControl ctlDial");
        line("   ClientHeight    =   600");
        line("End");
        line("Attribute VB_Name = \"ctlDial\"");
        line("Option Explicit");
        line("Public Event Turned()");
        line("Private mValue As Long");
        procedures({"Public Sub Turn()", "Public Property Get Value() As Long", "Private Sub UserControl_Initialize()"}, 3,
                   true);
        return text_;
    }

    // ---- procedures

    // The first `always` of the headers, then each other one at even odds.
    void procedures(const std::vector<std::string>& headers, std::size_t always, bool me) {
        // The || stops before chance() for the first headers, so callers put the ones a file
        // cannot do without at the front. The user control passes 3 for its three headers and so
        // gets them all.
        for (std::size_t h = 0; h < headers.size(); ++h)
            if (h < always || chance(50)) procedure(headers[h], me);
    }

    void procedure(const std::string& header, bool me) {
        me_ = me;
        // A header with several parameters is sometimes broken after its first comma: "Public Sub
        // Helper(ByVal value As Long, _" and then the indented rest. The + 2 skips the comma and
        // the space after it.
        const std::size_t comma = header.find(", ");
        if (comma != std::string::npos && chance(30)) {
            line(header.substr(0, comma + 1) + " _");
            line("        " + header.substr(comma + 2));
        } else {
            line(header);
        }
        // Read from the unbroken header, and before declareLocals(), which leaves out a local that
        // would repeat a parameter. Both must come before the first statement, since head() draws
        // from locals_.
        locals_ = ParametersOf(header);
        declareLocals();
        label_.clear();
        const int statements = 2 + static_cast<int>(below(7));
        for (int s = 0; s < statements; ++s) statement(1);
        // Whether a label is needed is known only after the last statement. All jumps of the
        // procedure share one label, so a single line serves them.
        if (!label_.empty()) line(label_ + ":");
        line(EndOf(header));
    }

    // The parameter names of a header: the first word of each item after its modifiers.
    static std::vector<std::string> ParametersOf(const std::string& header) {
        std::vector<std::string> names;
        const std::size_t open = header.find('(');
        // Only the text between the first pair of parentheses counts, so a return type plays no
        // part. For Helper the items are "ByVal value As Long" and " Optional ByVal count As Long
        // = LIMIT", which give value and count; empty parentheses give no names.
        std::istringstream items(header.substr(open + 1, header.find(')') - open - 1));
        for (std::string item; std::getline(items, item, ',');) {
            std::istringstream words(item);
            std::string word;
            while (words >> word && (word == "Optional" || word == "ByVal" || word == "ByRef")) {
            }
            if (!word.empty()) names.push_back(word);
        }
        return names;
    }

    static std::string EndOf(const std::string& header) {
        // The spaces on both sides make this match a whole word, and the space put before the
        // header lets "Sub Main()" match at its very start.
        for (const char* kind : {"Sub", "Function", "Property"})
            if ((" " + header).find(" " + std::string(kind) + " ") != std::string::npos) return std::string("End ") + kind;
        return "End Sub";
    }

    void declareLocals() {
        struct Local {
            std::vector<std::string> names;
            std::string declaration;
        };
        // The whole menu is built for every procedure, so its random classes and form use up draws
        // even when their entries are not chosen. An entry lists each spelling that statements may
        // use: n% is also written n, as VB lets the type character be left out. The entries gCount
        // and Name shadow members of the same name declared elsewhere.
        const std::vector<Local> menu = {
            {{"i"}, "Dim i As Integer"},
            {{"n", "n%"}, "Dim n%"},
            {{"s"}, "Dim s As String"},
            {{"item"}, "Dim item As " + anyClass()},
            {{"p"}, "Dim p As TPoint"},
            {{"r"}, "Dim r As TRect"},
            {{"o"}, "Dim o As Object"},
            {{"v"}, "Dim v"},
            {{"w"}, "Dim w As Variant"},
            {{"gCount"}, "Dim gCount As Long"},
            {{"list"}, "Dim list As New " + anyClass()},
            {{"total"}, "Static total As Long"},
            {{"K"}, "Const K = 2"},
            {{"pts"}, "Dim pts(3) As TPoint"},
            {{"Name"}, "Dim Name As String"},
            {{"q"}, "Dim q As " + typesModule_ + ".TPoint"},
            {{"a", "b"}, "Dim a As Long, b As " + anyClass()},
            {{"colour"}, "Dim colour As EColour"},
            {{"m"}, "Dim m As " + modules_[0]},
            {{"f"}, "Dim f As " + pick(forms_)},
            {{"u"}, "Dim u As ctlDial"},
        };
        // Zero to four draws. A repeated draw is dropped, not replaced, so a procedure can end up
        // with fewer locals than count.
        const int count = static_cast<int>(below(5));
        std::vector<std::size_t> chosen;
        for (int k = 0; k < count; ++k) {
            const std::size_t at = below(menu.size());
            if (std::find(chosen.begin(), chosen.end(), at) != chosen.end()) continue;
            chosen.push_back(at);
            const Local& local = menu[at];
            // VB rejects a name declared twice in one procedure. In Add, for example, the
            // parameter item keeps "Dim item" out.
            if (std::any_of(local.names.begin(), local.names.end(), [&](const std::string& n) {
                    return std::find(locals_.begin(), locals_.end(), n) != locals_.end();
                }))
                continue;
            line("    " + local.declaration);
            locals_.insert(locals_.end(), local.names.begin(), local.names.end());
        }
    }

    // ---- statements

    // A statement, now and then under a line number or inside #If.
    void statement(int depth) {
        // Of the 30 outcomes, 0 wraps the statement in #If and 1 asks for a line number from 10 to
        // 90: a below(9) of 4 gives "50 ". The other 28 leave the statement plain.
        const std::uint32_t how = below(30);
        if (how == 0) {
            line("#If DEBUG Or LIMIT Then");
            anyStatement(depth, "");
            return line("#End If");
        }
        anyStatement(depth, how == 1 ? std::to_string(10 * (1 + below(9))) + " " : "");
    }

    void anyStatement(int depth, const std::string& lineNumber) {
        const std::string indent = lineNumber + std::string(4 * static_cast<std::size_t>(depth), ' ');
        // Names after the apostrophe are comment text. Statements continued with an underscore get
        // this tail on their last line only, because VB allows nothing after the continuation
        // mark.
        const std::string tail = chance(10) ? " ' then " + head() + "." + memberName() : "";
        switch (below(15)) {
            case 0:
            case 1: return line(indent + chain() + " = " + expression() + tail);
            case 2: return line(indent + "Set " + chain() + " = New " + anyClass());
            case 3: return line(indent + "Call " + callee() + "(" + expression() + ")" + tail);
            case 4: return line(indent + callee() + " " + expression() + ", " + expression());
            case 5: return line(indent + "If " + expression() + " > 0 Then " + chain() + " = " + expression());
            // A With block holds up to three statements, each of which could open another, so
            // nesting stops here: depths 1 and 2 may open a block, and from depth 3 a plain
            // assignment is written instead.
            case 6: return depth < 3 ? withBlock(depth) : line(indent + chain() + " = 1");
            case 7: return namesInCommentsAndStrings(indent);
            case 8:
                if (chance(50)) {
                    // The line breaks between an object and its dot here, and after an operator in
                    // the other form, so the names of one statement lie on two physical lines.
                    const std::string object = head();
                    line(indent + object + " _");
                    return line(indent + "    ." + memberName() + " = " + expression() + tail);
                }
                line(indent + chain() + " = " + expression() + " + _");
                return line(indent + "    " + expression() + tail);
            case 9: return line(indent + chain() + " = " + expression() + ": " + chain() + " = " + expression());
            case 10: return jump(indent);
            case 11:
                // The words before := are parameter names of the procedure called, value for
                // Helper and x for MakeItem and a class's Total, even where a local or a member
                // has the same name.
                return line(indent + pick(std::vector<std::string>{"Helper value:=", "Call MakeItem(x:=", "Total x:="}) +
                            expression() + (chance(50) ? ")" : ""));
            case 12:
                line(indent + "For i = 1 To " + expression());
                statement(depth + 1);
                return line(indent + "Next i");
            case 13:
                // Only an eventful class declares Changed. Elsewhere the statement assigns to v or
                // w, which this procedure may or may not have declared.
                if (eventfulHere_) return line(indent + "RaiseEvent Changed(" + expression() + ", Count)");
                return line(indent + (chance(50) ? "Set v = New " : "Set w = New ") + anyClass());
            default: return line(indent + "Debug.Print " + expression() + (me_ ? "; Me!" + memberName() : ""));
        }
    }

    // A jump to the label the procedure ends with: a name of its own, or one that a variable
    // or procedure of the project has too.
    void jump(const std::string& indent) {
        // The first jump chooses the label and later ones reuse it. Finish, Work and gCount can
        // also be a procedure or variable, so the same word may mean two things in one procedure.
        if (label_.empty()) label_ = pick(std::vector<std::string>{"Done", "Finish", "gCount", "Work"});
        if (chance(20)) return line(indent + "On Err.Number GoTo " + label_ + ", " + label_);
        line(indent + pick(std::vector<std::string>{"GoTo ", "On Error GoTo ", "GoSub ", "Resume "}) + label_);
    }

    void withBlock(int depth) {
        const std::string indent(4 * static_cast<std::size_t>(depth), ' ');
        // Inside another With the object may itself be a member of the outer one, as in "With
        // .Child". The count goes up only after this line is written, since the object still
        // belongs to the surrounding block.
        const std::string object = withs_ > 0 && chance(40) ? "." + memberName() : chain();
        // A With on the module being written is replaced by gItem. Brackets and letter case are
        // ignored in the test, so in modMain both [modMain] and MODMAIN are caught.
        line(indent + "With " + (text::EqualsIgnoringCase(Unbracketed(object), ownModule_) ? "gItem" : object));
        ++withs_;
        const int statements = 1 + static_cast<int>(below(3));
        for (int s = 0; s < statements; ++s) statement(depth + 1);
        --withs_;
        line(indent + "End With");
    }

    void namesInCommentsAndStrings(const std::string& indent) {
        switch (below(4)) {
            case 0: return line(indent + "' " + head() + " and " + head() + "." + memberName());
            case 1: return line(indent + "Rem " + head() + " = " + memberName());
            // A doubled quote inside a VB string stands for one quote, so s = "gItem.Name
            // ""gCount""" is a single string and gCount lies inside it, not after it.
            case 2: return line(indent + "s = \"" + head() + "." + memberName() + " \"\"" + head() + "\"\"\"");
            default:
                // In VB the underscore continues a comment too, so the next line is still comment
                // text although it looks like an assignment.
                line(indent + "' a comment that goes on _");
                return line(indent + "    " + head() + " = " + memberName());
        }
    }

    std::string expression() {
        std::string e = term();
        // Zero to two more terms are added, so an expression has one to three.
        for (int k = static_cast<int>(below(3)); k > 0; --k)
            e += pick(std::vector<std::string>{" + ", " * ", " And ", " & ", " = "}) + term();
        return e;
    }

    std::string term() {
        switch (below(8)) {
            case 0: return std::to_string(below(100));
            case 1: return "\"" + head() + "\"";
            case 2: return "Not " + chain();
            case 3: return "(" + chain() + " + 1)";
            default: return chain();
        }
    }

    // A name, a call or Me, then members after dots, mostly ones the value before has; inside
    // a With block it may start at the dot.
    std::string chain() {
        std::string c, last;
        // Ten outcomes are shared out by the state. Inside a With, 0 to 2 start at the dot; where
        // Me is allowed, the rest of 0 to 3 start with Me; what remains below 5 is a call, and 5
        // to 9 a name from head().
        const std::uint32_t start = below(10);
        if (withs_ > 0 && start < 3) c = "";
        else if (me_ && start < 4) c = last = "Me";
        else if (start < 5) c = (last = callee()) + "(" + std::to_string(below(9)) + ")";
        else c = last = head();
        // A bare dot is not valid and a bare Me could not be assigned to, so these two get one or
        // two members; other starts get none to two.
        const int members = c.empty() || c == "Me" ? 1 + static_cast<int>(below(2)) : static_cast<int>(below(3));
        for (int k = 0; k < members; ++k) {
            // last is the name just written, and memberOf() chooses by it: r can lead to TopLeft
            // and that to X, giving r.TopLeft.X. One time in four any member name is used instead,
            // so chains that lead nowhere occur too.
            last = chance(75) ? Respelled(memberOf(last)) : memberName();
            c += "." + last;
            if (chance(15)) c += "(1)";
        }
        if (chance(4)) c += "!Field";
        return c;
    }

    static std::string Unbracketed(const std::string& name) {
        return name.starts_with('[') ? name.substr(1, name.size() - 2) : name;
    }

    std::string callee() {
        return pick(std::vector<std::string>{"MakeItem", "Helper", "Total", "Work", "Finish", "GetTickCount", "Refresh"});
    }

    // A name as code writes it alone: a local, a global, a module, a control, or one no one
    // declares.
    std::string head() {
        // Locals come back exactly as declared, so n% is not put in brackets or changed in case.
        // With no locals, the first test fails before pick() could see an empty list.
        if (!locals_.empty() && chance(40)) return pick(locals_);
        std::vector<std::string> names = {"gCount", "gItem",  "gName",  "gShared", "mHidden", "mTotal", "LIMIT",
                                          "ecRed",  "ecBlue", "EColour", "TPoint", "Name",    "Count",  "mValue",
                                          "Child",  "txtName", "cmdGo", "Dial1",   "Ready",   "mCount", "mItem",
                                          "esOpen", "EState", "value", "Undeclared", "Debug", kProjectName};
        names.insert(names.end(), modules_.begin(), modules_.end());
        names.insert(names.end(), classes_.begin(), classes_.end());
        names.insert(names.end(), forms_.begin(), forms_.end());
        return Respelled(pick(names));
    }

    // A name as VB lets code write it too: in brackets, or in another letter case.
    std::string Respelled(const std::string& name) {
        // 17 of the 20 outcomes keep the name as it is; brackets, capitals and small letters get
        // one each.
        const std::uint32_t how = below(20);
        if (how == 0) return "[" + name + "]";
        if (how == 1) return text::UpperAscii(name);
        if (how == 2) return text::LowerAscii(name);
        return name;
    }

    // A member that a value named so usually has: a class's after an object, a Type's
    // fields after a record, a module's names after the module.
    std::string memberOf(const std::string& name) {
        const std::vector<std::string> object = {"Name", "Count", "Child", "Total", "Add", "Reset", "mValue", "mName"};
        const std::vector<std::string> point = {"X", "Y", "Owner"};
        // The match is by exact spelling. A respelled name such as [TopLeft] or TOPLEFT fits none
        // of these lists and falls through to the members of a class.
        const auto among = [&](std::initializer_list<const char*> names) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
        if (among({"p", "q", "pts", "TopLeft"})) return pick(point);
        if (among({"f"})) return pick(std::vector<std::string>{"txtName", "cmdGo", "Ready", "mCount", "Refresh"});
        if (among({"u"})) return pick(std::vector<std::string>{"Turn", "Value", "mValue"});
        if (among({"r"})) return pick(std::vector<std::string>{"TopLeft", "Label"});
        if (among({"EColour", "colour"})) return pick(std::vector<std::string>{"ecRed", "ecGreen", "ecBlue"});
        if (among({"EState"})) return pick(std::vector<std::string>{"esOpen", "esShut"});
        if (among({"Dial1"})) return pick(std::vector<std::string>{"Turn", "Value", "Text"});
        if (among({"txtName", "cmdGo", "chkOn"})) return pick(std::vector<std::string>{"Text", "Caption"});
        if (std::find(modules_.begin(), modules_.end(), name) != modules_.end())
            return pick(std::vector<std::string>{"gCount", "gItem", "gShared", "MakeItem", "Helper", "mHidden", "LIMIT",
                                                 "ecRed", "TPoint"});
        // Me can stand for a form, a user control or a class, so where no Changed event is at hand
        // it gets form members half of the time and class members otherwise.
        if (std::find(forms_.begin(), forms_.end(), name) != forms_.end() || (name == "Me" && !eventfulHere_ && chance(50)))
            return pick(std::vector<std::string>{"txtName", "cmdGo", "Ready", "mCount", "Refresh", "Dial1", "mItem"});
        return pick(object);
    }

    std::string memberName() {
        return Respelled(pick(std::vector<std::string>{"Name",   "Count",  "mValue", "Child", "Total", "Add",   "Reset",
                                             "Changed", "X",      "Y",      "Owner", "TopLeft", "Label", "ecRed",
                                             "ecBlue", "esShut", "txtName", "cmdGo", "Text",  "Caption", "Turn",
                                             "Value",  "gCount", "gItem",  "Ready", "mCount", "LIMIT", "MakeItem",
                                             "Helper", "Refresh", "mHidden", "Dial1", "mName"}));
    }

    // ---- text

    void start(const std::string& first) {
        text_.clear();
        line(first);
    }
    // VB source files end their lines with CR LF; Shown() takes the CR off again.
    void line(const std::string& text) { text_ += text + "\r\n"; }

    // All choices come from this one generator in sequence, so adding or removing a single draw
    // changes everything generated after it, for every seed.
    std::mt19937 random_;
    std::vector<std::string> modules_, classes_, forms_;
    bool userControl_ = false;
    std::string typesModule_;
    std::string ownModule_;  // the standard module being written
    std::vector<bool> eventful_;  // per class: it raises Changed
    // The file being written. start() empties it, and the writers return a copy, so the next file
    // can reuse it.
    std::string text_;
    std::vector<std::string> locals_;  // of the procedure being written, its parameters first
    // me_ says whether the procedure may write Me; eventfulHere_ whether the class being written
    // declares Changed.
    bool me_ = false, eventfulHere_ = false;
    std::string label_;  // the label the procedure's jumps go to, once one does
    // How many With blocks are open at this point. Each withBlock() takes back what it added, so
    // it is zero again between procedures.
    int withs_ = 0;
};

index::SymbolIndex IndexOf(const RandomProject& project) {
    const std::vector<std::string>& texts = project.texts;
    // The reader holds a reference to the project's texts, so the project must outlive any reading
    // the index does. The test declares the project before the index, which destroys them in the
    // right order.
    return index::SymbolIndex(project.sources, [&texts](std::size_t f) { return std::optional<std::string>(texts[f]); },
                              {kProjectName});
}

// "file:line:column -> Module.Name" and the line's text, for a use only one side found.
std::string Shown(const index::SymbolIndex& index, const std::vector<std::string>& texts, const ResolvedUse& use) {
    const index::FileIndex& file = index.files()[use.file];
    std::istringstream lines(texts[use.file]);
    std::string text;
    // Lines count from 1, so reading use.at.line times leaves the wanted line in text.
    for (std::uint32_t l = 0; l < use.at.line; ++l) std::getline(lines, text);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // Local number 0 is the module itself and is shown by the module's name alone.
    const index::FileIndex& target = index.files()[use.target.file];
    return file.fileName + ":" + std::to_string(use.at.line) + ":" + std::to_string(use.at.column) + " -> " +
           target.module().name + (use.target.local == 0 ? "" : "." + target.symbols[use.target.local].name) + "   | " +
           text + "\n";
}

// Whatever one side resolved and the other did not, a few at most.
std::string Differences(const index::SymbolIndex& index, const std::vector<std::string>& texts,
                        const std::vector<ResolvedUse>& indexed, const std::vector<ResolvedUse>& oracle) {
    std::vector<ResolvedUse> onlyIndex, onlyOracle;
    // set_difference needs both lists sorted in the same order, and so does the plain == in the
    // tests, which compares them position by position.
    std::set_difference(indexed.begin(), indexed.end(), oracle.begin(), oracle.end(), std::back_inserter(onlyIndex));
    std::set_difference(oracle.begin(), oracle.end(), indexed.begin(), indexed.end(), std::back_inserter(onlyOracle));
    std::string shown;
    for (std::size_t i = 0; i < std::min<std::size_t>(onlyIndex.size(), 10); ++i)
        shown += "index only:  " + Shown(index, texts, onlyIndex[i]);
    for (std::size_t i = 0; i < std::min<std::size_t>(onlyOracle.size(), 10); ++i)
        shown += "oracle only: " + Shown(index, texts, onlyOracle[i]);
    return shown;
}

TEST(IndexOracleTest, TheIndexResolvesAsTheBruteForceDoesOnRandomProjects) {
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        // The seed is the whole input, so a failing project can be built again from the number in
        // the message.
        const RandomProject project(seed);
        const index::SymbolIndex index = IndexOf(project);
        const std::vector<ResolvedUse> indexed = ResolvedUsesOf(index);
        const std::vector<ResolvedUse> oracle = ResolveByBruteForce(index.files(), project.texts, {kProjectName});
        // Two empty lists would compare equal, so a project without any resolved use must fail
        // instead of passing unnoticed. This ends the test, while a mismatch below lets the
        // remaining seeds run.
        ASSERT_FALSE(oracle.empty()) << "seed " << seed;
        EXPECT_TRUE(indexed == oracle) << "seed " << seed << "\n" << Differences(index, project.texts, indexed, oracle);
    }
}

TEST(IndexOracleTest, TheIndexResolvesAsTheBruteForceDoesOnTheExampleProject) {
    const host::LocalFileSystem files;
    project::Project project;
    project::OpenFile(project, files, QUILLBOX_EXAMPLES_DIR "/StockKeeper.vbp", project::OpenStart::NothingOpen, false);
    const index::SymbolIndex index = index::IndexProject(project, files);
    std::vector<std::string> texts;
    // A source that cannot be read adds an empty text instead of being skipped, which keeps texts
    // in step with loadedSources; Shown() looks texts up by file number.
    for (const project::LoadedSource& source : project.loadedSources) texts.push_back(files.readFile(source.path).value_or(""));
    const std::vector<ResolvedUse> indexed = ResolvedUsesOf(index);
    const std::vector<ResolvedUse> oracle = ResolveByBruteForce(index.files(), texts, index::ProjectNamesOf(project));
    ASSERT_FALSE(oracle.empty());
    EXPECT_TRUE(indexed == oracle) << Differences(index, texts, indexed, oracle);
}

}  // namespace
}  // namespace quillbox::testing
