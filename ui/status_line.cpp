// The main window's status field (see status_line.h).
#include "ui/status_line.h"

StatusLine::StatusLine(IEntryField* statusField) : field(statusField) {}

void StatusLine::showAnalysis(const IString& status) {
    analysisStatus = status;
    lastingStatus = status;
    showLasting();
}

void StatusLine::showGeneration(const IString& failure) {
    lastingStatus = failure.isEmpty() ? analysisStatus : failure;
    showLasting();
}

void StatusLine::showFailure(const IString& failure) { field->setText(failure); }

void StatusLine::showLasting() { field->setText(lastingStatus); }
