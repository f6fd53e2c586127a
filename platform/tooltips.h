#pragma once
#include <QString>

class QObject;

// Tooltips and message boxes show exactly the text they were given: markup in a value, a
// caption, a file name or the settings is shown as typed and never rendered (a rendered <img>
// would read the file it names). Applies to every widget of the application while `owner` lives.
void showMarkupAsPlainText(QObject* owner);

// The markup that shows `text` as it stands, blanks and line breaks kept.
QString plainToolTipMarkup(const QString& text);
