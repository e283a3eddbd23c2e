// What KAVORIN's main window does: the command table of menu 256 (opening the
// other windows, the language, JCL and generation options, the analysis and
// the display of its results), the five-second refresh of the information
// fields, the Next hint, the analysis parameters at each activation and the
// record-view editor's loss of focus. The engine runs synchronously inside
// the command, and everything passes through the shared records.
#include "engine/analysis.h"
#include "engine/generation.h"
#include "engine/record_view.h"
#include "engine/records.h"
#include "ui/field_definition_dialog.h"
#include "ui/logon_dialog.h"
#include "ui/main_window.h"
#include "ui/open_dsname_dialog.h"
#include "ui/output_dialog.h"

namespace {

enum MenuCommand : unsigned long {
    FilePullDown = 256,
    LogonCommand = 258,
    OpenDSNameCommand = 259,
    ZapFormat4Command = 270,
    ValidateDSNameCommand = 271,
    AnalyzeDatasetCommand = 272,
    FieldsCommand = 275,
    DocumentationCommand = 280,
    StructuresCommand = 283,
    WrapperOpenCommand = 284,
    WrapperCloseCommand = 285,
    WrapperBothCommand = 286,
    PivotOpenCommand = 287,
    PivotCloseCommand = 288,
    PivotBothCommand = 289,
    PliCommand = 290,
    CobolCommand = 291,
    AssemblerCommand = 292,
    CCommand = 293,
    CompileCommand = 294,
    CompileLinkCommand = 295,
    CompileLinkGoCommand = 296,
    GoCommand = 297,
    IebupdteCommand = 298,
    IebptpchCommand = 299,
    UserDefinedACommand = 300,
    UserDefinedBCommand = 301,
    NoJclCommand = 302,
};

constexpr unsigned long RecordViewEditorId = 1000;
constexpr int AnalysedRecordLength = 48;
constexpr int AnalysedRecordCount = 2;
constexpr int RecordViewLinesShown = 6;

// The Scale row after an analysis: 84 columns, one more decade than the
// template's ruler.
constexpr const char* AnalysisRuler =
    "1...v....1....v....2....v....3....v....4....v....5....v....6....v....7....v....8....";

void chooseLanguage(TargetLanguage language) { GenerationOptions.targetLanguage = language; }

void chooseJcl(JclKind kind) { GenerationOptions.jclKind = kind; }

}  // namespace

IBase::Boolean MainWindow::onCommand(ICommandEvent& event) {
    switch (event.commandId()) {
        case LogonCommand:
            new LogonDialog(nullptr);
            nextField->setText("Open DSName");
            return true;
        case OpenDSNameCommand:
            new OpenDSNameDialog(nullptr);
            return true;
        case ZapFormat4Command:
        case ValidateDSNameCommand:
            return true;
        case AnalyzeDatasetCommand:
            analyzeAndShow();
            return true;
        case FieldsCommand:
            new FieldDefinitionDialog(nullptr);
            return true;
        case DocumentationCommand:
            generateWith(GenerateOption::None, LanguageChoice::Documentation);
            return true;
        case StructuresCommand:
            generateWith(GenerateOption::None);
            return true;
        case WrapperOpenCommand:
            generateWith(GenerateOption::WrapOpen);
            return true;
        case WrapperCloseCommand:
            generateWith(GenerateOption::WrapClose);
            return true;
        case WrapperBothCommand:
            generateWith(GenerateOption::WrapBoth);
            return true;
        case PivotOpenCommand:
            generateWith(GenerateOption::PivotOpen);
            return true;
        case PivotCloseCommand:
            generateWith(GenerateOption::PivotClose);
            return true;
        case PivotBothCommand:
            generateWith(GenerateOption::PivotBoth);
            return true;
        case PliCommand:
            chooseLanguage(TargetLanguage::Pli);
            return true;
        case CobolCommand:
            chooseLanguage(TargetLanguage::Cobol);
            return true;
        case AssemblerCommand:
            chooseLanguage(TargetLanguage::Assembler);
            return true;
        case CCommand:
            chooseLanguage(TargetLanguage::C);
            return true;
        case CompileCommand:
            chooseJcl(JclKind::Compile);
            return true;
        case CompileLinkCommand:
            chooseJcl(JclKind::CompileLink);
            return true;
        case CompileLinkGoCommand:
            chooseJcl(JclKind::CompileLinkGo);
            return true;
        case GoCommand:
            chooseJcl(JclKind::Go);
            return true;
        case IebupdteCommand:
            chooseJcl(JclKind::Iebupdte);
            return true;
        case IebptpchCommand:
            chooseJcl(JclKind::Iebptpch);
            return true;
        case UserDefinedACommand:
            chooseJcl(JclKind::UserDefinedA);
            return true;
        case UserDefinedBCommand:
            chooseJcl(JclKind::UserDefinedB);
            return true;
        case NoJclCommand:
            chooseJcl(JclKind::NoJcl);
            return true;
        default:
            return false;
    }
}

// Generation runs only while no output window is open; the output window
// then opens on what the run wrote.
void MainWindow::generateWith(GenerateOption option, LanguageChoice choice) {
    if (outputWindowOpen != 0) {
        return;
    }
    GenerationOptions.generateOption = option;
    if (choice == LanguageChoice::Documentation) {
        GenerationOptions.targetLanguage = TargetLanguage::Documentation;
    } else if (GenerationOptions.targetLanguage == TargetLanguage::NoLanguage) {
        GenerationOptions.targetLanguage = TargetLanguage::Assembler;
    }
    runGeneration();
    new OutputDialog(nullptr, statusLine);
}

// The engine reports a failure only by setting StatusMessage. A failure of
// this run ("Open failed on sysout.dat", "bad SYSPROC", "Write failed on
// sysout.dat") is shown in the status field and stays there through the
// output window's Display and Save, so that stale or incomplete output is not
// taken for good; a run without one shows again what the last analysis left
// there, so that good output never looks failed. StatusMessage itself keeps
// its text when the run sets none.
void MainWindow::runGeneration() {
    IString previousStatus = StatusMessage;
    StatusMessage = "";
    generate();
    IString failure = StatusMessage;
    if (failure.isEmpty()) StatusMessage = previousStatus;
    statusLine->showGeneration(failure);
}

// Runs the analysis and shows whatever it left, also after a failure: the
// rows, the rulers, the record view and the status.
void MainWindow::analyzeAndShow() {
    analyzeDataSet();
    rightNibbleField->setText(AnalysisWorkArea.rightNibbleRow);
    leftNibbleField->setText(AnalysisWorkArea.leftNibbleRow);
    scaleField->setText(AnalysisRuler);
    setRulerText();
    DisplayText = AnalysisWorkArea.byteClassRow;
    byteField->setText(DisplayText);
    fieldTypeField->setText(AnalysisWorkArea.fieldTypeRow);
    fieldNameField->setText(AnalysisWorkArea.fieldNameRow);
    showRecordView();
    statusLine->showAnalysis(StatusMessage);
}

// The editor shows the text, high-nibble and low-nibble lines of the first
// two sampled records, and nothing else.
void MainWindow::showRecordView() {
    recordViewEditor->removeAll();
    for (int line = 0; line < RecordViewLinesShown; ++line) {
        recordViewEditor->addLine(AnalysisWorkArea.RecordView[line], line, IMultiLineEdit::cfText);
    }
}

IBase::Boolean MainWindow::tick(IEvent&) {
    userIdField->setText(LogonInfo.userId);
    projectField->setText(LogonInfo.project);
    dsNameField->setText(CurrentFileName);
    return true;
}

IBase::Boolean MainWindow::onSubmenuShowing(IMenuEvent&, ISubmenu& submenu) {
    if (submenu.id() == FilePullDown) {
        nextField->setText("Logon");
    }
    return false;
}

IBase::Boolean MainWindow::onActivated(IFrameEvent&) {
    AnalysisParameters.recordLength = AnalysedRecordLength;
    AnalysisParameters.recordCount = AnalysedRecordCount;
    return true;
}

IBase::Boolean MainWindow::onLostFocus(IControlEvent& event) {
    return event.controlId() == RecordViewEditorId;
}
