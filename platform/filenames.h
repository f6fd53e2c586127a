#pragma once
// File names as bytes. A name is read as UTF-8 wherever its bytes are UTF-8; each byte that
// is not (one written on a single-byte system) is held as a lone character U+DC80..U+DCFF,
// so the name still opens the file that has those bytes and is written back byte for byte.
// The second half of a real character beyond U+FFFF lies in the same range, but always right
// after its first half: only a lone one is a held byte.
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringView>

namespace filenames {

constexpr char16_t FirstByte = 0xDC80;  // the character of byte 0x80; 0xFF is FirstByte + 0x7F

// Whether the unit at i is a held byte, not half of a character.
inline bool isHeldByte(QStringView name, qsizetype i)
{
    const char16_t u = name[i].unicode();
    return u >= FirstByte && u <= FirstByte + 0x7F && (i == 0 || !name[i - 1].isHighSurrogate());
}

// The length of the well-formed UTF-8 sequence at i, or 0 where the byte there begins none.
inline int utf8SequenceAt(QByteArrayView raw, qsizetype i)
{
    const auto at = [&](qsizetype k) { return k < raw.size() ? uchar(raw[k]) : 0u; };
    const uchar b = uchar(raw[i]);
    if (b < 0x80) return 1;
    const auto cont = [](unsigned c, unsigned low = 0x80, unsigned high = 0xBF) { return c >= low && c <= high; };
    if (b >= 0xC2 && b <= 0xDF) return cont(at(i + 1)) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        // No overlong form and no half of a character beyond U+FFFF encoded alone.
        const unsigned low = b == 0xE0 ? 0xA0 : 0x80, high = b == 0xED ? 0x9F : 0xBF;
        return cont(at(i + 1), low, high) && cont(at(i + 2)) ? 3 : 0;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        const unsigned low = b == 0xF0 ? 0x90 : 0x80, high = b == 0xF4 ? 0x8F : 0xBF;
        return cont(at(i + 1), low, high) && cont(at(i + 2)) && cont(at(i + 3)) ? 4 : 0;
    }
    return 0;
}

}  // namespace filenames

// The name of the file whose name has these bytes.
inline QString fileNameFromBytes(QByteArrayView bytes)
{
    if (bytes.isValidUtf8()) {
        const QString name = QString::fromUtf8(bytes);
        // Qt takes what the strict reading refuses in a few corners: those go the slow way.
        if (name.toUtf8() == bytes) return name;
    }
    QString held;
    held.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = filenames::utf8SequenceAt(bytes, i);
        if (length == 0) {
            held += QChar(char16_t(filenames::FirstByte + uchar(bytes[i]) - 0x80));
            ++i;
            continue;
        }
        held += QString::fromUtf8(bytes.sliced(i, length));
        i += length;
    }
    return held;
}

// The bytes the file system knows the name by.
inline QByteArray fileNameBytes(const QString& name)
{
    QByteArray bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!filenames::isHeldByte(name, i)) continue;
        bytes += QFile::encodeName(name.mid(start, i - start));
        bytes += char(name[i].unicode() - filenames::FirstByte + 0x80);
        start = i + 1;
    }
    return start == 0 ? QFile::encodeName(name) : bytes + QFile::encodeName(name.mid(start));
}

// Whether the name holds bytes that Qt's own file routines would not find.
inline bool holdsRawBytes(const QString& name)
{
    for (qsizetype i = 0; i < name.size(); ++i)
        if (filenames::isHeldByte(name, i)) return true;
    return false;
}

// The name as a label shows it: each byte that is no UTF-8 read as a single-byte character.
inline QString fileNameShown(const QString& name)
{
    if (!holdsRawBytes(name)) return name;
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (filenames::isHeldByte(name, i)) shown[i] = QChar(char16_t(name[i].unicode() - filenames::FirstByte + 0x80));
    return shown;
}
