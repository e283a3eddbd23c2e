// The main window's status field (see status_line.h).
#include "ui/status_line.h"

StatusLine::StatusLine(IEntryField* statusField) : field(statusField) {}

void StatusLine::showAnalysis(const IString& status) {
    analysisStatus = status;
    field->setText(analysisStatus);
}

void StatusLine::showFailure(const IString& failure) { field->setText(failure); }

void StatusLine::showWorked() { field->setText(analysisStatus); }
