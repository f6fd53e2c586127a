#include "platform/printdialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>

#include "platform/filestore.h"
#include "platform/platform.h"

CheckedPrintDialog::CheckedPrintDialog(Platform& platform, QPrinter* printer, QWidget* parent)
    : QPrintDialog(printer, parent), platform_(platform)
{
    // Print runs the toolkit's check of the fields, which opens the file, before accept():
    // the name is checked here first.
    if (auto* buttons = findChild<QDialogButtonBox*>()) {
        disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
        connect(buttons, &QDialogButtonBox::accepted, this, [this] { printPressed(); });
    }
    // The toolkit's "..." asks its own file dialog, which reads a typed name with a quote as a
    // list of names: the program's dialog asks instead, and takes the name as it is.
    if (auto* browse = findChild<QAbstractButton*>("fileBrowser")) {
        disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
        connect(browse, &QAbstractButton::clicked, this, [this] { browseForFile(); });
    }
}

void CheckedPrintDialog::browseForFile()
{
    QLineEdit* field = fileField();
    if (!field) return;
    const QString chosen = platform_.saveFileName(this, "Print To File ...", QString(), field->text(), QString());
    if (chosen.isEmpty()) return;
    field->setText(chosen);
    // As the toolkit's own browse does: the file entry, the last of the printers, is chosen.
    if (auto* printers = findChild<QComboBox*>("printers")) printers->setCurrentIndex(printers->count() - 1);
}

// The toolkit names its output field "filename" and enables it only while printing to a file.
QLineEdit* CheckedPrintDialog::fileField() const { return findChild<QLineEdit*>("filename"); }

QString CheckedPrintDialog::outputFile() const
{
    const QLineEdit* field = fileField();
    if (!field || !field->isEnabled()) return {};
    const QString name = field->text();
    return QDir::isRelativePath(name) ? QDir::homePath() + "/" + name : name;
}

bool CheckedPrintDialog::mayPrintTo(const QString& file)
{
    QString error;
    if (!checkWriteTarget(file, &error)) {
        platform_.errorBox(error);
        return false;
    }
    return confirmReplace(platform_, this, file);
}

void CheckedPrintDialog::printPressed()
{
    const QString file = outputFile();
    if (!file.isEmpty() && !mayPrintTo(file)) return;
    // Checked and asked: the toolkit checks the other fields with the file field out of its
    // way, and still takes the name from it.
    QLineEdit* field = file.isEmpty() ? nullptr : fileField();
    if (field) field->setEnabled(false);
    if (!QMetaObject::invokeMethod(this, "_q_checkFields")) accept();
    if (field) field->setEnabled(true);
}

void CheckedPrintDialog::accept()
{
    // Reached without Print (the file field still in the way): the same check first.
    const QString file = outputFile();
    if (!file.isEmpty() && !mayPrintTo(file)) return;
    QPrintDialog::accept();
}
