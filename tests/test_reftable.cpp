/*
 * Checks the reference table against fixed expectations using Qt's data-driven tests. It covers
 * which tags each panel lists and in what order, that tags and component names are unique, chosen
 * component names, value readouts through floatToText, descriptions, pictures and cell rectangles.
 * Each _data slot fills rows that Qt feeds to the matching test slot by column name.
 */
#include <QtTest>

#include "app/core/numtext.h"
#include "app/core/reftable.h"

namespace {
// Speed of light in metres per second, passed to refValue for every value row.
constexpr double kLight = 299792458.0;
}

class TestRefTable : public QObject {
    Q_OBJECT
private slots:
    // Every panel holds the tags it should, each tag and component name once.
    void tagsByPanel_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QList<int>>("tags");
        // Inclusive on both ends: range(0, 17) yields 18 tags, 0 through 17.
        auto range = [](int a, int b) { QList<int> t; for (int i = a; i <= b; ++i) t << i; return t; };
        QTest::newRow("Solar System") << int(RefPanel::SolarSys) << range(0, 17);
        QTest::newRow("Solar Masses") << int(RefPanel::SolarM) << range(18, 35);
        QTest::newRow("Atomic Values1") << int(RefPanel::Atomic1) << range(36, 53);
        QTest::newRow("Atomic Values2") << int(RefPanel::Atomic2) << range(54, 71);
        QTest::newRow("General Data") << int(RefPanel::General) << range(72, 89);
        QTest::newRow("General Data1") << int(RefPanel::General2) << range(90, 107);
        // range(201, 213) gives 13 tags and appending 215 makes 14, leaving 214 out.
        QTest::newRow("astronomy, no 214") << int(RefPanel::Astronomy) << (range(201, 213) << 215);
        QTest::newRow("physics") << int(RefPanel::Physics) << range(301, 314);
        QTest::newRow("formula sheets") << int(RefPanel::Formula) << range(401, 414);
        QTest::newRow("personal slots") << int(RefPanel::Personal) << range(601, 614);
    }
    void tagsByPanel()
    {
        QFETCH(int, panel);
        QFETCH(QList<int>, tags);
        QList<int> got;
        // QCOMPARE on lists checks order too, so refEntriesOf must return each panel's entries in
        // ascending tag order.
        for (const RefEntry* e : refEntriesOf(RefPanel(panel))) got << e->tag;
        QCOMPARE(got, tags);
    }

    void namesAndTagsAreUnique()
    {
        QSet<int> tags;
        QSet<QString> names;
        for (const RefEntry& e : refTable()) {
            tags.insert(e.tag);
            names.insert(e.cell);
        }
        // 164 is the sum of the panel rows: six panels of 18 make 108, plus four panels of 14 make
        // 56. Sets of the same size as the table prove no tag or name repeats.
        QCOMPARE(refTable().size(), 164);
        QCOMPARE(tags.size(), 164);
        QCOMPARE(names.size(), 164);
        // 214 is the gap in the astronomy tags, and 108 is the first tag after General Data1's
        // last tag, 107.
        QVERIFY(!findRef(214));
        QVERIFY(!findRef(108));
    }

    // Components that other parts of the program address by name.
    void componentNames_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("name");
        QTest::newRow("start of the hover") << 95 << "StaticText96";
        QTest::newRow("first astronomy") << 201 << "StaticText109";
        QTest::newRow("last astronomy") << 215 << "StaticText123";
        QTest::newRow("first physics") << 301 << "StaticText133";
        QTest::newRow("last physics") << 314 << "StaticText146";
        // Slots 601 to 609 take names 124 to 132, between astronomy and physics; 610 onward
        // continue after physics at 147.
        QTest::newRow("slot 601") << 601 << "StaticText124";
        QTest::newRow("slot 609") << 609 << "StaticText132";
        QTest::newRow("slot 610") << 610 << "StaticText147";
        QTest::newRow("slot 614") << 614 << "StaticText151";
    }
    void componentNames()
    {
        QFETCH(int, tag);
        QFETCH(QString, name);
        QCOMPARE(QString(findRef(tag)->cell), name);
    }

    // The readout text of each value: the 15-digit rule over the stored or derived figure.
    void valueTexts_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("text");
        QTest::newRow("Earth polar radius") << 0 << "6356800";
        QTest::newRow("astronomical distance") << 8 << "149597870691";
        // At most 15 significant digits are kept: 462996808575259 is fifteen digits.
        QTest::newRow("spin rate cut to 15 digits") << 16 << "462.996808575259";
        QTest::newRow("big mass") << 18 << "1.98982E30";
        // 1/240 is 0.0041666…; cut to 15 significant digits, the last 6 rounds up to 7.
        QTest::newRow("1/240") << 31 << "0.00416666666666667";
        QTest::newRow("tiny mass") << 38 << "9.109534E-31";
        QTest::newRow("inductance 1/c^2") << 51 << "1.11265005605362E-17";
        QTest::newRow("capacitance c^2") << 52 << "8.98755178736818E16";
        // Just above 1E-4 the readout stays in fixed notation, while 9.109534E-31 and 1.98982E30
        // switch to exponent form.
        QTest::newRow("just above 1E-4") << 71 << "0.000137093355575";
        QTest::newRow("blank cell 90") << 90 << "9000";
        QTest::newRow("blank cell 91") << 91 << "12000";
        QTest::newRow("blank cell 92") << 92 << "7000";
        QTest::newRow("h-bar") << 94 << "1.05458866419688E-34";
        QTest::newRow("astronomy small") << 203 << "2.66186135309042E-6";
        QTest::newRow("astronomy 211") << 211 << "600780.729421762";
        QTest::newRow("Sun luminosity") << 307 << "3.846E26";
        QTest::newRow("gyromagnetic") << 314 << "176085920000";
    }
    void valueTexts()
    {
        QFETCH(int, tag);
        QFETCH(QString, text);
        const auto v = refValue(tag, kLight);
        QVERIFY(v.has_value());
        QCOMPARE(floatToText(*v), text);
    }

    void entriesWithoutValue()
    {
        // 214 and -1 have no entry at all; the other tags are entries that carry no value.
        for (int tag : {401, 407, 414, 601, 614, 214, -1})
            QVERIFY2(!refValue(tag, kLight), qPrintable(QString::number(tag)));
    }

    void descriptions_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("text");
        QTest::newRow("double blank kept") << 0 << "Earths radius at the poles  = 6,356,800 meters";
        QTest::newRow("hydrogen built from its value") << 44 << "Mass hydrogen atom = 1.68620599838791E-27 kg";
        QTest::newRow("degree signs") << 207 << QString::fromUtf8("Velocity solar system(19.4 km sin the direction lII = 51°, bII = 23°)");
        QTest::newRow("squared sign") << 301 << QString::fromUtf8("Atomic mass unit, unified 931.494(28) MeV/c ² =");
        QTest::newRow("trailing blank kept") << 201 << "Distance centre of the earth to centre of the moon = 384,400,000 meters ";
    }
    void descriptions()
    {
        QFETCH(int, tag);
        QFETCH(QString, text);
        QCOMPARE(refDescription(tag).value_or("<none>"), text);
    }

    void entriesWithoutDescription()
    {
        // Tags 90 to 92 do have values (9000, 12000, 7000 above) but no description.
        for (int tag : {90, 91, 92, 401, 414, 601, 614})
            QVERIFY2(!refDescription(tag), qPrintable(QString::number(tag)));
    }

    // Exactly 21 entries have a picture.
    void pictures()
    {
        const QMap<int, QString> expected = {
            {0, "EarthP.jpg"}, {1, "EarthE.jpg"}, {2, "EarthA.jpg"}, {3, "PLSun.jpg"}, {4, "PL0.jpg"},
            {5, "PL10.jpg"},   {6, "PL1.jpg"},    {7, "PL2.jpg"},    {8, "PL3.jpg"},   {9, "PL4.jpg"},
            {10, "PL5.jpg"},   {11, "PL6.jpg"},   {12, "PL7.jpg"},   {13, "PL8.jpg"},  {14, "PL9.jpg"},
            {15, "EarthO.jpg"}, {16, "EarthR.jpg"}, {17, "EarthC.jpg"}, {20, "PLSun1.jpg"},
            {211, "PLGVel.jpg"}, {212, "PLGSpin.jpg"}};
        QMap<int, QString> got;
        for (const RefEntry& e : refTable())
            if (!refPicture(e.tag).isEmpty()) got.insert(e.tag, refPicture(e.tag));
        QCOMPARE(got, expected);
        // Every named picture is painted into the data folder.
        for (const QString& f : expected)
            QVERIFY2(QFileInfo::exists(QStringLiteral(OSTREL_BIN_DIR) + "/CalcLibrary/" + f), qPrintable(f));
    }

    void cellPlaces_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QRect>("rect");
        // Page cells are 95 by 17, laid out six to a row: tag 5 sits at 6 + 5 × 101 = 511 and rows
        // step 18. Tag 35, the 18th of its panel, lands in row 2, column 5, at (511, 42).
        QTest::newRow("first cell") << 0 << QRect(6, 6, 95, 17);
        QTest::newRow("end of first row") << 5 << QRect(511, 6, 95, 17);
        QTest::newRow("second row") << 6 << QRect(6, 24, 95, 17);
        QTest::newRow("last cell of a page") << 35 << QRect(511, 42, 95, 17);
        QTest::newRow("first side entry") << 201 << QRect(4, 23, 137, 20);
        QTest::newRow("ninth side entry") << 209 << QRect(4, 192, 137, 20);
        // Tag 215 and tag 614 are each the 14th entry of their panel and share the same rectangle.
        QTest::newRow("entry after the gap") << 215 << QRect(4, 297, 137, 20);
        QTest::newRow("last personal slot") << 614 << QRect(4, 297, 137, 20);
    }
    void cellPlaces()
    {
        QFETCH(int, tag);
        QFETCH(QRect, rect);
        QCOMPARE(refCellRect(*findRef(tag)), rect);
    }
};

// QTEST_MAIN runs every private slot. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TestRefTable)
#include "test_reftable.moc"
