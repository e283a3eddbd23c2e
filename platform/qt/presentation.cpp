// Translations of the model's attributes into Qt's terms (see presentation.h).
#include "platform/qt/presentation.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRawFont>
#include <QStringList>
#include <array>
#include <numeric>

#include "platform/crt/codepage437.h"

namespace qtdisplay {
namespace {

// Turns the model's strings, style bits, colours and rectangles into Qt values, keeping no state
// between calls. A font parameter is split into size, family and weight by fontFromPresentation;
// fontForFamily then picks a substitute or passes the name on, and a parameter that does not parse
// ends at defaultFont. Texts are first converted from code page 437 to Unicode, and the mnemonic
// functions work on that result.
constexpr int DefaultPointSize = 10;

// How often the space and each lowercase letter occur in English text, per
// thousand characters: the weights with which a Latin font's average
// character width is defined.
constexpr int SpaceWeight = 166;
constexpr std::array<int, 26> LetterWeights{64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6, 35, 20,
                                            56, 56, 17, 4,  49,  56, 71, 31, 10, 18, 3, 18, 2};

// A font that stands for every property itself, so that neither the
// application's font nor a theme's font for a class of widget fills in what
// it leaves open: a widget shows the very font it was measured with.
QFont familyFont(const QString& family, QFont::StyleHint hint, int pointSize, bool bold) {
    QFont font(family);
    font.setStyleHint(hint);
    font.setPointSize(pointSize);
    font.setBold(bold);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

bool drawsLatinLettersItself(const QFont& font) {
    QRawFont own = QRawFont::fromFont(font);
    if (!own.isValid() || !own.supportsCharacter(QLatin1Char(' '))) return false;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (!own.supportsCharacter(QLatin1Char(letter)) ||
            !own.supportsCharacter(QLatin1Char(static_cast<char>(letter - 'A' + 'a')))) {
            return false;
        }
    }
    return true;
}

// Which font a family stands for: the desktop's own choice when it has one
// and that suits the use, else the first installed family of known metrics
// that does, else the last resort: a generic family, which fontconfig always
// answers, or a family that a template names and the old desktop did not.
struct FontChoice {
    QString desktopFamily;  // empty where the templates name the family themselves
    QStringList knownFamilies;
    QString lastResort;
    QFont::StyleHint hint;
    bool (*suits)(const QFont&);
};

QFont chosenFont(const FontChoice& choice, int pointSize, bool bold) {
    if (!choice.desktopFamily.isEmpty()) {
        QFont font = familyFont(choice.desktopFamily, choice.hint, pointSize, bold);
        if (choice.suits(font)) return font;
    }
    for (const QString& family : choice.knownFamilies) {
        if (!QFontDatabase::hasFamily(family)) continue;
        QFont font = familyFont(family, choice.hint, pointSize, bold);
        if (choice.suits(font)) return font;
    }
    return familyFont(choice.lastResort, choice.hint, pointSize, bold);
}

// The rows' font: the desktop's fixed font where every character of the rows
// is as wide as any other in it. A locale's choice may be a font for another
// script, whose space and digits are its own and whose letters come from
// another font, or a proportional font.
FontChoice monospaceChoice() {
    return {QFontDatabase::systemFont(QFontDatabase::FixedFont).family(),
            {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")},
            QStringLiteral("monospace"),
            QFont::Monospace,
            isMonospaced};
}

// The desktop's general font where it draws the Latin letters itself; a
// locale may choose a font for another script, which takes them from
// another font. DejaVu Sans comes first, as in fontconfig's choice for Latin
// text, so that the windows keep their sizes in such a locale.
FontChoice proportionalChoice() {
    return {QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(),
            {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")},
            QStringLiteral("sans-serif"),
            QFont::SansSerif,
            drawsLatinLettersItself};
}

// A family made to the metrics of the one the templates were laid out in, so
// that their texts fill the controls as they did; else a family of the same
// kind that draws the Latin letters, else the generic family.
FontChoice metricCompatibleChoice(const QString& family, const QString& sameKind, const QString& generic,
                                  QFont::StyleHint hint) {
    return {QString(), {family, sameKind}, generic, hint, drawsLatinLettersItself};
}

FontChoice choiceForFamily(const QString& family) {
    if (family == QLatin1String("System Monospaced")) return monospaceChoice();
    if (family == QLatin1String("Helv") || family == QLatin1String("Helvetica")) {
        return metricCompatibleChoice(QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                      QStringLiteral("sans-serif"), QFont::SansSerif);
    }
    if (family == QLatin1String("Tms Rmn") || family == QLatin1String("Times New Roman")) {
        return metricCompatibleChoice(QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                                      QStringLiteral("serif"), QFont::Serif);
    }
    if (family.startsWith(QLatin1String("System Proportional"))) return proportionalChoice();
    return {QString(), {}, family, QFont::AnyStyle, nullptr};
}

}  // namespace

bool isMonospaced(const QFont& font) {
    QFontMetrics metrics(font);
    int width = metrics.horizontalAdvance(QLatin1Char(' '));
    for (int byte = 1; byte <= 0xFF; ++byte) {
        char32_t glyph = crt::cp437ToUnicode(static_cast<unsigned char>(byte));
        if (metrics.horizontalAdvance(QString::fromUcs4(&glyph, 1)) != width) return false;
    }
    return true;
}

int latinCharWidth(const QFont& font) {
    QFontMetricsF metrics(font);
    qreal total = SpaceWeight * metrics.horizontalAdvance(QLatin1Char(' '));
    for (std::size_t letter = 0; letter < LetterWeights.size(); ++letter) {
        total +=
            LetterWeights[letter] * metrics.horizontalAdvance(QLatin1Char(static_cast<char>('a' + letter)));
    }
    return qRound(total / (SpaceWeight + std::accumulate(LetterWeights.begin(), LetterWeights.end(), 0)));
}

QFont defaultFont() { return chosenFont(proportionalChoice(), DefaultPointSize, false); }

QFont fontFromPresentation(const std::string& presentation) {
    QString text = QString::fromLatin1(presentation.data(), static_cast<qsizetype>(presentation.size()));
    qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot <= 0) return defaultFont();
    bool isNumber = false;
    int pointSize = text.left(dot).toInt(&isNumber);
    QStringList words = text.mid(dot + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!isNumber || pointSize <= 0 || words.isEmpty()) return defaultFont();

    bool bold = words.size() > 1 && words.last() == QLatin1String("Bold");
    if (bold) words.removeLast();
    return chosenFont(choiceForFamily(words.join(QLatin1Char(' '))), pointSize, bold);
}

// "~Save & exit" becomes "&Save && exit".
QString mnemonicText(const QString& text) {
    QString result;
    result.reserve(text.size() + 1);
    for (QChar character : text) {
        if (character == QLatin1Char('~')) {
            result += QLatin1Char('&');
        } else if (character == QLatin1Char('&')) {
            result += QLatin1String("&&");
        } else {
            result += character;
        }
    }
    return result;
}

QString textWithoutMnemonicMarks(const QString& text) {
    QString result = text;
    result.remove(QLatin1Char('~'));
    return result;
}

// Left and top hold when no bit is set. The later test wins, so a style with both DT_CENTER and
// DT_RIGHT is aligned right.
Qt::Alignment staticTextAlignment(std::uint32_t style) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (style & pm::DT_CENTER) horizontal = Qt::AlignHCenter;
    if (style & pm::DT_RIGHT) horizontal = Qt::AlignRight;
    Qt::Alignment vertical = Qt::AlignTop;
    if (style & pm::DT_VCENTER) vertical = Qt::AlignVCenter;
    if (style & pm::DT_BOTTOM) vertical = Qt::AlignBottom;
    return horizontal | vertical;
}

Qt::Alignment entryFieldAlignment(std::uint32_t style) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (style & pm::ES_CENTER) horizontal = Qt::AlignHCenter;
    if (style & pm::ES_RIGHT) horizontal = Qt::AlignRight;
    return horizontal | Qt::AlignVCenter;
}

QString fromCodePage437(const std::string& bytes) { return QString::fromStdString(crt::cp437ToUtf8(bytes)); }

std::string toCodePage437(const QString& text) { return crt::utf8ToCp437(text.toStdString()); }

// LineEnd keeps the line feed byte as a line break, where fromCodePage437 would give its glyph.
QString editorTextFromCodePage437(const std::string& bytes) {
    return QString::fromStdString(crt::cp437ToUtf8(bytes, crt::LineFeed::LineEnd));
}

std::string editorTextToCodePage437(const QString& text) { return crt::utf8ToCp437(text.toStdString()); }

QColor colorFromRgb(pm::Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// The y axis is turned over by measuring from the parent's top to the rectangle's upper edge. With
// a parent 200 high, origin left 4 and top 20, a rectangle at x 10, y 30, 50 wide and 40 high gets
// left 6 and top 200 - 20 - 70 = 110.
QRect widgetRectInParent(pm::Rect rect, int parentHeight, pm::Insets origin) {
    int left = rect.x - origin.left;
    int top = parentHeight - origin.top - (rect.y + rect.height);
    return QRect(left, top, rect.width, rect.height);
}

}  // namespace qtdisplay
