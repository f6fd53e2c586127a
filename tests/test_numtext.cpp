/*
 * Checks the number and text helpers: floatToText for output, textToFloat for input, and the
 * truncation helpers. All are plain functions, so the suite runs without an application object.
 */
#include <QtTest>
#include <cmath>
#include <limits>
#include <numbers>

#include "app/core/numtext.h"

class TestNumText : public QObject {
    Q_OBJECT
private slots:
    void toText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Output keeps 15 significant digits, rounded half to even: 100000000000000.5 is an exact
        // tie and goes down, while 100000000000001.5 goes up. It switches to E notation from 1E15
        // upward and below 1E-4, writes the exponent with no plus sign or leading zeros, and drops
        // the sign of −0. Rounding comes before the switch, so 999999999999999.9 becomes 1E15, and
        // 0.1 + 0.2 shows as 0.3.
        QTest::newRow("integer") << 8.0 << "8";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("third") << 1.0 / 3 << "0.333333333333333";
        QTest::newRow("two thirds rounds") << 2.0 / 3 << "0.666666666666667";
        QTest::newRow("e15 switches") << 1e15 << "1E15";
        QTest::newRow("just below e15") << 999999999999999.0 << "999999999999999";
        QTest::newRow("rounds up to e15") << 999999999999999.9 << "1E15";
        QTest::newRow("1e-4 stays plain") << 0.0001 << "0.0001";
        QTest::newRow("1e-5") << 1e-5 << "1E-5";
        QTest::newRow("1.5e-7") << 1.5e-7 << "1.5E-7";
        QTest::newRow("negative sci") << -2.5e20 << "-2.5E20";
        QTest::newRow("ln 10") << std::log(10.0) << "2.30258509299405";
        QTest::newRow("pi") << std::numbers::pi << "3.14159265358979";
        QTest::newRow("light") << 299792458.0 << "299792458";
        QTest::newRow("inf") << std::numeric_limits<double>::infinity() << "INF";
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << "-INF";
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "NAN";
        QTest::newRow("0.1+0.2") << 0.1 + 0.2 << "0.3";
        QTest::newRow("negative fraction") << -0.5 << "-0.5";
        QTest::newRow("largest") << std::numeric_limits<double>::max() << "1.79769313486232E308";
        QTest::newRow("smallest") << std::numeric_limits<double>::denorm_min() << "4.94065645841247E-324";
        QTest::newRow("tie to even, down") << 100000000000000.5 << "100000000000000";
        QTest::newRow("tie to even, up") << 100000000000001.5 << "100000000000002";
        QTest::newRow("negative, all digits") << -1.2345678901234567e-100 << "-1.23456789012346E-100";
        QTest::newRow("negative, small plain") << -0.00012345678901234567 << "-0.000123456789012346";
    }
    void toText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(floatToText(value), text);
    }

    void reader_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        // Input accepts a missing digit on either side of the point, blanks around the number, and
        // E in either case. It refuses an exponent without digits, a comma, words, hex and a
        // second point. An exponent past the double range fails, while one below it reads as 0.
        QTest::newRow("int") << "5" << true << 5.0;
        QTest::newRow("point") << "2.5" << true << 2.5;
        QTest::newRow("lead point") << ".5" << true << 0.5;
        QTest::newRow("trail point") << "5." << true << 5.0;
        QTest::newRow("sign") << "-3E2" << true << -300.0;
        QTest::newRow("plus exp") << "1E+3" << true << 1000.0;
        QTest::newRow("blanks") << " 7 " << true << 7.0;
        QTest::newRow("round trip sci") << "1.5E-7" << true << 1.5e-7;
        QTest::newRow("underflow reads zero") << "1E-400" << true << 0.0;
        QTest::newRow("lower e") << "1e3" << true << 1000.0;
        QTest::newRow("lower e signed") << "-2.5e-3" << true << -0.0025;
        QTest::newRow("open exponent") << "5E-" << false << 0.0;
        QTest::newRow("open lower exponent") << "1e" << false << 0.0;
        QTest::newRow("comma") << "2,5" << false << 0.0;
        QTest::newRow("inf word") << "inf" << false << 0.0;
        QTest::newRow("nan word") << "nan" << false << 0.0;
        QTest::newRow("hex") << "0x10" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("lone point") << "." << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("overflow") << "1E400" << false << 0.0;
        QTest::newRow("letters") << "12a" << false << 0.0;
    }
    void reader()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const auto r = textToFloat(text);
        QCOMPARE(r.has_value(), ok);
        // The value is checked only where ok is set; refused rows carry 0 just to fill the column.
        if (ok) QCOMPARE(*r, value);
    }


    void truncation()
    {
        // truncToInt cuts toward zero and gives nothing for NaN, infinity or a value outside int.
        // truncClamped clamps instead, and takes the low bound for NaN.
        QCOMPARE(*truncToInt(-2.7), -2);
        QCOMPARE(*truncToInt(2.7), 2);
        QVERIFY(!truncToInt(std::nan("")));
        QVERIFY(!truncToInt(1e300));
        QVERIFY(!truncToInt(std::numeric_limits<double>::infinity()));
        QCOMPARE(truncClamped(1e300, 0, 319), 319);
        QCOMPARE(truncClamped(std::nan(""), 0, 319), 0);
    }
};

QTEST_APPLESS_MAIN(TestNumText)
#include "test_numtext.moc"
