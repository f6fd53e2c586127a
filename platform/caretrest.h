#pragma once
#include <QObject>
#include <QTimer>

// Stops the text caret blinking once the user has left the program alone for a while, as
// desktops do: a blinking caret repaints its field twice a second for as long as the window
// is up. The caret stays shown; the first key press or mouse use sets it blinking again.
class CaretRest : public QObject {
public:
    static constexpr int kDefaultRestMs = 10000;
    explicit CaretRest(QObject* parent = nullptr, int restMs = kDefaultRestMs);
    ~CaretRest() override;
    bool resting() const { return resting_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rest();
    void wake();

    QTimer timer_;
    int flashTime_;  // the desktop's own blink period, put back on wake
    bool resting_ = false;
};
