#include "analysis/CounselRun.h"

#include "analysis/Collectors.h"
#include "analysis/CounselReport.h"
#include "analysis/CounselTexts.h"
#include "analysis/OrphanGraphics.h"
#include "analysis/ProgressSteps.h"
#include "analysis/UpperCode.h"
#include "analysis/UsageCounts.h"
#include "analysis/VariableCollector.h"
#include "project/Project.h"

namespace quillbox::analysis {

namespace {

// Counts the testing phases' items towards the shown percentage.
class TestingProgress {
public:
    TestingProgress(CounselProgress& progress, std::int64_t total) : progress_(progress), steps_(total) {}

    void advance(std::size_t items) {
        for (std::size_t i = 0; i < items; ++i) {
            if (std::optional<std::string> percentage = steps_.advance()) {
                progress_.showPercentage(*percentage);
                progress_.yield();
            }
        }
    }

private:
    CounselProgress& progress_;
    ProgressSteps steps_;
};

}  // namespace

CounselResult RunAnalysis(const project::Project& project, const host::FileSystem& files, const ReportStamp& stamp,
                          CounselProgress& progress) {
    const project::ProcedureTable& table = project.procedures;
    const auto rows = static_cast<std::size_t>(std::max<project::RowNumber>(table.rowCount(), 0));
    const auto yield = [&progress] { progress.yield(); };
    CounselResult result;
    CandidateTables& tables = result.tables;

    progress.showActivity(counsel::kReading);
    progress.showPercentage({});
    progress.showPhase(counsel::kReadingDeclarations);
    const std::vector<std::string> upperCode = UpperTrimmedCode(table);
    tables.declares = CollectDeclares(upperCode);
    progress.showPhase(counsel::kReadingConstants);
    tables.globals = CollectGlobals(upperCode);
    progress.showPhase(counsel::kReadingProcedures);
    TestingProgress testing(progress,
                            static_cast<std::int64_t>(tables.declares.size() + tables.globals.size() + rows));

    // All names are counted in one pass, before the phases that report them.
    progress.showActivity(counsel::kTesting);
    progress.showPhase(counsel::kAnalyzingDeclarations);
    tables.procedures = CollectProcedures(table);
    CountUses(upperCode, tables, yield);
    testing.advance(tables.declares.size());
    progress.showPhase(counsel::kAnalyzingConstants);
    testing.advance(tables.globals.size());
    progress.showPhase(counsel::kAnalyzingProcedures);
    testing.advance(rows);

    progress.showPhase(counsel::kCheckingLocalVariables);
    tables.variables = CollectVariables(table, yield);
    progress.showPhase(counsel::kCheckingOrphans);
    result.orphanText = CheckOrphanGraphics(project, files);
    progress.showPercentage(counsel::kFinished);
    progress.showPhase(counsel::kPreparingReport);
    result.report = CounselReport(project, tables, result.orphanText, stamp);
    return result;
}

}  // namespace quillbox::analysis
