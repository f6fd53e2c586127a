/*
 * Turns file bytes into LF-joined editor text and back again. Reading picks UTF-8 only when the
 * whole input decodes without error, else one character per byte. Writing uses CR LF and picks its
 * encoding from the kept one and from what the text holds.
 */
#include "app/core/textfile.h"

#include <QStringDecoder>
#include <algorithm>

namespace textfile {

namespace {
// LF for every CR LF and lone CR.
QString toLf(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // CR LF must go first, or each one would become two LFs.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
}  // namespace

QString decode(const QByteArray& bytes)
{
    QString text = toLf(utf8OrSingleByte(bytes));
    // A trailing break ends the last line without adding an empty one: "a\r\nb\r\n" becomes
    // "a\nb".
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text;
}

Encoding encodingOf(const QByteArray& bytes)
{
    if (isUtf8Text(bytes)) return Encoding::Utf8;
    const bool beyondAscii = std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) >= 0x80; });
    return beyondAscii ? Encoding::SingleByte : Encoding::Undecided;
}

QByteArray encode(const QString& editorText, Encoding kept, Encoding* written)
{
    // Normalising first keeps an editor CR LF from being written as CR CR LF.
    QString text = toLf(editorText);
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    text += QLatin1String("\r\n");
    const bool singleByte = std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.unicode() <= 0xFF; });
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.unicode() < 0x80; });
    // A character above 0xFF cannot go as a single byte, so it forces UTF-8.
    bool utf8 = !singleByte || kept == Encoding::Utf8;
    QByteArray bytes = utf8 ? text.toUtf8() : text.toLatin1();
    // A new text's single bytes that would read back as UTF-8 ("Ã©" is the bytes of "é") are
    // saved as UTF-8, so the text opens again as it was typed.
    if (!utf8 && kept == Encoding::Undecided && isUtf8Text(bytes)) {
        utf8 = true;
        bytes = text.toUtf8();
    }
    // ASCII bytes are the same in both encodings, so the kept one stays, possibly still undecided.
    if (written) *written = ascii ? kept : utf8 ? Encoding::Utf8 : Encoding::SingleByte;
    return bytes;
}

bool isUtf8Text(const QByteArray& bytes)
{
    const bool beyondAscii = std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) >= 0x80; });
    // Pure ASCII gives false, so encodingOf() reports it as undecided.
    if (!beyondAscii) return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString decoded = utf8(bytes);
    return !utf8.hasError();
}

QString utf8OrSingleByte(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QString fromRawBytes(const QByteArray& bytes) { return toLf(QString::fromLatin1(bytes)); }

QString saveName(const QString& chosen, int filterIndex)
{
    // The comparison is case-blind, so "a.TxT" is kept as typed.
    if (filterIndex == 1 && chosen.right(4).toUpper() != QLatin1String(".TXT")) return chosen + QLatin1String(".txt");
    return chosen;
}

}  // namespace textfile
