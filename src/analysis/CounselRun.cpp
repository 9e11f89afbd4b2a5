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

// The testing phases' labels and percentages: items 1 to the Declare count belong to
// "Analyzing declarations", then the globals to "Analyzing constants", then the rows to
// "Analyzing procedures". All names are counted in one pass over the rows, so the items
// are spread over that pass: the labels move while the work is done, in the order and
// with the values that testing the items one by one would show.
class TestingProgress {
public:
    TestingProgress(CounselProgress& progress, std::int64_t declares, std::int64_t globals, std::int64_t rows)
        : progress_(progress), steps_(declares + globals + rows), declares_(declares), globals_(globals),
          total_(declares + globals + rows) {
        progress_.showPhase(counsel::kAnalyzingDeclarations);
    }

    // After `scanned` of `rows` rows of the counting pass.
    void passed(std::int64_t scanned, std::int64_t rows) {
        advanceTo(rows > 0 ? std::min(total_, total_ * scanned / rows) : total_);
        progress_.yield();
    }

    void finish() {
        advanceTo(total_);
        enterPhase(Phase::Procedures);
    }

private:
    enum class Phase { Declarations, Constants, Procedures };

    void advanceTo(std::int64_t items) {
        for (; done_ < items; ++done_) {
            if (done_ >= declares_) enterPhase(Phase::Constants);
            if (done_ >= declares_ + globals_) enterPhase(Phase::Procedures);
            if (std::optional<std::string> percentage = steps_.advance()) progress_.showPercentage(*percentage);
        }
    }

    void enterPhase(Phase phase) {
        while (phase_ < phase) {
            phase_ = static_cast<Phase>(static_cast<int>(phase_) + 1);
            progress_.showPhase(phase_ == Phase::Constants ? counsel::kAnalyzingConstants
                                                           : counsel::kAnalyzingProcedures);
        }
    }

    CounselProgress& progress_;
    ProgressSteps steps_;
    std::int64_t declares_, globals_, total_;
    std::int64_t done_ = 0;
    Phase phase_ = Phase::Declarations;
};

}  // namespace

CounselResult RunCounsel(const project::Project& project, const host::FileSystem& files, const reports::ReportStamp& stamp,
                          CounselProgress& progress) {
    const project::ProcedureTable& table = project.procedures;
    const auto rows = static_cast<std::size_t>(std::max<project::RowNumber>(table.rowCount(), 0));
    const auto yield = [&progress] { progress.yield(); };
    CounselResult result;
    CandidateTables& tables = result.tables;

    progress.showActivity(counsel::kReading);
    progress.showPercentage({});
    progress.showPhase(counsel::kReadingDeclarations);
    tables.declares = CollectDeclares(table);
    progress.showPhase(counsel::kReadingConstants);
    tables.globals = CollectGlobals(table);
    progress.showPhase(counsel::kReadingProcedures);

    progress.showActivity(counsel::kTesting);
    TestingProgress testing(progress, static_cast<std::int64_t>(tables.declares.size()),
                            static_cast<std::int64_t>(tables.globals.size()), static_cast<std::int64_t>(rows));
    tables.procedures = CollectProcedures(table);
    std::int64_t scanned = 0;
    result.holders = CountUses(TrimmedCode(table), tables, [&] { testing.passed(++scanned, static_cast<std::int64_t>(rows)); });
    testing.finish();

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
