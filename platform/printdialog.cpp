#include "platform/printdialog.h"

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
