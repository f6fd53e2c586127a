#include <QtTest>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

#include "platform/filestore.h"
#include "platform/imagebox.h"
#include "platform/widgets.h"
#include "printing/CalcPrinter.h"
#include "tests/support/faults.h"
#include "tests/support/harness.h"

namespace {
constexpr TColor Red = clr::Red;

// The whole program with a screen showing and Print at hand.
struct Session {
    Harness h;
    TMainCalc1* m = nullptr;
    TCalcPrint1* p = nullptr;
    Session()
    {
        m = h.start();
        p = h.windows.print.get();
        m->menuItem("Printar")->setEnabled(true);  // as the screens that can print leave it
    }
    void paint(ImageBox* image, TColor colour)
    {
        QImage picture(320, 320, QImage::Format_RGB32);
        picture.fill(toQColor(colour));
        image->setPicture(picture);
    }
    void print(int screen)
    {
        m->ActiveScreen = screen;
        m->menuItem("Printar")->trigger();
    }
    void click(VclButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    TColor preview(int x, int y) const { return p->PrintImage1->canvas().pixel(x, y); }
    // Prints on a small PDF page; returns the file's bytes.
    QByteArray printToPdf(QPageLayout::Orientation orientation = QPageLayout::Portrait)
    {
        const QString file = h.folder() + "page.pdf";
        QPrinter& pr = p->printer();
        pr.setOutputFormat(QPrinter::PdfFormat);
        pr.setOutputFileName(file);
        pr.setResolution(100);
        pr.setPageOrientation(orientation);
        h.platform.printerAnswer = true;
        click(p->PSetupButt);
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The page of the PDF printToPdf wrote, as a reader renders it, in the printer's device
    // pixels: (0, 0) is the corner of the page's printable area, where the program draws.
    QImage printedPage()
    {
        const QPrinter& pr = p->printer();
        const QImage whole = renderedPdf(h.folder() + "page.pdf", pr.resolution());
        if (whole.isNull()) return {};
        const QRect printable = pr.pageLayout().paintRectPixels(pr.resolution());
        return whole.copy(QRect(printable.topLeft(), QSize(p->PrinterPageWidth, p->PrinterPageHeight)));
    }
    // The PDF's first page rendered by pdftoppm at `dpi`; a null image, with the reason
    // told, when it cannot be.
    QImage renderedPdf(const QString& pdf, int dpi)
    {
        const QString tool = QStandardPaths::findExecutable("pdftoppm");
        if (tool.isEmpty()) {
            qWarning("pdftoppm is missing: bash scripts/setup.sh --packages poppler-utils installs it");
            return {};
        }
        const QString prefix = h.folder() + "rendered";
        QProcess render;
        render.start(tool, {"-r", QString::number(dpi), "-f", "1", "-l", "1", "-singlefile", "-png", pdf, prefix});
        if (!render.waitForFinished(60000) || render.exitStatus() != QProcess::NormalExit || render.exitCode() != 0) {
            qWarning("pdftoppm could not render %s: %s", qPrintable(pdf), render.readAllStandardError().constData());
            return {};
        }
        return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
    }
};

int pageCount(const QByteArray& pdf)
{
    return int(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page(?!s)")));
}

bool anyDark(const QImage& img, const QRect& r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128) return true;
    return false;
}

// Pixels near black: the frame's and the text's, not the red picture's.
bool anyBlack(const QImage& img, const QRect& r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qMax(qRed(c), qMax(qGreen(c), qBlue(c))) < 100) return true;
        }
    return false;
}

// The rightmost column with ink within the rows of a band, -1 for none.
int inkRight(const QImage& img, QPair<int, int> band)
{
    for (int x = img.width() - 1; x >= 0; --x)
        if (anyDark(img, QRect(x, band.first, 1, band.second - band.first + 1))) return x;
    return -1;
}

// Rows of the image holding dark pixels, grouped into bands (top, bottom).
QList<QPair<int, int>> inkBands(const QImage& img)
{
    QList<QPair<int, int>> bands;
    for (int y = 0; y < img.height(); ++y) {
        const bool ink = anyDark(img, QRect(0, y, img.width(), 1));
        if (ink && (bands.isEmpty() || bands.last().second != y - 1)) bands.append({y, y});
        else if (ink) bands.last().second = y;
    }
    return bands;
}

// The bounds of an image's red: a picture in a PDF may come back a step or two off its colour.
QRect redBounds(const QImage& img)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60) r |= QRect(x, y, 1, 1);
        }
    return r;
}

// What differs from the red picture framed along the box's sides (a pen `pen` pixels wide)
// with the caption under its lower-left corner and white around; empty when nothing does.
QString framedPictureMismatch(const QImage& img, const printlayout::Box& b, int pen)
{
    const QRect box(QPoint(b.left, b.top), QPoint(b.right, b.bottom));
    const QRect red = redBounds(img);
    if (red.isNull()) return "no picture";
    // The frame's pen covers the picture's edge by a pixel or so.
    const int slack = pen + 1;
    if (qAbs(red.left() - box.left()) > slack || qAbs(red.right() - box.right()) > slack ||
        qAbs(red.top() - box.top()) > slack || qAbs(red.bottom() - box.bottom()) > slack)
        return QString("the picture fills (%1, %2)-(%3, %4), not its box (%5, %6)-(%7, %8)")
            .arg(red.left()).arg(red.top()).arg(red.right()).arg(red.bottom())
            .arg(box.left()).arg(box.top()).arg(box.right()).arg(box.bottom());
    const QPoint mid = box.center();
    const auto black = [&](int x, int y) { return anyBlack(img, QRect(x - slack, y - slack, 2 * slack + 1, 2 * slack + 1)); };
    // The bottom side is looked at near its right end, away from the caption.
    if (!black(box.left(), mid.y()) || !black(box.right(), mid.y()) || !black(mid.x(), box.top()) ||
        !black(box.right() - 2 * slack - 1, box.bottom()))
        return "no frame along the box";
    if (!anyDark(img, QRect(box.left(), box.bottom() + slack, box.width() / 2, 6 * pen)))
        return "no caption under the box";
    if (anyDark(img, QRect(0, 0, img.width(), box.top() - slack)) ||
        anyDark(img, QRect(0, 0, box.left() - slack, img.height())))
        return "ink above or left of the box";
    return {};
}

// The user at the desktop's own print dialog and boxes. Every box's text is noted and the box
// answered from `answers` (true: its accepting button; none left: true); each time the print
// dialog shows, the next of `names` goes into its file field ("" keeps the field) and Print is
// pressed; with no name left the dialog is cancelled. Clicks come from a fresh event, as a timer
// does not tick inside its own slot while a box it opened waits.
struct DeskUser {
    QStringList names;
    QList<bool> answers;
    QString browseTo;          // typed into the file dialog of the print dialog's "...", before the first Print
    QStringList seen;          // "dialog" for each showing of the print dialog, "files" for its file
                               // dialog, else a box's text
    bool printWindowShownWithBox = true;
    QWidget* printWindow = nullptr;
    QTimer timer;
    QPointer<QWidget> answered;  // the modal widget last answered, until it goes
    int rounds = 0;
    DeskUser()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { tick(); });
        timer.start(10);
    }
    void tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == answered) return;
        if (++rounds > 50) return QTimer::singleShot(0, modal, &QWidget::close);  // never loops for good
        answered = modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen << box->text();
            if (printWindow) printWindowShownWithBox = printWindowShownWithBox && printWindow->isVisible();
            const bool yes = answers.isEmpty() || answers.takeFirst();
            for (QAbstractButton* b : box->buttons()) {
                const QMessageBox::ButtonRole role = box->buttonRole(b);
                const bool accepting = role == QMessageBox::AcceptRole || role == QMessageBox::YesRole;
                if (accepting == yes) return QTimer::singleShot(0, b, &QAbstractButton::click);
            }
        } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            seen << "files";
            auto* name = files->findChild<QLineEdit*>("fileNameEdit");
            name->setText(browseTo);
            browseTo.clear();
            QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
        } else if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
            seen << "dialog";
            if (!browseTo.isEmpty())
                return QTimer::singleShot(0, dialog->findChild<QAbstractButton*>("fileBrowser"), &QAbstractButton::click);
            if (names.isEmpty()) return QTimer::singleShot(0, dialog, &QDialog::reject);
            const QString name = names.takeFirst();
            if (!name.isEmpty()) dialog->findChild<QLineEdit*>("filename")->setText(name);
            QTimer::singleShot(0, dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                               &QAbstractButton::click);
        }
    }
};

// Stands by while a test may block in open() on a FIFO: after `ms` it opens each FIFO for
// reading, which releases a writer waiting there, and notes that it had to. A test that
// regresses so fails instead of hanging.
class FifoWatchdog {
public:
    FifoWatchdog(const QStringList& fifos, int ms)
    {
        for (const QString& f : fifos) names_.push_back(QFile::encodeName(f).toStdString());
        thread_ = std::thread([this, ms] {
            std::unique_lock lock(mutex_);
            if (stop_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return done_; })) return;
            fired_ = true;
            for (const std::string& n : names_) fds_.push_back(::open(n.c_str(), O_RDONLY | O_NONBLOCK));
            // Past this nothing can release the test: it ends rather than hang the suite.
            if (!stop_.wait_for(lock, std::chrono::seconds(60), [this] { return done_; })) {
                std::fprintf(stderr, "blocked for good on a FIFO\n");
                std::_Exit(3);
            }
        });
    }
    ~FifoWatchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        stop_.notify_all();
        thread_.join();
        for (int fd : fds_)
            if (fd >= 0) ::close(fd);
    }
    bool fired() const { return fired_; }

private:
    std::vector<std::string> names_;
    std::vector<int> fds_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool done_ = false;
    std::atomic<bool> fired_ = false;
    std::thread thread_;
};

// The whole program on the desktop's own dialogs and boxes, the drawing screen on its way to print.
struct DeskSession {
    ProgramOn<QtPlatform> desk;
    TMainCalc1* m = desk.m;
    TCalcPrint1* p = desk.windows.print.get();
    QString folder() const { return desk.dir.path() + "/"; }
    void handOver(const QString& pdf)
    {
        QImage picture(320, 320, QImage::Format_RGB32);
        picture.fill(toQColor(Red));
        m->Picture11->setPicture(picture);
        m->ActiveScreen = DrawingScreen;
        m->menuItem("Printar")->setEnabled(true);
        m->menuItem("Printar")->trigger();
        p->printer().setOutputFormat(QPrinter::PdfFormat);
        p->printer().setOutputFileName(pdf);
        p->printer().setResolution(100);
    }
};

char kindAt(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return '-';
    return S_ISREG(st.st_mode) ? 'r' : S_ISFIFO(st.st_mode) ? 'p' : S_ISCHR(st.st_mode) ? 'c' : S_ISLNK(st.st_mode) ? 'l' : '?';
}
}  // namespace

class TestPrintWindow : public QObject {
    Q_OBJECT
private slots:
    void hiddenAtStartWithItsDesign()
    {
        Session s;
        QVERIFY(!s.p->isVisible());
        QCOMPARE(s.p->windowTitle(), QString("Ostrel Scientific Calculator Printer"));
        QCOMPARE(s.p->size(), QSize(560, 469));
        QVERIFY(!(s.p->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(s.p->PAuxButt->text(), QString("Landscape"));
        QCOMPARE(s.p->FitToPageButt->text(), QString("Fit to page"));
        QCOMPARE(s.p->PSetupButt->text(), QString("Print"));
        QCOMPARE(s.p->PExitButt->text(), QString("Exit"));
        QCOMPARE(s.p->PrintStatusLbl->text(), QString("Ready"));
        QVERIFY(s.p->PAuxButt->y() < s.p->FitToPageButt->y() && s.p->FitToPageButt->y() < s.p->PSetupButt->y() &&
                s.p->PSetupButt->y() < s.p->PExitButt->y());
    }

    // Print hands over the screen's picture, swaps the windows and previews portrait, fit off.
    void pictureScreens_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("figure") << int(FigureScreen);
        QTest::newRow("drawing") << int(DrawingScreen);
    }
    void pictureScreens()
    {
        QFETCH(int, screen);
        Session s;
        s.paint(screen == FigureScreen ? s.m->Picture1 : s.m->Picture11, Red);
        s.print(screen);
        QVERIFY(s.p->isVisible());
        QVERIFY(!s.m->isVisible());
        QVERIFY(s.p->PrintImage1->isVisible());
        QVERIFY(!s.p->TextLabel->isVisible());
        QVERIFY(s.p->FitToPageButt->isEnabled());
        QCOMPARE(s.p->PImagePanel->geometry(), QRect(130, 40, 320, 400));
        QCOMPARE(s.p->ShadowText->geometry(), QRect(135, 45, 320, 400));
        // Normal size: 80..240 by 120..280, framed in black, the caption under its corner.
        QCOMPARE(s.preview(100, 200), Red);
        QCOMPARE(s.preview(239, 279), Red);
        QCOMPARE(s.preview(60, 200), clr::White);
        QCOMPARE(s.preview(80, 200), clr::Black);
        QCOMPARE(s.preview(240, 200), clr::Black);
        QCOMPARE(s.preview(150, 280), clr::Black);
        const QImage prev = s.p->PrintImage1->picture();
        QVERIFY(anyDark(prev, QRect(80, 282, 60, 8)));
        QVERIFY(!anyDark(prev, QRect(0, 0, 400, 118)));

        s.click(s.p->PExitButt);
        QVERIFY(!s.p->isVisible());
        QVERIFY(s.m->isVisible());
    }

    void choicesSwitchAndNameTheOtherChoice()
    {
        Session s;
        s.paint(s.m->Picture11, Red);
        s.print(DrawingScreen);
        s.paint(s.m->Picture11, clr::Blue);  // the print window keeps its own copy
        s.click(s.p->FitToPageButt);
        QCOMPARE(s.p->FitToPageButt->text(), QString("Normal size"));
        QCOMPARE(s.p->FitToPageFlag, 1);
        QCOMPARE(s.preview(31, 76), Red);
        QCOMPARE(s.preview(289, 324), Red);
        QCOMPARE(s.preview(30, 200), clr::Black);
        QCOMPARE(s.preview(20, 200), clr::White);

        s.click(s.p->PAuxButt);
        QCOMPARE(s.p->PAuxButt->text(), QString("Portrait"));
        QCOMPARE(s.p->LandscapeFlag, 1);
        QCOMPARE(s.p->PImagePanel->geometry(), QRect(120, 50, 400, 320));
        QCOMPARE(s.p->ShadowText->geometry(), QRect(125, 55, 400, 320));
        QCOMPARE(s.preview(61, 21), Red);
        QCOMPARE(s.preview(339, 299), Red);
        QCOMPARE(s.preview(50, 100), clr::White);

        s.click(s.p->PAuxButt);
        s.click(s.p->FitToPageButt);
        QCOMPARE(s.p->PAuxButt->text(), QString("Landscape"));
        QCOMPARE(s.p->FitToPageButt->text(), QString("Fit to page"));
        QCOMPARE(s.p->PImagePanel->geometry(), QRect(130, 40, 320, 400));
        QCOMPARE(s.preview(31, 76), clr::White);

        // A new hand-over starts again from portrait at normal size.
        s.click(s.p->PAuxButt);
        s.click(s.p->FitToPageButt);
        s.click(s.p->PExitButt);
        s.print(DrawingScreen);
        QCOMPARE(s.p->LandscapeFlag, 0);
        QCOMPARE(s.p->FitToPageFlag, 0);
        QCOMPARE(s.p->PAuxButt->text(), QString("Landscape"));
        QCOMPARE(s.preview(100, 200), clr::Blue);
    }

    void otherScreensHandNothingOver()
    {
        Session s;
        s.paint(s.m->Picture11, Red);
        s.print(DrawingScreen);
        s.click(s.p->PExitButt);
        s.paint(s.m->Picture11, clr::Blue);
        s.print(StartScreen);
        QVERIFY(s.p->isVisible());
        QVERIFY(!s.m->isVisible());
        QCOMPARE(s.preview(100, 200), Red);
    }

    void captionFollowsTheProcessDateFormat()
    {
        Session s;
        const QDate today = QDate::currentDate();
        QVERIFY(s.p->PrintCaption().startsWith("Ostrel Scientific Calculator - Printed "));
        s.m->SetDateFormats("hh mm ss AM/PM", "dd/mm/yyyy", '-');
        QCOMPARE(s.p->PrintCaption(), "Ostrel Scientific Calculator - Printed " + today.toString("dd-MM-yyyy"));
    }

    void referenceTextKeepsItsFontsEveryTime()
    {
        Session s;
        s.m->RefLabel->setText("Ohm's law\nV = I\tR");
        QList<QPair<int, int>> firstLines;  // the lines' ink on the first round's page
        for (int round = 0; round < 2; ++round) {
            s.print(RefTextScreen);
            QVERIFY(s.p->TextLabel->isVisible());
            QVERIFY(!s.p->PrintImage1->isVisible());
            QVERIFY(!s.p->FitToPageButt->isEnabled());
            QCOMPARE(s.p->TextLabel->text(), QString("Ohm's law\nV = I        R"));
            QCOMPARE(s.p->TextLabel->pos(), QPoint(15, 15));
            QCOMPARE(s.p->TextLabelFont.name, QString("Arial"));
            QCOMPARE(s.p->TextLabelFont.size, 4);
            QCOMPARE(s.p->DataMemoFont.size, 8);
            QCOMPARE(pageCount(s.printToPdf()), 1);
            const QImage page = s.printedPage();
            QVERIFY2(!page.isNull(), "the PDF was not rendered");
            const QList<QPair<int, int>> lines = inkBands(page);
            QCOMPARE(lines.size(), 2);
            QVERIFY(lines[0].first >= 20);
            if (round == 0) firstLines = lines;
            else QCOMPARE(lines, firstLines);  // the same font makes the same lines on paper
            s.click(s.p->PExitButt);
            QVERIFY(!s.p->TextLabel->isVisible());
        }
    }

    // The open editor wins over the screen; its font is the print font, 4 points less previews it.
    void editorTextPrintsLineByLine()
    {
        Session s;
        s.m->ActiveScreen = DrawingScreen;
        s.m->ApplyScreenMode();
        s.m->menuItem("TextEditor2")->trigger();
        QFont f("Arial");
        f.setPointSize(12);
        s.h.platform.fontAnswers << f;
        QTest::mouseClick(s.m->TextFontButt, Qt::LeftButton);
        s.m->Storetext->setPlainText("first\nsec\tond\nthird");
        s.paint(s.m->Picture11, Red);
        s.print(DrawingScreen);
        QVERIFY(s.p->TextLabel->isVisible());
        QVERIFY(!s.m->isVisible());
        QCOMPARE(s.p->PrintText, QString("first\r\nsec        ond\r\nthird"));
        QCOMPARE(s.p->DataMemoFont.size, 12);
        QCOMPARE(s.p->TextLabelFont.size, 8);

        const QByteArray pdf = s.printToPdf();
        QCOMPARE(pageCount(pdf), 1);
        QCOMPARE(s.p->PrintStatusLbl->text(), QString("Ready"));
        const QImage page = s.printedPage();
        QVERIFY2(!page.isNull(), "the PDF was not rendered");
        const QList<QPair<int, int>> bands = inkBands(page);
        QCOMPARE(bands.size(), 3);
        // Lines start 20 pixels down and follow each other one line height apart.
        QFont printed("Liberation Sans");
        printed.setPointSize(14);
        const int h = QFontMetrics(printed, &s.p->printer()).height();
        QVERIFY(bands[0].first >= 20 && bands[0].first < 20 + h);
        QVERIFY(bands[1].first >= 20 + h && bands[1].first < 20 + 2 * h);
        QVERIFY(bands[2].first >= 20 + 2 * h && bands[2].first < 20 + 3 * h);
        QVERIFY(bands[2].second < 20 + 3 * h);
        // Each line its own text: the tab's eight spaces carry the second one furthest.
        QVERIFY(inkRight(page, bands[1]) > inkRight(page, bands[0]) + h);
        QVERIFY(inkRight(page, bands[1]) > inkRight(page, bands[2]) + h);
        // Back in the main window the editor is open as it was.
        s.click(s.p->PExitButt);
        QVERIFY(s.m->TextEditPanel->isVisible());
        QCOMPARE(s.m->Storetext->toPlainText(), QString("first\nsec\tond\nthird"));
    }

    // A close by the window manager is "Exit": the main window comes back and a later exit saves.
    // A sign that the editor's face lacks comes on the page from a face that has it, embedded
    // in the PDF beside the editor's own, not as the empty box of the editor's face.
    void signBeyondTheFacePrintsFromAFallbackFace()
    {
        Session s;
        s.m->menuItem("TextEditor2")->trigger();
        s.m->Storetext->setPlainText(QString::fromUtf8("Saved \U0001F4BE"));
        s.print(DrawingScreen);
        const QByteArray pdf = s.printToPdf();
        QVERIFY(pdf.contains("Liberation"));
        QVERIFY(pdf.contains("Symbola"));
    }

    void windowManagerCloseActsAsExit()
    {
        Session s;
        s.m->ReadOut->setText("77");
        s.paint(s.m->Picture11, Red);
        s.print(DrawingScreen);
        QVERIFY(s.p->close());
        QVERIFY(!s.p->isVisible());
        QVERIFY(s.m->isVisible());
        s.h.platform.onPump = [&] {
            if (s.m->ExitPanel->isVisible() && s.m->QuestionOpen)
                QTest::mouseClick(s.m->ExitCalcButt, Qt::LeftButton);
        };
        QVERIFY(s.m->close());
        s.h.platform.onPump = nullptr;
        s.m->FormDestroy();
        QVERIFY(s.h.readFile("Ostrel.ini").startsWith("77\r\n"));
    }

    // A printer that cannot begin the page is told once, and the window is ready again.
    void aFailedPrintIsToldOnce()
    {
        Session s;
        s.paint(s.m->Picture11, Red);
        s.print(DrawingScreen);
        QPrinter& pr = s.p->printer();
        pr.setOutputFormat(QPrinter::PdfFormat);
        pr.setOutputFileName(s.h.folder() + "no/such/folder/page.pdf");
        s.h.platform.printerAnswer = true;
        s.click(s.p->PSetupButt);
        QCOMPARE(s.h.platform.count("error:"), 1);
        QCOMPARE(s.p->PrintStatusLbl->text(), QString("Print failed"));
        QCOMPARE(s.h.platform.count("beep"), 1);
        // The next try on a good file prints.
        QCOMPARE(pageCount(s.printToPdf()), 1);
        QCOMPARE(s.h.platform.count("error:"), 1);
        QCOMPARE(s.p->PrintStatusLbl->text(), QString("Ready"));
    }

    // On the desktop's own boxes: the failure box stands over the print window, which stays
    // with its status once the box is closed, and the program goes on.
    void aFailedPrintLeavesTheWindowWithItsStatus()
    {
        DeskSession s;
        const QString pdf = s.folder() + "page.pdf";
        s.handOver(pdf);
        DeskUser user;
        user.names << "";
        user.printWindow = s.p;
        // In the program's own event loop, which a box of no window would end as it closes.
        QTimer::singleShot(0, [&] {
            const WriteLimit full(64);  // the page does not fit on the disk
            QTest::mouseClick(s.p->PSetupButt, Qt::LeftButton);
            QTimer::singleShot(50, [] { QCoreApplication::exit(42); });
        });
        // An end of that loop would close the main window, whose exit question is answered "No".
        bool exitAsked = false;
        QTimer exitQuestion;
        connect(&exitQuestion, &QTimer::timeout, [&] {
            if (s.m->ExitPanel->isHidden() || !s.m->QuestionOpen) return;
            exitAsked = true;
            QTest::mouseClick(s.m->ExitCancelButt, Qt::LeftButton);
        });
        exitQuestion.start(20);
        QTimer guard;  // never waits for good
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(20000);
        QCOMPARE(QCoreApplication::exec(), 42);
        QVERIFY(!exitAsked);
        QCOMPARE(user.seen.size(), 2);
        QCOMPARE(user.seen[0], QString("dialog"));
        QVERIFY2(user.seen[1].startsWith("Cannot write file \"" + pdf + "\"."), qPrintable(user.seen[1]));
        QVERIFY(user.printWindowShownWithBox);
        QVERIFY(s.p->isVisible());
        QVERIFY(!s.m->isVisible());
        QCOMPARE(s.p->PrintStatusLbl->text(), QString("Print failed"));
        QVERIFY(!QFile::exists(pdf));
        // The next print, with room again, goes through in the same window.
        user.names << "";
        QTest::mouseClick(s.p->PSetupButt, Qt::LeftButton);
        QCOMPARE(s.p->PrintStatusLbl->text(), QString("Ready"));
        QCOMPARE(pageCount(fileBytes(pdf)), 1);
    }

    // The print dialog's file name is checked before anything opens it: a FIFO, a device, a
    // link to either or to nothing, or a folder is refused with the saves' message, left as it
    // was, and the user chooses again in the same dialog.
    void printToANameNoSaveMayWriteTo_data()
    {
        QTest::addColumn<QString>("odd");
        for (const char* odd : {"fifo", "link to fifo", "device", "link to device", "link to nothing", "folder"})
            QTest::newRow(odd) << odd;
    }
    void printToANameNoSaveMayWriteTo()
    {
        QFETCH(QString, odd);
        DeskSession s;
        const QString target = s.folder() + "odd.pdf", other = s.folder() + "other", good = s.folder() + "good.pdf";
        const QByteArray t = QFile::encodeName(target), o = QFile::encodeName(other);
        const QString fifo = odd == "fifo" ? target : other;
        if (odd.contains("fifo")) QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // A device of our own, like the one that discards all, in the test's folder only.
        if (odd.contains("device") &&
            ::mknod((odd == "device" ? t : o).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("no rights to make a device node here");
        if (odd.startsWith("link")) QCOMPARE(::symlink(o.constData(), t.constData()), 0);
        if (odd == "folder") QVERIFY(QDir().mkdir(target));
        const char targetKind = kindAt(target), otherKind = kindAt(other);

        s.handOver(target);
        const FifoWatchdog watchdog(odd.contains("fifo") ? QStringList{fifo} : QStringList{}, 3000);
        DeskUser user;
        user.names << "" << good;
        QTest::mouseClick(s.p->PSetupButt, Qt::LeftButton);
        QVERIFY(!watchdog.fired());
        QCOMPARE(user.seen, QStringList({"dialog", "Cannot create file \"" + target + "\". It is not a regular file.",
                                         "dialog"}));
        QCOMPARE(kindAt(target), targetKind);
        QCOMPARE(kindAt(other), otherKind);
        // Chosen again: the good name prints.
        QCOMPARE(s.p->PrintStatusLbl->text(), QString("Ready"));
        QCOMPARE(pageCount(fileBytes(good)), 1);
    }

    // A name typed with a double quote in the file dialog of the print dialog's "..." is the one
    // name it is, not a list of quoted names.
    void aBrowsedNameKeepsItsQuote()
    {
        DeskSession s;
        s.handOver(s.folder() + "page.pdf");
        DeskUser user;
        user.browseTo = "x\"y.pdf";
        user.names << "";
        QTest::mouseClick(s.p->PSetupButt, Qt::LeftButton);
        QCOMPARE(user.seen, QStringList({"dialog", "files", "dialog"}));
        QCOMPARE(s.p->PrintStatusLbl->text(), QString("Ready"));
        QCOMPARE(QDir(s.folder()).entryList(QDir::Files), QStringList{"x\"y.pdf"});
        QCOMPARE(pageCount(fileBytes(s.folder() + "x\"y.pdf")), 1);
    }

    // A PDF of the longest name the file system takes prints, also when its 255 bytes end in
    // a character beyond U+FFFF, and nothing is left beside it.
    void aPdfOfTheLongestNamePrints_data()
    {
        QTest::addColumn<QString>("name");
        const QString wide = QString::fromUcs4(U"\U0001F4BE");  // four bytes in UTF-8
        QTest::newRow("letters") << QString(251, 'n') + ".pdf";
        QTest::newRow("beyond U+FFFF") << "a" + wide + QString(246, 'n') + ".pdf";
    }
    void aPdfOfTheLongestNamePrints()
    {
        QFETCH(QString, name);
        QCOMPARE(name.toUtf8().size(), 255);
        DeskSession s;
        s.handOver(s.folder() + "page.pdf");
        DeskUser user;
        user.names << s.folder() + name;
        QTest::mouseClick(s.p->PSetupButt, Qt::LeftButton);
        QCOMPARE(user.seen, QStringList{"dialog"});
        QCOMPARE(s.p->PrintStatusLbl->text(), QString("Ready"));
        QCOMPARE(QDir(s.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        QCOMPARE(pageCount(fileBytes(s.folder() + name)), 1);
    }

    // An existing PDF is asked about as every save asks, and only so: "No" goes back to the
    // dialog, "Yes" replaces the file. A new name is asked nothing.
    void printOverAnExistingFileAsks()
    {
        DeskSession s;
        const QString old = s.folder() + "old.pdf", fresh = s.folder() + "fresh.pdf";
        QVERIFY(putFileBytes(old, "old pdf"));
        s.handOver(old);
        DeskUser user;
        user.names << "" << "";
        user.answers << false << true;
        QTest::mouseClick(s.p->PSetupButt, Qt::LeftButton);
        const QString question = "old.pdf already exists.\nDo you want to replace it?";
        QCOMPARE(user.seen, QStringList({"dialog", question, "dialog", question}));
        QCOMPARE(pageCount(fileBytes(old)), 1);

        user.seen.clear();
        user.names << fresh;
        QTest::mouseClick(s.p->PSetupButt, Qt::LeftButton);
        QCOMPARE(user.seen, QStringList({"dialog"}));
        QCOMPARE(pageCount(fileBytes(fresh)), 1);
    }

    // A PDF that cannot be written whole is told, and leaves the file it was for as it was
    // (or absent) with nothing half-written beside it.
    void aPdfThatCannotBeWrittenLeavesTheOldFile_data()
    {
        QTest::addColumn<bool>("realDisk");
        QTest::addColumn<bool>("oldFile");
        QTest::newRow("size limit, over an old file") << false << true;
        QTest::newRow("size limit, no file yet") << false << false;
        QTest::newRow("full disk, over an old file") << true << true;
    }
    void aPdfThatCannotBeWrittenLeavesTheOldFile()
    {
        QFETCH(bool, realDisk);
        QFETCH(bool, oldFile);
        std::unique_ptr<SmallDisk> disk;
        if (realDisk) {
            disk = std::make_unique<SmallDisk>(64);
            if (!disk->ok()) QSKIP("no rights to mount a small file system here");
        }
        Session s;
        const QString folder = realDisk ? disk->folder() : s.h.folder() + "out/";
        QDir().mkpath(folder);
        const QString target = folder + "page.pdf";
        if (oldFile) QVERIFY(putFileBytes(target, "old pdf"));
        s.paint(s.m->Picture11, Red);
        s.print(DrawingScreen);
        QPrinter& pr = s.p->printer();
        pr.setOutputFormat(QPrinter::PdfFormat);
        pr.setOutputFileName(target);
        pr.setResolution(100);
        s.h.platform.printerAnswer = true;
        const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        if (realDisk) {
            QVERIFY(disk->fill());
            s.click(s.p->PSetupButt);
            QFile::remove(folder + "filler");
        } else {
            const WriteLimit full(64);
            s.click(s.p->PSetupButt);
        }
        QCOMPARE(s.p->PrintStatusLbl->text(), QString("Print failed"));
        QCOMPARE(s.h.platform.count("beep"), 1);
        QCOMPARE(s.h.platform.count("error:"), 1);
        QCOMPARE(QFile::exists(target), oldFile);
        if (oldFile) QCOMPARE(fileBytes(target), QByteArray("old pdf"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
        // With room again the same print replaces the file whole.
        s.click(s.p->PSetupButt);
        QCOMPARE(s.p->PrintStatusLbl->text(), QString("Ready"));
        QCOMPARE(pageCount(fileBytes(target)), 1);
        QVERIFY(fileBytes(target).trimmed().endsWith("%%EOF"));
    }

    void picturePrintsOnOnePageAndThePaperDecidesTheOrientation()
    {
        Session s;
        s.paint(s.m->Picture11, Red);
        s.print(DrawingScreen);
        s.click(s.p->PAuxButt);  // landscape chosen, the paper is portrait
        const QByteArray pdf = s.printToPdf();
        QCOMPARE(pageCount(pdf), 1);
        QCOMPARE(s.h.platform.count("printdialog"), 1);
        QCOMPARE(s.p->PrintStatusLbl->text(), QString("Ready"));
        QVERIFY(s.p->PrinterPageHeight > s.p->PrinterPageWidth);
        QCOMPARE(s.p->LandscapeFlag, 0);
        QCOMPARE(s.p->PAuxButt->text(), QString("Landscape"));
        QCOMPARE(s.p->PImagePanel->geometry(), QRect(130, 40, 320, 400));
        const printlayout::Box expected =
            printlayout::portraitPrintRect(s.p->PrinterPageWidth, s.p->PrinterPageHeight, false);
        QCOMPARE(s.p->PrintRect, expected);
        // The file's page shows the picture as the preview does: framed in its box, the
        // caption under it, and the same share of the paper's width, centred.
        const QImage page = s.printedPage();
        QVERIFY2(!page.isNull(), "the PDF was not rendered");
        const QImage preview = s.p->PrintImage1->picture();
        QCOMPARE(framedPictureMismatch(preview, s.p->PreviewRect, 1), QString());
        QCOMPARE(framedPictureMismatch(page, expected, 2), QString());
        const QRect shown = redBounds(preview), printed = redBounds(page);
        const double paper = s.p->PImagePanel->width(), width = s.p->PrinterPageWidth;
        QVERIFY(qAbs(shown.left() / paper - printed.left() / width) < 0.01);
        QVERIFY(qAbs((shown.right() + 1) / paper - (printed.right() + 1) / width) < 0.01);

        s.click(s.p->FitToPageButt);
        QCOMPARE(pageCount(s.printToPdf(QPageLayout::Landscape)), 1);
        QCOMPARE(s.p->LandscapeFlag, 1);
        QCOMPARE(s.p->PAuxButt->text(), QString("Portrait"));
        const printlayout::Box fitted =
            printlayout::landscapePrintRect(s.p->PrinterPageWidth, s.p->PrinterPageHeight, true);
        QCOMPARE(s.p->PrintRect, fitted);
        const QImage landscape = s.printedPage();
        QVERIFY2(!landscape.isNull(), "the PDF was not rendered");
        QVERIFY(landscape.width() > landscape.height());
        QCOMPARE(framedPictureMismatch(landscape, fitted, 2), QString());
    }

    void cancelledDialogPrintsNothing()
    {
        Session s;
        s.paint(s.m->Picture11, Red);
        s.print(DrawingScreen);
        const QString file = s.h.folder() + "none.pdf";
        s.p->printer().setOutputFormat(QPrinter::PdfFormat);
        s.p->printer().setOutputFileName(file);
        s.h.platform.printerAnswer = false;
        s.click(s.p->PSetupButt);
        QCOMPARE(s.h.platform.count("printdialog"), 1);
        QVERIFY(!QFile::exists(file));
        QCOMPARE(s.p->PrintStatusLbl->text(), QString("Ready"));
        QVERIFY(s.p->PrintLabel->text().startsWith("Printer : "));
    }
};

QTEST_MAIN(TestPrintWindow)
#include "test_print_window.moc"
