#pragma once
class QWidget;

// Centres a window on its screen the first time it is shown; `done` remembers that it was.
void centreOnFirstShow(QWidget* window, bool& done);
