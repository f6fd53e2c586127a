#pragma once
#include <QApplication>

class Platform;

// The application object: any error that escapes a handler ends in the default
// error box and the program goes on, as the toolkit's application does.
class VclApplication : public QApplication {
public:
    VclApplication(int& argc, char** argv);
    void setPlatform(Platform* p) { platform_ = p; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    Platform* platform_ = nullptr;
};
