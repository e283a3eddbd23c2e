// The scenario fixture of KAVORIN's tests: a fresh headless desktop, a fresh
// temporary working directory holding host/ and proclib/, the shared records
// as they are when the program starts, and the main window built as main
// builds it. The helpers do what a person does at the screen.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/pm/window_system.h"
#include "platform/testing/headless_desktop.h"
#include "ui/main_window.h"

namespace kavorin_test {

constexpr const char* MainTitle = "KAVORIN  V 0.55 Beta-0";
constexpr const char* LogonTitle = "Logon";
constexpr const char* DataSetNameTitle = "Open DSName";
constexpr const char* OutputTitle = "KAVORIN - Output ";
constexpr const char* FieldDefinitionTitle = "Field Definition";

// The bytes that a string of hexadecimal digits spells; blanks between them
// are ignored.
std::string bytesFromHex(const std::string& hex);
// Twenty EBCDIC blanks and the like.
std::string repeated(char byte, int count);

// The two 48-byte records of the payroll example: SMITH and JONES with a
// zoned date, a packed YYDDD date, a zoned number and twenty blanks.
std::string payrollRecords();

void writeFile(const std::filesystem::path& path, const std::string& bytes);
std::string readFile(const std::filesystem::path& path);

class Scenario : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    pm::Handle control(pm::Handle window, unsigned id) const;
    std::string text(pm::Handle window, unsigned id) const;
    // The main window's control of that id.
    std::string mainText(unsigned id) const;

    // Replaces a field's whole text as a person does by selecting it and
    // typing over it; the field's limit applies.
    void edit(pm::Handle field, const std::string& text);
    void choose(const std::vector<std::string>& labels);
    pm::Handle open(const std::vector<std::string>& labels, const std::string& title);
    void logOn(const std::string& userId, const std::string& project);
    void nameDataSet(const std::string& name);
    void analyze();
    // Every text of the main window's controls, in template order.
    std::vector<std::string> mainTexts() const;

    headless::Desktop desktop;
    std::filesystem::path previousDirectory;
    std::filesystem::path workDirectory;
    MainWindow* mainWindow = nullptr;
    pm::Handle mainFrame = pm::NullHandle;
};

}  // namespace kavorin_test
