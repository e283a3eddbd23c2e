// StatusLine: the main window's status field and the status that the last
// Analyze Dataset left in it. A command that fails says so there; one that
// works shows the analysis status again, so that a failure that is over never
// stays on screen and good output never looks failed.
#pragma once

#include "platform/classlib/icontrols.h"
#include "platform/classlib/istring.h"

class StatusLine {
  public:
    // The field's wrapper must live as long as the status line.
    explicit StatusLine(IEntryField* statusField);

    // Shows the status of an analysis and keeps it for showWorked.
    void showAnalysis(const IString& status);
    void showFailure(const IString& failure);
    // The status of the last analysis again (empty before the first).
    void showWorked();

  private:
    IEntryField* field;
    IString analysisStatus;
};
