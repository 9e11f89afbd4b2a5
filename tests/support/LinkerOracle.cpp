/*
 * Writes a cross-reference text by comparing each named procedure with the code of every other
 * row, grouped under a heading whenever the file changes. Rows of one module must stand together,
 * or its heading appears again.
 */
#include "support/LinkerOracle.h"

#include "support/BasicStrings.h"

namespace quillbox::testing {

std::string BuildCrossReferenceOracle(const project::Project& project, std::string_view date) {
    using namespace basic;
    const project::ProcedureTable& table = project.procedures;
    const std::string nl(CrLf), rule(38, '-');
    std::string s = "Quillbox CodeLinker" + nl + nl + "Project " + project.info.title + nl + rule + nl + nl;
    std::string previous;
    // Stays at -1 until the first module, so no "none found" is written ahead of it; afterwards it
    // counts the module's references.
    int counter = -1;
    for (project::RowNumber i = 1; i <= table.rowCount(); ++i) {
        const std::string K = Trim(UCase(table.row(i).key));
        if (K.empty()) continue;
        const std::string F = LCase(project::FileOfKey(K));
        const std::string N = DropKeywords(UCase(project::NameOfKey(K)));
        if (F != previous) {
            if (counter == 0) s += "none found" + nl + nl;
            s += nl + "Module " + F + nl + nl;
            previous = F;
            counter = 0;
        }
        // This comes after the heading, so a module with declarations alone is still listed.
        if (InStr(N, "DECLARATIONS)") > 0 || N.empty()) continue;
        for (project::RowNumber j = 1; j <= table.rowCount(); ++j) {
            if (j == i || InStr(UCase(table.row(j).code), N) == 0) continue;
            std::string R = project::NameOfKey(Trim(UCase(table.row(j).key)));
            const std::string G = LCase(project::FileOfKey(table.row(j).key));
            // For a procedure in a form, references from other files are dropped.
            if (InStr(F, ".frm") > 0 && G != F) R.clear();
            if (!R.empty()) {
                s += N + "\t" + G + "\t" + R + nl;
                ++counter;
            }
        }
    }
    if (counter == 0) s += "None found" + nl + nl;
    s += nl + "Date " + std::string(date) + nl + nl + "End of CodeLinker report" + nl + rule + nl;
    return s;
}

}  // namespace quillbox::testing
