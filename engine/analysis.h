// The analysis of a data-set copy: the driver and its record sampling.
//
// analyzeDataSet reads the first records of the copy named by
// CurrentFileName from the folder host/, notes per record position the
// nibbles and special bytes seen, enters each sampled record into the record
// view, has the positions classified and the record cut into named fields.
// It leaves its results in AnalysisWorkArea, FieldLayout and StatusMessage;
// a failure shows only in StatusMessage ("Open failed on host/NAME").
#pragma once

#include <cstdio>

#include "engine/records.h"

// "host/" and the 43 characters of a data-set name.
constexpr int DataSetPathWidth = 5 + TextOf44;

extern char dataSetPath[DataSetPathWidth];
extern FILE* dataSetFile;

void analyzeDataSet();
void prepareAnalysis();
bool openDataSet();
// False when the read failed ("Read failed on host/NAME"), which ends the
// analysis as a failed open does; a copy that ends early is no failure.
bool readRecord();
void noteNibbles(int position);
void noteSpecialBytes(int position);
void closeDataSet();
