#include "platform/platform.h"

#include "platform/filenames.h"
#include "platform/filestore.h"
#include "platform/printdialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QPushButton>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QUrl>

namespace {
QString pickedFilter(const QString& vclFilter, int index)
{
    const QStringList all = qtNameFilters(vclFilter);
    return index >= 1 && index <= all.size() ? all[index - 1] : QString();
}
}  // namespace

// "Kzr Files|*.kzr" -> "Kzr Files (*.kzr)"; a label that already ends in its pattern
// ("Kzr Files (*.kzr)|*.kzr") is taken as it stands. The parts are trimmed as the dialog
// trims them, so a choice read back matches its entry.
QStringList qtNameFilters(const QString& vclFilter)
{
    const QStringList parts = vclFilter.split('|');
    QStringList out;
    const auto patternText = [](QString p) { return p.replace(';', ' ').simplified(); };
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString label = parts[i].simplified();
        const QString pattern = patternText(parts[i + 1]);
        const QString shown = " (" + pattern + ")";
        const int open = label.lastIndexOf('(');
        if (label.endsWith(')') && open >= 0 && patternText(label.mid(open + 1, label.size() - open - 2)) == pattern)
            out << label.left(open).simplified() + shown;
        else
            out << (label + shown).simplified();
    }
    return out;
}

int filterIndexOf(const QString& vclFilter, const QString& selected)
{
    const int i = qtNameFilters(vclFilter).indexOf(selected.simplified());
    return i < 0 ? 1 : i + 1;
}

QString filterSuffix(const QString& vclFilter, int index)
{
    const QStringList parts = vclFilter.split('|');
    const int at = 2 * index - 1;
    if (index < 1 || at >= parts.size()) return {};
    // Only a single "*.ext" pattern names one suffix.
    const QString pattern = parts[at].simplified();
    if (!pattern.startsWith("*.") || pattern.contains(' ') || pattern.contains(';') || pattern.indexOf('*', 1) >= 0)
        return {};
    return pattern.mid(2);
}

struct QtPlatform::Sound {
    QSoundEffect effect;
};

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() { delete sound_; }

void QtPlatform::beep() { QApplication::beep(); }

void QtPlatform::playSound(const QString& wavPath)
{
    // Created on first use so that start-up does not wait for the audio back end.
    if (!sound_) sound_ = new Sound;
    sound_->effect.stop();
    sound_->effect.setSource(QUrl::fromLocalFile(wavPath));
    sound_->effect.play();
}

namespace {
// Whether the desktop knows no program for the file's type. Unknown when the desktop cannot
// be asked: then the opener's own answer decides.
bool desktopHasNoHandler(const QString& file)
{
    const QString query = QStandardPaths::findExecutable("xdg-mime");
    if (query.isEmpty()) return false;
    const QString type = QMimeDatabase().mimeTypeForFile(file).name();
    QProcess p;
    p.start(query, {"query", "default", type});
    if (!p.waitForFinished(3000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return false;
    return p.readAllStandardOutput().trimmed().isEmpty();
}
}  // namespace

bool isWebAddress(const QString& target) { return target.startsWith("http://") || target.startsWith("https://"); }

QUrl shellTargetUrl(const QString& target)
{
    if (isWebAddress(target)) return QUrl(target);
    // A doubled slash ("//name" from the root folder) would read as a network host in a URL.
    return QUrl::fromLocalFile(QDir::cleanPath(QFileInfo(target).absoluteFilePath()));
}

bool QtPlatform::shellOpen(const QString& target, bool reportFailure)
{
    const bool isAddress = isWebAddress(target);
    if (!isAddress && !QFileInfo(target).exists()) {
        // The desktop would stay silent on a missing file; say it as a shell would.
        if (reportFailure)
            showMessage("Cannot find '" + fileNameShown(target) + "'. Make sure you typed the name correctly, and then try again.");
        return false;
    }
    auto noProgram = [&] {
        if (reportFailure) showMessage("There is no application associated with '" + fileNameShown(target) + "' to open it.");
        return false;
    };
    const QUrl url = shellTargetUrl(target);
    if (!isAddress && QFileInfo(url.toLocalFile()).isFile() && desktopHasNoHandler(url.toLocalFile())) return noProgram();
    if (!QDesktopServices::openUrl(url)) return noProgram();
    return true;
}

namespace {
// A box stands in front of the window the user works in (a dialog of its own, or a window of
// the program's), and closing it never ends the program: with the main window hidden behind
// the print window, a box of no window would count as the last window closed.
void frontBox(QMessageBox& box, QWidget* parent)
{
    QWidget* owner = parent ? parent : QApplication::activeModalWidget();
    if (!owner) owner = QApplication::activeWindow();
    if (owner) box.setParent(owner->window(), box.windowFlags());
    box.setAttribute(Qt::WA_QuitOnClose, false);
    box.setTextFormat(Qt::PlainText);
}
}  // namespace

void QtPlatform::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok);
    frontBox(box, nullptr);
    box.exec();
}

std::unique_ptr<QMessageBox> makeErrorBox(const QString& text, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QApplication::applicationName(), text,
                                             QMessageBox::Ok);
    frontBox(*box, parent);
    return box;
}

void QtPlatform::errorBox(const QString& text) { makeErrorBox(text)->exec(); }

bool QtPlatform::askYesNo(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text, QMessageBox::Yes | QMessageBox::No);
    frontBox(box, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool confirmReplace(Platform& platform, QWidget* parent, const QString& path)
{
    if (!isRegularFile(path)) return true;
    return platform.askYesNo(parent, fileNameShown(QFileInfo(path).fileName()) + " already exists.\nDo you want to replace it?");
}

namespace {
bool hasWildcard(const QString& path) { return path.contains('*') || path.contains('?'); }

// A dialog that takes one name. What is typed is that one name, quotes and all: the toolkit
// reads a name holding a '"' as a list of quoted names and would take another file. A save
// takes no name with a wildcard either: such a name is a pattern, never a file.
class OneNameDialog : public QFileDialog {
public:
    OneNameDialog(QWidget* parent, const QString& title, const QString& initial, AcceptMode mode)
        : QFileDialog(parent, title, initial)
    {
        // Our own widgets, so that the guards below hold on every desktop.
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(mode);
        setFileMode(mode == AcceptSave ? AnyFile : ExistingFile);
        nameEdit_ = findChild<QLineEdit*>("fileNameEdit");
        auto* buttons = findChild<QDialogButtonBox*>("buttonBox");
        okButton_ = buttons ? buttons->button(mode == AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open) : nullptr;
        // After the toolkit's own check of the name, which reads the quotes as a list.
        if (nameEdit_) connect(nameEdit_, &QLineEdit::textChanged, this, [this] { checkQuotedName(); });
    }
    QLineEdit* nameEdit() const { return nameEdit_; }
    // The name taken: empty until the dialog is accepted.
    QString chosen() const { return chosen_; }

    void accept() override
    {
        if (!quoted()) {
            const QStringList files = selectedFiles();
            const QString first = files.isEmpty() ? QString() : files.first();
            if (acceptMode() == AcceptSave && hasWildcard(QFileInfo(first).fileName())) return;
            // The toolkit finds no name held as raw bytes, and would name it in its raw form.
            if (acceptMode() == AcceptOpen && holdsRawBytes(first)) {
                if (!found(first)) return tellNotFound(first);
                chosen_ = first;
                return QDialog::accept();
            }
            QFileDialog::accept();
            if (result() == QDialog::Accepted) chosen_ = first;
            return;
        }
        const QString path = typedPath();
        const QFileInfo info(path);
        if (path.isEmpty()) return;
        if (info.isDir()) {
            setDirectory(path);
            nameEdit_->clear();
            return;
        }
        if (acceptMode() == AcceptSave && hasWildcard(info.fileName())) return;
        if (acceptMode() == AcceptOpen && !found(path)) return tellNotFound(path);
        chosen_ = path;
        QDialog::accept();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QFileDialog::showEvent(event);
        checkQuotedName();  // the name proposed may hold a quote
    }

private:
    // The name as the file label shows it, and as text: a name may hold markup.
    void tellNotFound(const QString& path)
    {
        QMessageBox box(QMessageBox::Warning, windowTitle(),
                        fileNameShown(QFileInfo(path).fileName()) +
                            "\nFile not found.\nPlease verify the correct file name was given.",
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    // A held name is looked up by its own bytes: the toolkit's lookup would miss it.
    static bool found(const QString& path) { return holdsRawBytes(path) ? isRegularFile(path) : QFileInfo::exists(path); }
    bool quoted() const { return nameEdit_ && nameEdit_->text().contains('"'); }
    void checkQuotedName()
    {
        if (!okButton_ || !quoted()) return;
        const QString path = typedPath();
        okButton_->setEnabled(!path.isEmpty() && (acceptMode() == AcceptSave || found(path)));
    }
    // The typed name in the folder shown, with the default suffix when it has no extension,
    // as the toolkit completes a name without quotes.
    QString typedPath() const
    {
        const QString typed = nameEdit_ ? nameEdit_->text() : QString();
        if (typed.isEmpty()) return {};
        QString path = QDir::isAbsolutePath(typed) ? typed : directory().absolutePath() + "/" + typed;
        if (!defaultSuffix().isEmpty() && !QFileInfo(path).isDir() && !QFileInfo(path).fileName().contains('.'))
            path += "." + defaultSuffix();
        return path;
    }

    QLineEdit* nameEdit_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QString chosen_;
};
}  // namespace

QString QtPlatform::openFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& initialDir, int* filterIndex)
{
    OneNameDialog dialog(parent, title, initialDir, QFileDialog::AcceptOpen);
    dialog.setNameFilters(qtNameFilters(filter));
    const QString selected = pickedFilter(filter, filterIndex ? *filterIndex : 1);
    if (!selected.isEmpty()) dialog.selectNameFilter(selected);
    if (dialog.exec() != QDialog::Accepted || dialog.chosen().isEmpty()) return {};
    if (filterIndex) *filterIndex = filterIndexOf(filter, dialog.selectedNameFilter());
    return dialog.chosen();
}

QString QtPlatform::saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& initialDir, const QString& defaultExt, int* filterIndex,
                                 const std::function<QString(int)>& filterChanged)
{
    OneNameDialog dialog(parent, title, initialDir, QFileDialog::AcceptSave);
    // The question about an existing file is the caller's, asked about the name it will
    // really write.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(qtNameFilters(filter));
    const QString selected = pickedFilter(filter, filterIndex ? *filterIndex : 1);
    if (!selected.isEmpty()) dialog.selectNameFilter(selected);
    if (!defaultExt.isEmpty()) dialog.setDefaultSuffix(defaultExt);
    // Picking a filter gives the proposed name that filter's extension; a filter of every
    // file ("*.*") has none to give, and the name typed last comes back unchanged.
    QLineEdit* nameEdit = dialog.nameEdit();
    QString lastName = nameEdit ? nameEdit->text() : QString();
    if (nameEdit)
        QObject::connect(nameEdit, &QLineEdit::textChanged, &dialog, [&](const QString& text) {
            if (!hasWildcard(text)) lastName = text;
        });
    // A name typed without an extension gets the one of the filter chosen last.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& name) {
        if (nameEdit && hasWildcard(nameEdit->text())) nameEdit->setText(lastName);
        const int index = filterIndexOf(filter, name);
        if (!defaultExt.isEmpty()) {
            const QString suffix = filterSuffix(filter, index);
            dialog.setDefaultSuffix(suffix.isEmpty() ? defaultExt : suffix);
        }
        if (filterChanged) {
            const QString proposed = filterChanged(index);
            if (!proposed.isEmpty()) dialog.selectFile(QFileInfo(proposed).fileName());
        }
    });
    if (dialog.exec() != QDialog::Accepted || dialog.chosen().isEmpty()) return {};
    const QString chosen = dialog.chosen();
    if (hasWildcard(QFileInfo(chosen).fileName())) return {};
    if (filterIndex) *filterIndex = filterIndexOf(filter, dialog.selectedNameFilter());
    return chosen;
}

std::optional<TColor> QtPlatform::chooseColor(QWidget* parent, TColor initial)
{
    const QColor c = QColorDialog::getColor(toQColor(initial), parent);
    if (!c.isValid()) return std::nullopt;
    return fromQColor(c);
}

std::optional<QFont> QtPlatform::chooseFont(QWidget* parent, const QFont& initial, TColor* color)
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial, parent);
    if (!ok) return std::nullopt;
    // The desktop's font dialog has no colour: the colour dialog follows it, at the current
    // colour, and a cancel there keeps that colour.
    if (color)
        if (const std::optional<TColor> c = chooseColor(parent, *color)) *color = *c;
    return f;
}

bool QtPlatform::choosePrinter(QWidget* parent, QPrinter* printer)
{
    CheckedPrintDialog dialog(*this, printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void Platform::waitUntil(const std::function<bool()>& answered, const std::function<bool()>& giveUp)
{
    while (!answered()) {
        pumpMessages();
        if (giveUp && giveUp()) return;
    }
}

void QtPlatform::pumpMessages()
{
    // Sleeps in the event loop until something arrives, so a waiting panel costs no processor
    // (the overload with a time limit drops the wait and would spin).
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
}
