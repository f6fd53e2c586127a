#pragma once
// The converter's thirteen categories and their unit rows, held once: the window lays out its
// frames, radios and result boxes from this table and the conversion reads its values from it.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace conv {

// How the factor between two rows of a category is found.
enum class FactorRule {
    Formulas,  // temperature: the three formulas, rows have no value
    Exact,     // value(A) / value(B) as it comes
    Rounded,   // value(A) / value(B) rounded to 10 significant digits
};

struct UnitRow {
    QString radio;    // radio button name ("Option3")
    QString caption;  // radio caption ("Metres")
    QString box;      // result box name ("ALabel22")
    QString suffix;   // text after the number (" m ²")
    long double value; // size of the unit in the category's base unit (0 for temperature)
};

// A row whose suffix differs while one particular unit is checked.
struct SuffixException {
    int checkedRow;
    int row;
    QString suffix;
};

struct Category {
    QString name;          // shown on its button picture ("Temperature")
    QString key;           // the text CurrentCategory holds ("Temp")
    QString button;        // category button ("TemperButt")
    QString frame;         // group box ("TempFrame")
    QString frameCaption;  // "Tempreture"
    QString edit;          // initial-value edit ("TempText")
    int frameTop;
    int frameHeight;
    FactorRule rule;
    QList<UnitRow> rows;
    QList<SuffixException> exceptions;
};

// The thirteen categories in the order of their buttons (left column top-down, then right).
const QList<Category>& categories();
// Index of the category with this key, -1 for none.
int categoryIndex(const QString& key);

// The factor that turns a value in row `from` into row `to` (factor categories only).
long double factor(const Category& c, int from, int to);
// The suffix of `row` while `checked` is the checked unit.
QString suffixFor(const Category& c, int checked, int row);

// The initial value read from an edit: the value, or the message of the error it raises.
struct Reading {
    std::optional<double> value;
    QString error;  // "'x' is not a valid floating point value" or "Floating point overflow"
};
Reading readInitialValue(const QString& text);

// The texts of every result box of the category for the edit's text in the checked unit.
// A text that does not read: its error and no texts (the boxes stay as they are). A result
// beyond the float range: an empty text for that box, the others as usual, and the overflow
// error to report after they show.
struct Results {
    QStringList texts;
    QString error;
    bool ok() const { return error.isEmpty(); }
    bool read() const { return !texts.isEmpty(); }  // the value read; the texts are to show
};
Results convert(const Category& c, int checked, const QString& editText);

// A recompute stops without a word on these texts (a number still being typed).
bool isIncompleteEntry(const QString& text);

// The number picked from a result box text: the unit suffix and stray characters dropped.
QString extractNumber(const QString& text);

}  // namespace conv
