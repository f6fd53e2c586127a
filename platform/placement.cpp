/*
 * Centres a window on its screen's available area once; later calls with the same flag do nothing.
 */
#include "platform/placement.h"

#include <QScreen>
#include <QWidget>

void centreOnFirstShow(QWidget* window, bool& done)
{
    if (done) return;
    done = true;
    if (const QScreen* s = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        window->move(frame.topLeft());
    }
}
