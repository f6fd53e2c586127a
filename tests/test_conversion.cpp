/*
 * Checks conv's unit table and conversion functions with no window involved. It covers the table's
 * shape, that factor pairs invert, the texts convert gives for a checked row and some input, the
 * messages for refused and overflowing input, the reading of an initial value, the check for a
 * half-typed entry, and pulling the number out of a result text. The helpers cat and row find a
 * category by key and a row by its caption, so the data rows name units as a user sees them. Each
 * data-driven test has a _data slot that declares QTest columns and a slot that QFETCHes them by
 * the same names.
 */
#include <QtTest>
#include <cmath>

#include "converter/core/units.h"

using namespace conv;

namespace {
// Indexes categories() with whatever categoryIndex returns; an unknown key is not handled here, so
// every key used by the data rows must exist in the table.
const Category& cat(const QString& key) { return categories()[categoryIndex(key)]; }
// Linear search by caption that returns the first match, or -1 when no row has that caption;
// callers must check for -1 before indexing rows.
int row(const Category& c, const QString& caption)
{
    for (int i = 0; i < c.rows.size(); ++i)
        if (c.rows[i].caption == caption) return i;
    return -1;
}
}  // namespace

class TestConversion : public QObject {
    Q_OBJECT
private slots:
    // Pins the table's layout: 13 categories, each with the row count listed in table order, and
    // 3+11+8+11+11+4+6+10+6+5+11+7+8 = 101 rows in all.
    void tableShape()
    {
        const QList<Category>& t = categories();
        QCOMPARE(t.size(), 13);
        const QList<int> rows = {3, 11, 8, 11, 11, 4, 6, 10, 6, 5, 11, 7, 8};
        int total = 0;
        QSet<QString> names;
        for (int i = 0; i < t.size(); ++i) {
            QCOMPARE(t[i].rows.size(), rows[i]);
            total += t[i].rows.size();
            for (const UnitRow& u : t[i].rows) {
                // One set holds both radio and box names, so no name may repeat across the whole
                // table, not even a radio against a box; a failure message names the radio of the
                // row that clashed.
                QVERIFY2(!names.contains(u.radio) && !names.contains(u.box), qPrintable(u.radio));
                names << u.radio << u.box;
                // Rows of the formula category carry no factor and are skipped; in every other
                // category each row's value must be above zero.
                if (t[i].rule != FactorRule::Formulas) QVERIFY(u.value > 0);
            }
        }
        QCOMPARE(total, 101);
    }

    // Every ordered pair of a factor category converts back: the two factors are reciprocal.
    void factorsAreReciprocal()
    {
        // For every ordered pair, including a row with itself, factor(c,a,b) times factor(c,b,a)
        // must come within 2e-9 of 1. The long double product is narrowed to double only for fabs.
        for (const Category& c : categories()) {
            if (c.rule == FactorRule::Formulas) continue;
            for (int a = 0; a < c.rows.size(); ++a)
                for (int b = 0; b < c.rows.size(); ++b) {
                    const long double there = factor(c, a, b), back = factor(c, b, a);
                    QVERIFY2(std::fabs(double(there * back - 1)) < 2e-9,
                             qPrintable(c.key + ": " + c.rows[a].caption + " / " + c.rows[b].caption));
                }
        }
    }

    void convertsRow_data()
    {
        // Columns: category key, caption of the checked unit, the typed text, caption of the unit
        // read, and that unit's expected box text. Each expected text ends in the unit's own
        // suffix with its own spacing, e.g. "C " with a trailing blank, but "fl.oz" and "lb" with
        // none.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        // Temperature both ways.
        QTest::newRow("F->C") << "Temp" << "Fahrenheit" << "100" << "Celcius" << "37.7777777777778 C ";
        // The checked row echoes the input, so 100 F shows "100 F ".
        QTest::newRow("F own") << "Temp" << "Fahrenheit" << "100" << "Fahrenheit" << "100 F ";
        QTest::newRow("F->K") << "Temp" << "Fahrenheit" << "100" << "Kelvin" << "310.927777777778 K ";
        // -40 is the value that reads the same in Celcius and Fahrenheit.
        QTest::newRow("C->F") << "Temp" << "Celcius" << "-40" << "Fahrenheit" << "-40 F ";
        QTest::newRow("C->K") << "Temp" << "Celcius" << "-40" << "Kelvin" << "233.15 K ";
        QTest::newRow("K->C") << "Temp" << "Kelvin" << "0" << "Celcius" << "-273.15 C ";
        QTest::newRow("K->F") << "Temp" << "Kelvin" << "0" << "Fahrenheit" << "-459.67 F ";
        // Factor categories: ten significant digits, exact ratios stay exact.
        QTest::newRow("m2 own") << "Area" << "Metres" << "1" << "Metres" << "1 m ²";
        QTest::newRow("m2->ft2") << "Area" << "Metres" << "1" << "Feet" << "10.76391042 ft ²";
        QTest::newRow("m2->yd2") << "Area" << "Metres" << "1" << "Yards" << "1.195990046 ya ²";
        QTest::newRow("m2->mm2") << "Area" << "Metres" << "1" << "Millimetres" << "1000000 mm ²";
        QTest::newRow("yd2->ft2") << "Area" << "Yards" << "1" << "Feet" << "9 ft ²";
        // The checked row keeps the typed spelling "1e3", while the other rows get computed
        // values: 1e3 m² times 1e6 is 1e9 mm², written out in full.
        QTest::newRow("own as typed") << "Area" << "Metres" << "1e3" << "Metres" << "1e3 m ²";
        QTest::newRow("1e3 m2->mm2") << "Area" << "Metres" << "1e3" << "Millimetres" << "1000000000 mm ²";
        // The blanks around the typed text stay: " 2.5 " followed by " m ²" gives " 2.5  m ²".
        QTest::newRow("own blanks") << "Area" << "Metres" << " 2.5 " << "Metres" << " 2.5  m ²";
        // An exact ratio keeps more than ten digits: 1/25.4 shows as 0.0393700787401575.
        QTest::newRow("mm->in exact") << "Distance" << "Millimetres" << "1" << "Inches" << "0.0393700787401575 in ";
        // A small result is written with a capital E: 1 mm is 1E-6 km.
        QTest::newRow("mm->km") << "Distance" << "Millimetres" << "1" << "Kilometres" << "1E-6 Km ";
        QTest::newRow("in->mi") << "Distance" << "Inches" << "63360" << "Miles" << "1 mi ";
        QTest::newRow("yd->decam") << "Distance" << "Yards" << "10" << "Decametres" << "0.9144 decam ";
        QTest::newRow("l->fl.oz") << "Volume" << "Litres" << "1" << "ounces" << "33.8140227 fl.oz";
        QTest::newRow("l->cu.m") << "Volume" << "Litres" << "1" << "Cubic-Metres" << "0.001 cu.m ";
        QTest::newRow("g->oz") << "Mass" << "Grams" << "1" << "Ounces" << "0.03527396195 oz ";
        QTest::newRow("mg->lb") << "Mass" << "Milligrams" << "1" << "Pound" << "2.204622622E-6 lb";
        QTest::newRow("g->lb") << "Mass" << "Grams" << "1" << "Pound" << "0.002204622622 lb ";
        QTest::newRow("0.5 kg->g") << "Mass" << "Kilogram" << "0.5" << "Grams" << "500 gr ";
        QTest::newRow("yr->mth") << "Time" << "Years" << "1" << "Months" << "12 mth";
        // A year of 365.25 days divided by 7 is 52.17857143 weeks, cut to ten significant digits.
        QTest::newRow("yr->wks") << "Time" << "Years" << "1" << "Weeks" << "52.17857143 wks";
        // 365.25 days times 86400 s is 31557600 s, so one year is 3.15576E16 ns.
        QTest::newRow("yr->ns") << "Time" << "Years" << "1" << "Nanaseconds" << "3.15576E16 ns";
        QTest::newRow("sec->ms") << "Time" << "Seconds" << "1" << "Milliseconds" << "1000 ms ";
        QTest::newRow("sec own") << "Time" << "Seconds" << "1" << "Seconds" << "1 sec ";
        QTest::newRow("min own") << "Time" << "Minutes" << "1" << "Minutes" << "1 min ";
        QTest::newRow("ns->cent") << "Time" << "Nanaseconds" << "1" << "Centuries" << "3.168808781E-19 cent";
        // 100 years times 365.25 days times 24 hours gives 876600 hours.
        QTest::newRow("cen->hrs") << "Time" << "Centuries" << "1" << "Hours" << "876600 hrs";
        QTest::newRow("atm->mmHg") << "Pressure" << "Atmospheres" << "1" << "Millim-mercury" << "760 mmHg ";
        QTest::newRow("inH2O->Pa") << "Pressure" << "Inch-water" << "1" << "Pascal" << "249.08891 Pa ";
        QTest::newRow("W->cal/h") << "Power" << "Watts" << "1" << "Calories/hour" << "859.8452279 cal/h ";
        QTest::newRow("m/s->km/h") << "Velocity" << "Metres/sec" << "1" << "Kilometres/hr" << "3.6 Km/h ";
        QTest::newRow("kWh->J") << "Energy" << "Kilowatt-hour" << "1" << "Joules" << "3600000 J ";
        QTest::newRow("N->lbf") << "Force" << "Pound-force" << "1" << "Newtons" << "4.448221615 N ";
        // Angles follow pi in every pair.
        QTest::newRow("rad->deg") << "Angles" << "Radians" << "1" << "Degrees" << "57.29577951 deg ";
        QTest::newRow("deg->rad") << "Angles" << "Degrees" << "1" << "Radians" << "0.01745329252 rad ";
        // One radian is 180/pi degrees times 60, which is 3437.746771 minutes.
        QTest::newRow("rad->min") << "Angles" << "Radians" << "1" << "Minutes" << "3437.746771 min ";
        QTest::newRow("deg->min") << "Angles" << "Degrees" << "1" << "Minutes" << "60 min ";
        QTest::newRow("quadr->deg") << "Angles" << "Quadrant" << "1" << "Degrees" << "90 deg ";
        // The gram per cubic metre, both ways.
        QTest::newRow("kg/m3->g/m3") << "Density" << "Kg/cu-metre" << "1" << "Gram/cu-metre" << "1000 gr/m ³";
        QTest::newRow("g/m3->kg/m3") << "Density" << "Gram/cu-metre" << "1000" << "Kg/cu-metre" << "1 Kg/m ³";
        QTest::newRow("lb/ft3->kg/m3") << "Density" << "Pound/cu-foot" << "1" << "Kg/cu-metre" << "16.01846337 Kg/m ³";
        QTest::newRow("lb/ft3->oz/ft3") << "Density" << "Pound/cu-foot" << "1" << "Ounce/cu-foot" << "16 oz/ft ³";
        // A cubic foot holds 12³ = 1728 cubic inches.
        QTest::newRow("lb/in3->lb/ft3") << "Density" << "Pound/cu-inch" << "1" << "Pound/cu-foot" << "1728 lb/ft ³";
    }
    void convertsRow()
    {
        // Converts from row a but compares only the box of row b. It first checks that convert
        // succeeded, reporting its error otherwise, and that it returned one text per row.
        QFETCH(QString, key);
        QFETCH(QString, checked);
        QFETCH(QString, input);
        QFETCH(QString, target);
        QFETCH(QString, expected);
        const Category& c = cat(key);
        const int a = row(c, checked), b = row(c, target);
        QVERIFY(a >= 0 && b >= 0);
        const Results r = convert(c, a, input);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.texts.size(), c.rows.size());
        QCOMPARE(r.texts[b], expected);
    }

    void refusesInput_data()
    {
        // For unreadable input the message quotes the text between single quotes, even when the
        // text is empty (''); an overflowing value gets a fixed message without the text.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters") << "Area" << "abc" << "'abc' is not a valid floating point value";
        QTest::newRow("empty") << "Mass" << "" << "'' is not a valid floating point value";
        QTest::newRow("minus point") << "Temp" << "-." << "'-.' is not a valid floating point value";
        QTest::newRow("trailing sign") << "Temp" << "5-" << "'5-' is not a valid floating point value";
        QTest::newRow("hex") << "Time" << "1F" << "'1F' is not a valid floating point value";
        QTest::newRow("comma") << "Force" << "1,5" << "'1,5' is not a valid floating point value";
        // 1e400 lies beyond the range of a double, so reading it overflows instead of being
        // refused as text.
        QTest::newRow("too big") << "Angles" << "1e400" << "Floating point overflow";
        QTest::newRow("too big temp") << "Temp" << "-1E400" << "Floating point overflow";
    }
    void refusesInput()
    {
        // Always converts from row 0. On a refusal the list of texts must be empty, unlike the
        // partial result in resultBeyondTheFloatRange.
        QFETCH(QString, key);
        QFETCH(QString, input);
        QFETCH(QString, message);
        const Results r = convert(cat(key), 0, input);
        QCOMPARE(r.error, message);
        QVERIFY(r.texts.isEmpty());
    }

    // Each result stands on its own: one unit beyond the float range empties only its box.
    void resultBeyondTheFloatRange()
    {
        // From 1e305 N, the mN row gets 1e308, which still fits. The third row's factor is 1e5 (1
        // N = 100000 dyn in halfTypedNumberShowsNoResult), and 1e310 exceeds the double range, so
        // that box alone is empty while the error is still set.
        const Results r = convert(cat("Force"), 0, "1e305");
        QCOMPARE(r.error, QString("Floating point overflow"));
        // The own row keeps "1e305" as typed, while computed rows use a capital E.
        QCOMPARE(r.texts, (QStringList{"1e305 N ", "1E308 mN ", "", "1E302 KN ", "1.019716213E307 gf ",
                                       "7.233013871E305 pdf ", "3.596943089E305 ozf ", "2.248089431E304 lbf "}));
    }

    void readsInitialValue_data()
    {
        // Accepted: blanks around the text, a leading sign, a point first or last, and an exponent
        // written e or E with its own sign. Refused: a lone sign or point, an exponent with no
        // digits, a second point, a blank inside, and INF.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "12.5" << true << 12.5;
        QTest::newRow("blanks") << "  -3 " << true << -3.0;
        QTest::newRow("plus") << "+7" << true << 7.0;
        QTest::newRow("point first") << ".5" << true << 0.5;
        QTest::newRow("point last") << "5." << true << 5.0;
        QTest::newRow("upper E") << "1.5E-7" << true << 1.5e-7;
        QTest::newRow("lower e") << "1e3" << true << 1000.0;
        QTest::newRow("exp sign") << "2e+2" << true << 200.0;
        // An underflowing value reads as 0 rather than being refused.
        QTest::newRow("tiny") << "1e-400" << true << 0.0;
        QTest::newRow("only sign") << "-" << false << 0.0;
        QTest::newRow("only point") << "." << false << 0.0;
        QTest::newRow("no exp digits") << "1e" << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("inner blank") << "1 2" << false << 0.0;
        QTest::newRow("inf") << "INF" << false << 0.0;
    }
    void readsInitialValue()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        // r.value tests true only when the text was read; only then is the number compared
        // exactly, otherwise the error text must quote the input.
        const Reading r = readInitialValue(text);
        QCOMPARE(bool(r.value), ok);
        if (ok) QCOMPARE(*r.value, value);
        else QCOMPARE(r.error, "'" + text + "' is not a valid floating point value");
    }

    void incompleteEntries()
    {
        // Only these prefixes of a number count as incomplete; "-." and "5-" do not, nor does a
        // single blank.
        for (const char* t : {"", "-", "."}) QVERIFY(isIncompleteEntry(t));
        for (const char* t : {"-.", "5-", "0", " "}) QVERIFY(!isIncompleteEntry(t));
    }

    void extractsNumber_data()
    {
        // Each case gives a result box's text and the number it yields once the unit suffix is
        // dropped.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("number");
        QTest::newRow("celcius") << "37.7777777777778 C " << "37.7777777777778";
        QTest::newRow("exponent") << "1.5E-7 Km " << "1.5E-7";
        QTest::newRow("negative") << "-40 F " << "-40";
        QTest::newRow("cu.m") << "0.001 cu.m " << "0.001";
        QTest::newRow("inH2O") << "12.5 inH2O " << "12.5";
        QTest::newRow("own row blanks") << " 2.5  m ²" << "2.5";
        QTest::newRow("no trailing blank") << "52.17857143 wks" << "52.17857143";
        // A lower-case exponent comes back as a capital: "1e3" gives "1E3".
        QTest::newRow("lower e own row") << "1e3 m ²" << "1E3";
        // Letters and commas are dropped, so "1a2,5" keeps the digits "125".
        QTest::newRow("letters dropped") << "1a2,5 x" << "125";
        // A second point starts the number over: "1.2.3" keeps "2.3".
        QTest::newRow("second point") << "1.2.3 x" << "2.3";
        // Text with no digits at all gives "0".
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("blank only") << "   " << "0";
        QTest::newRow("point only") << ". x" << "0";
        QTest::newRow("no number") << "abc" << "0";
    }
    void extractsNumber()
    {
        QFETCH(QString, text);
        QFETCH(QString, number);
        QCOMPARE(extractNumber(text), number);
    }
};

// The tests need only conv's functions, so no GUI application is created.
QTEST_GUILESS_MAIN(TestConversion)
#include "test_conversion.moc"
