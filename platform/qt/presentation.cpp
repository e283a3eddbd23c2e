// Translations of the model's attributes into Qt's terms (see presentation.h).
#include "platform/qt/presentation.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include "platform/crt/codepage437.h"

namespace qtdisplay {
namespace {

// Turns the model's strings, style bits, colours and rectangles into Qt values, keeping no state
// between calls. A font parameter is split into size, family and weight by fontFromPresentation;
// fontForFamily then picks a substitute or passes the name on, and a parameter that does not parse
// ends at defaultFont. Texts are first converted from code page 437 to Unicode, and the mnemonic
// functions work on that result.
constexpr int DefaultPointSize = 10;

// The hint tells Qt which kind of face to look for when the family itself is not installed.
QFont familyFont(const QString& family, QFont::StyleHint hint) {
    QFont font(family);
    font.setStyleHint(hint);
    return font;
}

// A family made to the metrics of the one the templates were laid out in, so
// that their texts fill the controls as they did; the generic family when it
// is not installed.
QFont metricCompatibleFont(const QString& family, const QString& generic, QFont::StyleHint hint) {
    QFont font = familyFont(family, hint);
    font.setFamilies({family, generic});
    return font;
}

// The system's fixed font, unless the platform offers none whose letters
// really are all as wide (as some minimal platforms do); then whatever
// fontconfig calls monospace.
QFont monospaceFont() {
    QFont fixed = familyFont(QFontDatabase::systemFont(QFontDatabase::FixedFont).family(), QFont::Monospace);
    if (isMonospaced(fixed)) return fixed;
    return familyFont(QStringLiteral("monospace"), QFont::Monospace);
}

// Chooses the family alone: the caller sets size and weight afterwards, which also replaces the
// default font's 10 points.
QFont fontForFamily(const QString& family) {
    if (family == QLatin1String("System Monospaced")) return monospaceFont();
    if (family == QLatin1String("Helv") || family == QLatin1String("Helvetica")) {
        return metricCompatibleFont(QStringLiteral("Liberation Sans"), QStringLiteral("sans-serif"),
                                    QFont::SansSerif);
    }
    if (family == QLatin1String("Tms Rmn") || family == QLatin1String("Times New Roman")) {
        return metricCompatibleFont(QStringLiteral("Liberation Serif"), QStringLiteral("serif"),
                                    QFont::Serif);
    }
    if (family.startsWith(QLatin1String("System Proportional"))) return defaultFont();
    return familyFont(family, QFont::AnyStyle);
}

}  // namespace

// A narrow and a wide letter stand for the whole alphabet: in a proportional font their advances
// differ.
bool isMonospaced(const QFont& font) {
    QFontMetrics metrics(font);
    return metrics.horizontalAdvance(QLatin1Char('i')) == metrics.horizontalAdvance(QLatin1Char('W'));
}

QFont defaultFont() {
    QFont font = familyFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(), QFont::SansSerif);
    font.setPointSize(DefaultPointSize);
    return font;
}

QFont fontFromPresentation(const std::string& presentation) {
    QString text = QString::fromLatin1(presentation.data(), static_cast<qsizetype>(presentation.size()));
    qsizetype dot = text.indexOf(QLatin1Char('.'));
    // Rejects both a missing dot (-1) and one at the very start (0), which leaves no room for a
    // size.
    if (dot <= 0) return defaultFont();
    bool isNumber = false;
    int pointSize = text.left(dot).toInt(&isNumber);
    // "12.Times New Roman Bold" gives size 12 and four words; the last one sets the weight and the
    // other three are joined again as the family.
    QStringList words = text.mid(dot + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!isNumber || pointSize <= 0 || words.isEmpty()) return defaultFont();

    // A lone "Bold" is kept as the family name, so the family is not left empty.
    bool bold = words.size() > 1 && words.last() == QLatin1String("Bold");
    if (bold) words.removeLast();
    QFont font = fontForFamily(words.join(QLatin1Char(' ')));
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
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
