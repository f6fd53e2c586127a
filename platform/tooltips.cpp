#include "platform/tooltips.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace {
class PlainToolTips : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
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

void showToolTipsAsPlainText(QObject* owner)
{
    if (qApp) qApp->installEventFilter(new PlainToolTips(owner));
}
