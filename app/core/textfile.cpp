#include "app/core/textfile.h"

namespace textfile {

namespace {
// LF for every CR LF and lone CR.
QString toLf(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
}  // namespace

QString decode(const QByteArray& bytes)
{
    QString text = toLf(QString::fromLatin1(bytes));
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text;
}

QByteArray encode(const QString& editorText)
{
    QString text = toLf(editorText);
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    text += QLatin1String("\r\n");
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) out.append(ch.unicode() <= 0xFF ? char(ch.unicode()) : '?');
    return out;
}

QString fromRawBytes(const QByteArray& bytes) { return toLf(QString::fromLatin1(bytes)); }

QString saveName(const QString& chosen, int filterIndex)
{
    if (filterIndex == 1 && chosen.right(4).toUpper() != QLatin1String(".TXT")) return chosen + QLatin1String(".txt");
    return chosen;
}

}  // namespace textfile
