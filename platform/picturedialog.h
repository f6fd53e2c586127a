#pragma once
#include <QString>

// The open-picture dialog's filter in the toolkit's form "Name (*.ext)|*.ext|...": first every
// picture format the loader reads together, then each format on its own.
QString pictureDialogFilter();
