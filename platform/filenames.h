#pragma once
// File names as bytes. A name whose bytes are no UTF-8 (one written on a single-byte system)
// has no QString of its own: each of its bytes beyond ASCII is held as a character
// U+DC80..U+DCFF, so the name still opens the file that has those bytes and is written back
// byte for byte. Every other name is Qt's own.
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace filenames {

constexpr char16_t FirstByte = 0xDC80;  // the character of byte 0x80; 0xFF is FirstByte + 0x7F

inline bool isByte(QChar c) { return c.unicode() >= FirstByte && c.unicode() <= FirstByte + 0x7F; }

}  // namespace filenames

// The name of the file whose name has these bytes.
inline QString fileNameFromBytes(QByteArrayView bytes)
{
    const QByteArray raw = bytes.toByteArray();
    const QString name = QFile::decodeName(raw);
    if (QFile::encodeName(name) == raw) return name;
    QString held;
    held.reserve(raw.size());
    for (const char c : raw)
        held += uchar(c) < 0x80 ? QChar(uchar(c)) : QChar(char16_t(filenames::FirstByte + uchar(c) - 0x80));
    return held;
}

// The bytes the file system knows the name by.
inline QByteArray fileNameBytes(const QString& name)
{
    QByteArray bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!filenames::isByte(name[i])) continue;
        bytes += QFile::encodeName(name.mid(start, i - start));
        bytes += char(name[i].unicode() - filenames::FirstByte + 0x80);
        start = i + 1;
    }
    return start == 0 ? QFile::encodeName(name) : bytes + QFile::encodeName(name.mid(start));
}

// Whether the name holds bytes that Qt's own file routines would not find.
inline bool holdsRawBytes(const QString& name)
{
    for (const QChar c : name)
        if (filenames::isByte(c)) return true;
    return false;
}

// The name as a label shows it: each byte that is no UTF-8 read as a single-byte character.
inline QString fileNameShown(const QString& name)
{
    if (!holdsRawBytes(name)) return name;
    QString shown = name;
    for (QChar& c : shown)
        if (filenames::isByte(c)) c = QChar(char16_t(c.unicode() - filenames::FirstByte + 0x80));
    return shown;
}
