#include "platform/fonts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <cmath>

namespace {
struct FaceAlias {
    const char* asked;
    const char* family;
};
// Faces the program names, and the installed faces with the same metrics.
constexpr FaceAlias faceAliases[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    // Greek letters in a serif face, as the symbol face draws them.
    {"Symbol", "Liberation Serif"},
};

// The letters a..z and A..Z of the symbol face's layout.
const char16_t lowerGreek[27] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
const char16_t upperGreek[27] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
}  // namespace

// Widgets that name a face directly (QFont("MS Sans Serif")) get the same faces as the
// canvas: the substitutes are in place as soon as the application object exists.
static void installFaceSubstitutes()
{
    for (const FaceAlias& a : faceAliases)
        if (!isSymbolFont(QLatin1String(a.asked))) QFont::insertSubstitution(QLatin1String(a.asked), QLatin1String(a.family));
}
Q_COREAPP_STARTUP_FUNCTION(installFaceSubstitutes)

QString platformFamily(const QString& name)
{
    for (const FaceAlias& a : faceAliases)
        if (name.compare(QLatin1String(a.asked), Qt::CaseInsensitive) == 0) return QString::fromLatin1(a.family);
    return name;
}

QString programFamily(const QString& installed, const QString& previous)
{
    if (!previous.isEmpty() && !isSymbolFont(previous) &&
        platformFamily(previous).compare(installed, Qt::CaseInsensitive) == 0)
        return previous;
    for (const FaceAlias& a : faceAliases)
        if (!isSymbolFont(QLatin1String(a.asked)) && installed.compare(QLatin1String(a.family), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(a.asked);
    return installed;
}

bool isSymbolFont(const QString& name) { return name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0; }

QString symbolToGreek(const QString& text)
{
    QString out = text;
    for (QChar& ch : out) {
        const char16_t u = ch.unicode();
        if (u >= 'a' && u <= 'z') ch = QChar(lowerGreek[u - 'a']);
        else if (u >= 'A' && u <= 'Z') ch = QChar(upperGreek[u - 'A']);
    }
    return out;
}

int pointsToPixels(int pt) { return std::max(1, static_cast<int>(std::lround(std::abs(pt) * 96.0 / 72.0))); }

QFont platformFont(const QString& name, int pt, bool bold, bool italic, bool underline, bool strikeOut)
{
    // The named faces are substituted when drawn; only the symbol face is swapped here.
    QFont f(isSymbolFont(name) ? platformFamily(name) : name);
    f.setPixelSize(pointsToPixels(pt));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeOut);
    f.setKerning(false);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

LineMetrics lineMetrics(const QFont& font)
{
    const QFontMetricsF fm(font);
    return {int(std::ceil(fm.ascent() - 1e-6)), int(std::ceil(fm.descent() - 1e-6))};
}
