#include "app/core/settings_codec.h"

#include <QStringDecoder>
#include <algorithm>

#include "app/core/numtext.h"
#include "app/core/textfile.h"
#include "platform/filenames.h"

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

// The lines of a text or of bytes without their ends: CR LF, LF or CR ends one, and a last
// line without an end counts; with maxLines only that many from the start.
template <class View>
QList<View> linesOf(View all, qsizetype maxLines)
{
    QList<View> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < all.size() && lines.size() != maxLines; ++i) {
        const auto c = all[i];
        if (c != '\r' && c != '\n') continue;
        lines << all.sliced(start, i - start);
        if (c == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < all.size() && lines.size() != maxLines) lines << all.sliced(start);
    return lines;
}

// The lines of the bytes, split where splitFileLines splits their text.
QList<QByteArrayView> rawLines(const QByteArray& bytes, qsizetype maxLines = -1)
{
    return linesOf(QByteArrayView(bytes), maxLines);
}

// Whether every line of the text ends in CR LF, the last one too, and no CR or LF stands alone.
bool crLfLinesOnly(const QString& text)
{
    const QChar* p = text.constData();
    const qsizetype n = text.size();
    if (n > 0 && (n < 2 || p[n - 2] != u'\r' || p[n - 1] != u'\n')) return false;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] == u'\r') {
            if (p[i + 1] != u'\n') return false;  // a CR has a character after it: the text ends in LF
            ++i;
        } else if (p[i] == u'\n') {
            return false;
        }
    }
    return true;
}

int intOr(const QString& line, int fallback) { return textToInt(line).value_or(fallback); }

// The readout: its text when the keypad's readout check passes it and it is a number, else "0"
// (a text the check refuses would stop every key until CE).
QString readoutText(const QString& line)
{
    if (CalcEngine::FirstIllegalReadoutChar(line, DecimalBase) >= 0) return QStringLiteral("0");
    return textToFloat(line) ? line : QStringLiteral("0");
}

// A memory keeps its text, which is hexadecimal or binary when it was stored in those bases.
QString memoryText(const QString& line) { return line.isEmpty() ? QStringLiteral("0") : line; }
}  // namespace

KeptLines::KeptLines(const QByteArray& bytes, qsizetype maxLines)
{
    const QByteArray bom = "\xEF\xBB\xBF";
    const bool utf8 = QByteArrayView(bytes).isValidUtf8();
    if (utf8 && !bytes.startsWith(bom)) return;
    // Read as decodeText reads: a file of UTF-8 in one piece, which drops only the mark at its
    // start (a second mark after it is a character of the first line); any other line by
    // line, each line UTF-8 or single-byte.
    const QList<QByteArrayView> lines = rawLines(bytes, maxLines);
    QStringList texts;
    texts.reserve(lines.size());
    QStringDecoder keepMark(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!utf8) texts << textfile::utf8OrSingleByte(lines[i]);
        else if (i == 0) texts << QString(keepMark(lines[i].sliced(bom.size())));
        else texts << QString(keepMark(lines[i]));
    }
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (texts[i].toUtf8() != lines[i]) atLine_.insert(i, Line{texts[i], lines[i].toByteArray()});
    for (const Line& line : std::as_const(atLine_)) byText_.insert(line.text, {});
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto it = byText_.find(texts[i]);
        if (it != byText_.end()) it->append(lines[i].toByteArray());
    }
}

std::optional<QByteArray> KeptLines::readAs(qsizetype index, const QString& text) const
{
    const auto it = atLine_.constFind(index);
    if (it == atLine_.cend() || it->text != text) return std::nullopt;
    return it->bytes;
}

QByteArray KeptLines::textBytes(const QString& text) const
{
    if (isEmpty()) return text.toUtf8();
    QByteArray out;
    out.reserve(text.size() + text.size() / 8);
    QHash<QString, qsizetype> taken;
    const auto addLine = [&](const QString& line) {
        const auto it = byText_.constFind(line);
        if (it == byText_.cend()) {
            out += line.toUtf8();
            return;
        }
        qsizetype& next = taken[line];
        out += next < it->size() ? it->at(next++) : line.toUtf8();
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        addLine(text.mid(start, i - start));
        const qsizetype end = c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? i + 2 : i + 1;
        out += text.mid(i, end - i).toLatin1();
        i = end - 1;
        start = end;
    }
    if (start < text.size()) addLine(text.mid(start));
    return out;
}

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
    for (const QStringView line : linesOf(QStringView(text), maxLines)) lines << line.toString();
    return lines;
}

QByteArray encodeSettings(const SettingsValues& v, const KeptLines& asRead)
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
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = oneLine(lines[i]);
        // A file name is written from the name held, never from what its line read as: a
        // single-byte line reads as the UTF-8 name of another file.
        const bool fileName = i == 11 || i == 12;
        out += (fileName ? fileNameBytes(line) : asRead.readAs(i, line).value_or(line.toUtf8())) + CrLf;
    }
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
    // The names as the bytes they are: a single-byte one opens the file it names.
    const QList<QByteArrayView> raw = rawLines(bytes, SettingsLineCount);
    const auto name = [&](int number) { return number <= raw.size() ? fileNameFromBytes(raw[number - 1]) : QString(); };
    v.lastDrawingFile = name(12);
    v.thumbnailPath = name(13);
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
    // The tapes this program writes are so already: the text itself, not a copy of it.
    if (crLfLinesOnly(text)) return text;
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

QByteArray encodeTape(const QString& tape, const KeptLines& asRead) { return asRead.textBytes(tape); }
