#pragma once
#include <QMainWindow>
#include <QPointer>
#include <functional>

#include "platform/platform.h"

class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class ImageBox;
class TMainCalc1;
class VclButton;
class VclLabel;
class VclPanel;
namespace conv {
struct Results;
}

// The unit converter window: thirteen categories, one shown at a time, and the hand-back of a
// picked result to the calculator's readout.
class TCalcConv : public QMainWindow {
    Q_OBJECT
public:
    TCalcConv(Platform& platform, TMainCalc1* main, QWidget* parent = nullptr);
    ~TCalcConv() override;

    // Prepares an opening with the calculator readout's text (the caller places and unrolls).
    void OpenWithValue(const QString& value);

    void FormCreate();
    // The thirteen category buttons: the edit takes LastInitialValue, then the category shows.
    void CategoryButtClick(int category);
    void ShowCategory();
    void HideAllFrames();
    // Every unit radio: rewrites all result boxes of its category from the initial value.
    void OptionClick(int category, int row);
    // Recompute of a category when it shows, and of the temperature on every change of its edit;
    // the boxes show what could be computed, the caller reports the error.
    conv::Results RecomputeCategory(int category);
    // A factor category's edit changed: its results follow a text that reads, and are empty
    // while it does not.
    void InitialValueTyped(int category);
    void TempTextChange();
    void ResultMouseDown(VclLabel* box);
    void ResultMouseUp(VclLabel* box);
    void ExtractNumber();
    void CopyRetValToSelection();
    void InitialValueMouseDown(QLineEdit* edit);
    void UpdateEditMenu(QLineEdit* edit);
    void CopyReadClick();
    void ExitButtClick();
    void Close1Click();
    void YesButtClick();
    void NoButtClick();
    void About1Click();
    void OkAboutButtClick();

    Platform& platform;
    TMainCalc1* MainCalc1;

    // 0 while the save question is open or not yet asked, 1 once answered; the main window's
    // CLS resets it too.
    int SaveAnswered = 0;
    QString CurrentCategory;         // key of the category chosen last
    QString LastInitialValue = "1";  // carried from category to category

    // One frame per category, its widgets in the order of the category's rows.
    struct Frame {
        QGroupBox* box = nullptr;
        QLineEdit* edit = nullptr;
        QList<QRadioButton*> radios;
        QList<VclLabel*> results;
    };
    QList<Frame> Frames;

    VclPanel* Client = nullptr;
    VclLabel* Label1 = nullptr;
    QList<VclButton*> CategoryButtons;
    VclButton* ExitButt = nullptr;
    VclLabel* SelLabel = nullptr;
    QLineEdit* ClipLabel = nullptr;
    QLineEdit* RetVal = nullptr;
    VclPanel* AboutPanel = nullptr;
    ImageBox* OstrelImage = nullptr;
    VclLabel* Label15 = nullptr;
    VclLabel* Label16 = nullptr;
    VclPanel* SaveChange = nullptr;
    VclLabel* SaveLbl = nullptr;
    QPushButton* YesButt = nullptr;
    QPushButton* NoButt = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* Close1 = nullptr;
    QAction* About1 = nullptr;
    QMenu* edit1 = nullptr;
    QAction* Cut1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Paste1 = nullptr;
    QAction* CopyRead = nullptr;
    QAction* Pasteit = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class CloseWatch;
    void buildWindow();
    void buildFrame(int category);
    void buildMenus();
    void buildPanels();
    void AskToSave();
    void closeWindow();
    bool programClosing() const;
    int checkedRow(int category) const;
    void showResults(const Frame& f, const QStringList& texts);
    // The results of `row` checked into the category's boxes, as far as the value reads.
    conv::Results writeResults(int category, int row);
    // The error a computation ended with, raised for the default error box.
    static void report(const conv::Results& r);
    // Runs a handler; an error it raises ends in the default error box and the program goes on.
    void guarded(const std::function<void()>& handler);

    QString folder_;
    bool leaving_ = false;
    bool fillingEdit_ = false;  // a category button is putting LastInitialValue into its edit
    int waitDepth_ = 0;  // save questions open, one inside the other
    QPointer<QWidget> main_;  // the main window, gone or closing ends a wait
    CloseWatch* watch_ = nullptr;
};
