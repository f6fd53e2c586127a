/*
 * Keeps exceptions from crossing Qt's dispatch: runHandler wraps one handler and notify wraps
 * every event delivery, each reporting through the platform's error box.
 */
#include "platform/application.h"

#include <exception>

#include "platform/caretrest.h"
#include "platform/platform.h"

bool runHandler(Platform& platform, const std::function<void()>& handler)
{
    QString message;
    try {
        handler();
        return true;
    } catch (const VclError& e) {
        message = e.message;
    } catch (const std::exception& e) {
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    // Shown after the handler's frames are gone, so the box's own event loop runs clean.
    platform.errorBox(message);
    return false;
}

VclApplication::VclApplication(int& argc, char** argv) : QApplication(argc, argv), caretRest_(new CaretRest(this)) {}

bool VclApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const VclError& e) {
        // Without a platform set the error is dropped and the event reported unhandled; exceptions
        // of other types are not caught here.
        if (platform_) platform_->errorBox(e.message);
    } catch (const std::exception& e) {
        if (platform_) platform_->errorBox(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
