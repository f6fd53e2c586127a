#include "platform/tooltips.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMessageBox>
#include <QToolTip>
#include <QWidget>

namespace {
class PlainToolTips : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt's own questions (the print dialog's "already exists" among them) take a file
        // name into their text: polished before their first layout, they never render it.
        if (event->type() == QEvent::Polish)
            if (auto* box = qobject_cast<QMessageBox*>(watched)) box->setTextFormat(Qt::PlainText);
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        const QString tip = widget->toolTip();
        // No tip of its own: the widget passes the question on to its parent as before.
        if (tip.isEmpty()) return false;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), plainToolTipMarkup(tip), widget, QRect(),
                           widget->toolTipDuration());
        return true;
    }
};
}  // namespace

QString plainToolTipMarkup(const QString& text)
{
    return "<p style=\"white-space:pre\">" + text.toHtmlEscaped() + "</p>";
}

void showMarkupAsPlainText(QObject* owner)
{
    if (qApp) qApp->installEventFilter(new PlainToolTips(owner));
}
