// StatusLine: the main window's status field and its lasting status, the
// outcome of the last Analyze Dataset or Generate. A Display or Save that
// fails says so there; one that works shows the lasting status again, so that
// a failure that is over never stays on screen, good output never looks
// failed, and output that a failed Generate left never looks good.
#pragma once

#include "platform/classlib/icontrols.h"
#include "platform/classlib/istring.h"

class StatusLine {
  public:
    // The field's wrapper must live as long as the status line.
    explicit StatusLine(IEntryField* statusField);

    // The status of an analysis, which lasts.
    void showAnalysis(const IString& status);
    // The outcome of a Generate, which lasts: its failure, or when it has
    // none the status of the last analysis (empty before the first).
    void showGeneration(const IString& failure);
    // A Display or Save that failed.
    void showFailure(const IString& failure);
    // A Display or Save that worked: the lasting status again.
    void showLasting();

  private:
    IEntryField* field;
    IString analysisStatus;
    IString lastingStatus;
};
