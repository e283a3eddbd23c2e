// The analysis driver and the record sampling (see analysis.h).
//
// The copy is read three times: the first pass gathers the statistics and the
// record view, the two passes after it only read the records again, so a
// completed analysis ends with the status "reading data".
#include "engine/analysis.h"

#include <algorithm>
#include <cstring>

#include "engine/classification.h"
#include "engine/record_view.h"
#include "engine/segmentation.h"
#include "platform/crt/case_blind_open.h"

char dataSetPath[DataSetPathWidth];
FILE* dataSetFile;

namespace {

constexpr unsigned char EbcdicBlank = 0x40;
constexpr unsigned char EbcdicMinus = 0x60;
constexpr unsigned char EbcdicSlash = 0x61;

void upperCaseInPlace(char* text, int width) {
    for (int index = 0; index < width && text[index] != '\0'; ++index) {
        if (text[index] >= 'a' && text[index] <= 'z')
            text[index] = static_cast<char>(text[index] - 'a' + 'A');
    }
}

// A name that would lead out of host/ is never opened.
bool dataSetNameStaysInHost() {
    const char* name = dataSetPath + std::strlen("host/");
    return std::strchr(name, '/') == nullptr && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

bool readPassAgain() {
    if (!openDataSet()) return false;
    for (int record = 0; record < AnalysisParameters.recordCount; ++record) {
        if (!readRecord()) {
            closeDataSet();
            return false;
        }
    }
    closeDataSet();
    return true;
}

bool gatherStatistics() {
    if (!openDataSet()) return false;
    for (int record = 0; record < AnalysisParameters.recordCount; ++record) {
        if (!readRecord()) {
            closeDataSet();
            return false;
        }
        for (int position = 0; position < analyzedRecordLength(); ++position) {
            noteNibbles(position);
            noteSpecialBytes(position);
        }
        // Every record from the fourth on names line 9, which the view ignores;
        // the cap keeps the line number from growing with the record count.
        buildRecordView(3 * std::min(record, RecordViewLines / 3));
    }
    closeDataSet();
    classifyNibbles();
    classifyBytes();
    return true;
}

}  // namespace

void analyzeDataSet() {
    prepareAnalysis();
    if (!gatherStatistics()) return;
    if (!readPassAgain()) return;
    if (!readPassAgain()) return;
    segmentFields();
    nameFields();
}

void prepareAnalysis() {
    std::snprintf(dataSetPath, sizeof dataSetPath, "host/%.*s", TextOf44 - 1, CurrentFileName);
    upperCaseInPlace(LogonInfo.project, TextOf24);
    upperCaseInPlace(LogonInfo.userId, TextOf24);
    AnalysisWorkAreaRecord& area = AnalysisWorkArea;
    for (int position = 0; position < analyzedRecordLength(); ++position) {
        std::memset(area.highNibblesSeen[position], 0, sizeof area.highNibblesSeen[position]);
        std::memset(area.lowNibblesSeen[position], 0, sizeof area.lowNibblesSeen[position]);
        std::memset(area.specialBytesSeen[position], 0, sizeof area.specialBytesSeen[position]);
        area.leftNibbleRow[position] = ' ';
        area.rightNibbleRow[position] = ' ';
        area.fieldNameRow[position] = ' ';
        area.fieldTypeRow[position] = ' ';
    }
    area.fieldTypeRow[analyzedRecordLength()] = '\0';
    std::memset(area.RecordView, 0, sizeof area.RecordView);
}

bool openDataSet() {
    StatusMessage = "scopen";
    dataSetFile = dataSetNameStaysInHost() ? crt::fopenRegardlessOfCase(dataSetPath, "rb") : nullptr;
    if (dataSetFile == nullptr) {
        StatusMessage = IString("Open failed on ") + dataSetPath;
        return false;
    }
    return true;
}

// A read that ends early leaves zero bytes in the rest of the record, never
// the bytes of a record read before. A read that fails is not taken for the
// end of the copy.
bool readRecord() {
    StatusMessage = "reading data";
    std::memset(recordBuffer, 0, sizeof recordBuffer);
    std::fread(recordBuffer, 1, static_cast<size_t>(analyzedRecordLength()), dataSetFile);
    if (std::ferror(dataSetFile)) {
        StatusMessage = IString("Read failed on ") + dataSetPath;
        return false;
    }
    return true;
}

void noteNibbles(int position) {
    unsigned char byte = recordBuffer[position];
    AnalysisWorkArea.highNibblesSeen[position][byte >> 4] = 1;
    AnalysisWorkArea.lowNibblesSeen[position][byte & 15] = 1;
}

void noteSpecialBytes(int position) {
    switch (recordBuffer[position]) {
        case EbcdicBlank:
            AnalysisWorkArea.specialBytesSeen[position][BlankByte] = 1;
            break;
        case EbcdicMinus:
            AnalysisWorkArea.specialBytesSeen[position][MinusByte] = 1;
            break;
        case EbcdicSlash:
            AnalysisWorkArea.specialBytesSeen[position][SlashByte] = 1;
            break;
        default:
            break;
    }
}

void closeDataSet() {
    std::fclose(dataSetFile);
    dataSetFile = nullptr;
}
