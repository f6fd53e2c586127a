#pragma once
// The print dialog the program runs: the toolkit's, with the name of a file to print to
// checked before anything opens it.
#include <QPrintDialog>

class QLineEdit;
class Platform;

// When Print is pressed the toolkit's dialog tries the output file itself, by opening it for
// appending, before the program sees the name: a FIFO there blocks the window for good and a
// link that leads nowhere gets its target created. This one checks the name in the dialog's
// field first, without opening it or following a link to anything but a regular file: a name
// no save may write to is refused with the saves' own message and the user chooses again; an
// existing file is asked about as every save asks. The toolkit's checks of the other fields
// still run.
class CheckedPrintDialog : public QPrintDialog {
public:
    CheckedPrintDialog(Platform& platform, QPrinter* printer, QWidget* parent = nullptr);
    void accept() override;
    // The file the dialog's field names, as the dialog hands it to the printer (a relative
    // name lies in the home folder); empty while a printer is chosen.
    QString outputFile() const;

private:
    void printPressed();
    void browseForFile();
    bool mayPrintTo(const QString& file);
    QLineEdit* fileField() const;
    Platform& platform_;
};
