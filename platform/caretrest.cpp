/*
 * Stops the caret blinking after a spell without input: a single-shot timer, started on
 * construction, calls rest(), which sets the application-wide cursor flash time to 0. An event
 * filter on the whole application calls wake() on each key, mouse, wheel, input-method or touch
 * event; wake() restarts the timer and puts back the saved blink period. The destructor restores
 * that period if still resting.
 */
#include "platform/caretrest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

CaretRest::CaretRest(QObject* parent, int restMs)
    : QObject(parent), flashTime_(QGuiApplication::styleHints()->cursorFlashTime())
{
    timer_.setSingleShot(true);
    timer_.setInterval(restMs);
    connect(&timer_, &QTimer::timeout, this, [this] { rest(); });
    QCoreApplication::instance()->installEventFilter(this);
    timer_.start();
}

CaretRest::~CaretRest()
{
    if (resting_) QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
}

bool CaretRest::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
        wake();
        break;
    default:
        break;
    }
    // Input is only watched, never consumed.
    return QObject::eventFilter(watched, event);
}

void CaretRest::rest()
{
    // A desktop whose flash time is already 0 or less is left as it is.
    if (resting_ || flashTime_ <= 0) return;
    resting_ = true;
    // A flash time of 0 stops every caret's blink timer and leaves the caret drawn.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void CaretRest::wake()
{
    // Restarted even when not resting, so each input pushes the rest back by the full interval.
    timer_.start();
    if (!resting_) return;
    resting_ = false;
    QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
}
