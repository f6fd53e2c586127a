#pragma once
#include <QApplication>
#include <functional>

class CaretRest;
class Platform;

// Runs one event handler and ends any error it raises in the default error box right here,
// at the handler's boundary: an exception must never travel through Qt's signal or event
// dispatch, which does not support it and leaks on the way. False when the handler failed.
bool runHandler(Platform& platform, const std::function<void()>& handler);

// Connects a signal to a handler that runs through runHandler.
template <class Sender, class Signal, class F>
QMetaObject::Connection connectHandler(Sender* sender, Signal signal, QObject* context, Platform& platform, F handler)
{
    return QObject::connect(sender, signal, context, [&platform, handler] { runHandler(platform, handler); });
}

// The application object. Handlers catch their own errors (runHandler); what still escapes
// one ends in the default error box as a last resort and the program goes on.
class VclApplication : public QApplication {
public:
    VclApplication(int& argc, char** argv);
    void setPlatform(Platform* p) { platform_ = p; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    Platform* platform_ = nullptr;
    CaretRest* caretRest_ = nullptr;  // the caret stops blinking while the user is away
};
