#pragma once
// Text files of the editor, as bytes: single-byte or UTF-8 text with CR LF line ends. The editor
// holds its lines joined by LF; these turn file bytes into that text and back.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace textfile {

// The editor's text from a file's bytes: one line per line read (CR LF, LF or a lone CR ends
// a line), joined by LF; a last line without a line break is read all the same, and a final
// line break does not start one more line. A file of valid UTF-8 with bytes beyond ASCII is
// read as UTF-8; any other file byte by byte, every byte one character (0xFF stays 0xFF).
QString decode(const QByteArray& bytes);
// The encoding a text is kept in: the one its file was read (or last written) in, so a load
// and a save do not change a file's encoding under other programs. A text from no file, or
// from one of ASCII alone, has none yet.
enum class Encoding { Undecided, SingleByte, Utf8 };
// What decode() reads the bytes as: UTF-8, single bytes, or undecided for ASCII alone.
Encoding encodingOf(const QByteArray& bytes);

// The file's bytes from the editor's text: its lines with CR LF, and one CR LF after the
// last. In the encoding kept; a character beyond one byte always goes as UTF-8, so nothing
// typed is lost. An undecided text goes single-byte while every character fits one, else
// as UTF-8. `written` (when given) gets the encoding the bytes are in, the one kept when
// they are ASCII alone.
QByteArray encode(const QString& editorText, Encoding kept = Encoding::Undecided, Encoding* written = nullptr);
// Valid UTF-8 holding at least one byte beyond ASCII.
bool isUtf8Text(const QByteArray& bytes);
// The bytes read as UTF-8 when they are valid UTF-8, else one character a byte.
QString utf8OrSingleByte(QByteArrayView bytes);
// Any single-byte text with CR LF records (the drawing list) as the editor shows it.
QString fromRawBytes(const QByteArray& bytes);

// The name a save writes to: with the text filter (index 1) ".txt" is appended unless the
// name already ends in it, in any case; with any other filter the name is used as typed.
QString saveName(const QString& chosen, int filterIndex);

inline const QString Filter = QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*");

}  // namespace textfile
