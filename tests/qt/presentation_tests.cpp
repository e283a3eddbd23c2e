// The display's translations: fonts from presentation parameters, '~'
// mnemonics, code page 437 texts both ways, and whether a display is there.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <cstdlib>
#include <optional>

#include "display_fixture.h"
#include "platform/qt/display.h"
#include "platform/qt/presentation.h"

namespace {

using namespace qtdisplay;

// Checks the translations between the model's notation and Qt's: font descriptions, mnemonic marks
// and code page 437 text, and also the test for an available display. Most tests feed literal
// input to one function and compare the result, with tables where many inputs share a check. Fonts
// are judged by the family Qt really resolves, so the outcome depends on the fonts installed on
// the machine. The display test changes the process's environment and relies on a guard object to
// put it back. These values name the kinds of family that hasFamily tells apart.
enum class Family { Monospace, Sans, Serif, Default };

bool hasFamily(const QFont& font, Family family) {
    // QFontInfo gives the font that is really used, while QFont::family would only repeat the name
    // that was asked for.
    QFontInfo shown(font);
    switch (family) {
        case Family::Monospace:
            return isMonospaced(font);
        case Family::Sans:
            // The name alone does not decide, since a family such as "DejaVu Sans Mono" contains
            // "Sans" and is still monospaced.
            return shown.family().contains(QLatin1String("Sans")) && !isMonospaced(font);
        case Family::Serif:
            // A name such as "Sans Serif" contains both words, so "Sans" has to be ruled out.
            return shown.family().contains(QLatin1String("Serif")) &&
                   !shown.family().contains(QLatin1String("Sans"));
        case Family::Default:
            return shown.family() == QFontInfo(defaultFont()).family();
    }
    return false;
}

class Presentation : public DisplayTest {};

TEST_F(Presentation, FontsFollowThePresentationParameters) {
    struct Case {
        const char* presentation;
        Family family;
        int pointSize;
        bool bold;
    };
    // The last three rows hold the fallback: without a number in front of the dot the whole text
    // is set aside, so even the known name "Helv" gives the default family at 10 points.
    const Case cases[] = {
        {"10.System Monospaced", Family::Monospace, 10, false},
        {"8.Helv", Family::Sans, 8, false},
        {"10.Helvetica Bold", Family::Sans, 10, true},
        {"12.Helvetica", Family::Sans, 12, false},
        {"18.Tms Rmn", Family::Serif, 18, false},
        {"10.Times New Roman", Family::Serif, 10, false},
        {"10.System Proportional", Family::Default, 10, false},
        {"10.System Proportional Non-ISO", Family::Default, 10, false},
        {"", Family::Default, 10, false},
        {"Helv", Family::Default, 10, false},
        {"x.Helv", Family::Default, 10, false},
    };
    for (const Case& row : cases) {
        QFont font = fontFromPresentation(row.presentation);
        EXPECT_TRUE(hasFamily(font, row.family))
            << "case \"" << row.presentation << "\": " << QFontInfo(font).family().toStdString();
        EXPECT_EQ(font.pointSize(), row.pointSize) << "case \"" << row.presentation << "\"";
        EXPECT_EQ(font.bold(), row.bold) << "case \"" << row.presentation << "\"";
    }
}

// The templates' fonts are shown in fonts of the same widths: a sample set in
// them is as wide as the original fonts' published character widths make it
// (in thousandths of the font size: 7558 for Helvetica, 6999 for Times).
TEST_F(Presentation, HelvAndTimesShowInFontsOfTheirWidths) {
    struct Case {
        const char* presentation;
        double sampleWidth;
    };
    const Case cases[] = {
        {"8.Helv", 7558},
        {"10.Helvetica Bold", 7558},
        {"18.Tms Rmn", 6999},
        {"10.Times New Roman", 6999},
    };
    for (const Case& row : cases) {
        QFont font = fontFromPresentation(row.presentation);
        // The expected widths are those of the regular weight, so the bold of "10.Helvetica Bold"
        // is taken off before measuring.
        font.setBold(false);
        // At 1000 pixels a thousandth of the font size is one pixel, so the advance compares
        // directly with the table. Hinting is turned off because it may round the widths of the
        // glyphs.
        font.setPixelSize(1000);
        font.setHintingPreference(QFont::PreferNoHinting);
        // One percent allows about 76 for Helvetica and 70 for Times. The two widths are 559
        // apart, so a font of the other kind fails.
        EXPECT_NEAR(QFontMetricsF(font).horizontalAdvance("Hamburgefonstiv"), row.sampleWidth,
                    row.sampleWidth / 100)
            << "case \"" << row.presentation << "\": " << QFontInfo(font).family().toStdString();
    }
}

TEST_F(Presentation, TildeMarksTheMnemonicAndAmpersandsStayLiteral) {
    EXPECT_EQ(mnemonicText("~File"), "&File");
    EXPECT_EQ(mnemonicText("Load ~Field Layout"), "Load &Field Layout");
    // Qt reads a single ampersand as a mnemonic mark, so a literal one has to be doubled while the
    // tilde becomes the single one.
    EXPECT_EQ(mnemonicText("Fish & ~Chips"), "Fish && &Chips");
    EXPECT_EQ(mnemonicText("PL/I"), "PL/I");
    EXPECT_EQ(textWithoutMnemonicMarks("D~SECTs/Structures"), "DSECTs/Structures");
}

TEST_F(Presentation, CodePage437ControlBytesShowAsTheirGlyphs) {
    // Bytes 01, 0B, 0D, 0A and FF: smiley, male sign, note, inverse circle, no-break space.
    EXPECT_EQ(fromCodePage437("A\x01\x0B\x0D\x0A\xFF"),
              QString::fromUtf8(u8"A\u263A\u2642\u266A\u25D9\u00A0"));
    EXPECT_EQ(toCodePage437(QString::fromUtf8(u8"\u263A\u2642\u266A\u25D9\u00A0")), "\x01\x0B\x0D\x0A\xFF");
    // The accented letter has a place in the code page, at 82; the euro sign has none and becomes
    // a question mark.
    EXPECT_EQ(toCodePage437(QString::fromUtf8(u8"caf\u00E9 \u20AC")), "caf\x82 ?");
    // In an editor the line feed stays the line end.
    EXPECT_EQ(editorTextFromCodePage437("AB\x01\x0D\nCD"), QString::fromUtf8(u8"AB\u263A\u266A\nCD"));
    EXPECT_EQ(editorTextToCodePage437(QString::fromUtf8(u8"AB\u263A\u266A\nCD")), "AB\x01\x0D\nCD");
}

// Keeps the three display variables as they were on construction and puts them back on
// destruction, so that a test may change them without affecting later ones.
class Environment {
  public:
    Environment() {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            // An unset variable is kept apart from an empty one, so that the destructor removes
            // the first and sets the second to an empty text. The value is copied because a later
            // setenv may invalidate the pointer from getenv.
            saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~Environment() {
        for (std::size_t index = 0; index < std::size(names); ++index) set(names[index], saved[index]);
    }
    static void set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    static void clear() {
        for (const char* name : names) unsetenv(name);
    }

    // The order ties each name to the entry of saved with the same index. A variable that a test
    // changes must be listed here, or it is neither cleared nor restored.
    static constexpr const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

  private:
    std::vector<std::optional<std::string>> saved;
};

TEST(DisplayAvailability, NeedsAnXOrWaylandDisplayOrANamedPlatform) {
    struct Case {
        const char* name;
        const char* variable;
        const char* value;
        bool available;
    };
    const Case cases[] = {
        {"X display", "DISPLAY", ":0", true},
        {"Wayland display", "WAYLAND_DISPLAY", "wayland-0", true},
        {"named platform", "QT_QPA_PLATFORM", "vnc", true},
        {"empty display", "DISPLAY", "", false},
        {"nothing", nullptr, nullptr, false},
    };
    Environment environment;
    for (const Case& row : cases) {
        // Every row starts with none of the variables set; otherwise the platform named in the
        // third row would still be there for the empty display in the fourth.
        Environment::clear();
        if (row.variable != nullptr) setenv(row.variable, row.value, 1);
        EXPECT_EQ(displayAvailable(), row.available) << "case " << row.name;
    }
}

}  // namespace
