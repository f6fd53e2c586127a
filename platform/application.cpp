#include "platform/application.h"

#include <exception>

#include "platform/platform.h"

VclApplication::VclApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool VclApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const VclError& e) {
        if (platform_) platform_->errorBox(e.message);
    } catch (const std::exception& e) {
        if (platform_) platform_->errorBox(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
