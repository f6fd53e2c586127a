#include "app/core/settings_codec.h"

#include <QStringDecoder>
#include <algorithm>

#include "app/core/numtext.h"
#include "app/core/textfile.h"

namespace {
const QByteArray CrLf = "\r\n";

// One value on one line, whatever it holds.
QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// A file in UTF-8 is decoded in one go; one that is not is decoded line by line, so that a
// single-byte line among UTF-8 ones leaves those as they are (and they are saved back so).
QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString whole = utf8(bytes);
    if (!utf8.hasError()) return whole;
    QString text;
    text.reserve(bytes.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\r') continue;
        // The line with its own line end: the ends are ASCII in either reading.
        const qsizetype end = i < bytes.size() ? i + 1 : i;
        // UTF-8 as we write it, or else single-byte text from elsewhere.
        text += textfile::utf8OrSingleByte(QByteArrayView(bytes).sliced(start, end - start));
        start = end;
    }
    return text;
}

int intOr(const QString& line, int fallback) { return textToInt(line).value_or(fallback); }

// The readout: its text when it is a number or a result that reads as none ("INF"), else "0".
QString readoutText(const QString& line)
{
    if (line == QLatin1String("INF") || line == QLatin1String("-INF") || line == QLatin1String("NAN")) return line;
    return textToFloat(line) ? line : QStringLiteral("0");
}

// A memory keeps its text, which is hexadecimal or binary when it was stored in those bases.
QString memoryText(const QString& line) { return line.isEmpty() ? QStringLiteral("0") : line; }
}  // namespace

std::optional<int> textToInt(const QString& text)
{
    const QString t = text.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (i == t.size()) return std::nullopt;
    for (int k = i; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9') return std::nullopt;
    bool ok = false;
    const int v = t.toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return v;
}

QStringList splitFileLines(const QByteArray& bytes, qsizetype maxLines)
{
    QStringList lines;
    const QString text = decodeText(bytes);
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size() && lines.size() != maxLines; ++i) {
        const QChar c = text[i];
        if (c != '\r' && c != '\n') continue;
        lines << text.mid(start, i - start);
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size() && lines.size() != maxLines) lines << text.mid(start);
    return lines;
}

QByteArray encodeSettings(const SettingsValues& v)
{
    QStringList lines;
    lines << v.readOut;
    for (const QString& m : v.memories) lines << m;
    lines << QString::number(v.activeScreen) << QString::number(v.shapeCount) << QString::number(v.savedHitValue)
          << QString::number(v.logicOperandLength) << QString::number(v.figureIndex);
    lines << (v.cleared ? QStringLiteral("True") : QString());
    lines << v.lastDrawingFile << v.thumbnailPath << v.infoCaption;
    for (const QString& c : v.personalCaptions) lines << c;
    for (const std::optional<double>& value : v.personalValues) lines << (value ? floatToText(*value) : QString());
    lines << (v.soundEnabled ? "1" : "0") << (v.soundOnAllErrors ? "1" : "0");

    QByteArray out;
    for (const QString& line : lines) out += oneLine(line).toUtf8() + CrLf;
    return out;
}

SettingsValues decodeSettings(const QByteArray& bytes)
{
    QStringList lines = splitFileLines(bytes, SettingsLineCount);
    while (lines.size() < SettingsLineCount) lines << QString();
    auto line = [&](int number) { return lines[number - 1]; };

    SettingsValues v;
    v.readOut = readoutText(line(1));
    for (int m = 0; m < MemoryCount; ++m) v.memories[m] = memoryText(line(2 + m));
    v.activeScreen = std::clamp(intOr(line(6), 0), 0, MaxScreenMode);
    v.shapeCount = std::max(0, intOr(line(7), 0));
    v.savedHitValue = intOr(line(8), 0);
    v.logicOperandLength = intOr(line(9), 0);
    v.figureIndex = std::clamp(intOr(line(10), 0), 0, MaxFigureIndex);
    v.cleared = !line(11).isEmpty();
    v.lastDrawingFile = line(12);
    v.thumbnailPath = line(13);
    v.infoCaption = line(14);
    for (int s = 0; s < PersonalSlotCount; ++s) {
        v.personalCaptions[s] = line(15 + s);
        const QString text = line(29 + s);
        v.personalValues[s] = textToFloat(text);
        v.personalHints[s] = v.personalValues[s] ? text : QString();
    }
    v.soundEnabled = line(43) == QLatin1String("1");
    v.soundOnAllErrors = line(44) == QLatin1String("1");
    return v;
}

QString decodeTape(const QByteArray& bytes)
{
    // One pass over the text: every line, the last one too, ends in CR LF whatever the file
    // had, without a list of the lines in between.
    const QString text = decodeText(bytes);
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    QString tape;
    tape.reserve(n + n / 8 + 2);
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = p[i];
        if (c != u'\r' && c != u'\n') continue;
        tape.append(p + start, i - start).append(QLatin1String("\r\n"));
        if (c == u'\r' && i + 1 < n && p[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < n) tape.append(p + start, n - start).append(QLatin1String("\r\n"));
    return tape;
}

QByteArray encodeTape(const QString& tape) { return tape.toUtf8(); }
