#pragma once
// Date texts in the toolkit's short date form ("dd/mm/yyyy", "/" standing for the separator),
// and the desktop's own short form used until the program sets one.
#include <QDate>
#include <QString>

QString formatDate(const QDate& date, const QString& format, QChar separator);
QString desktopShortDate(const QDate& date);
