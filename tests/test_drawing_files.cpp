#include <QtTest>

#include "drawing/core/drawing_file.h"

namespace {
const QByteArray kEnd("[\xFF]", 3);
const QByteArray kEmpty(1, char(0xFF));
QByteArray rec(int n, const QByteArray& kind = "LINE")
{
    return ":(" + QByteArray::number(n) + ")[" + kind + "][10][20][30][40][0][0][0][0][0][0][0][0][16777215][0][W]\r\n";
}
}  // namespace

class TestDrawingFiles : public QObject {
    Q_OBJECT
private slots:
    void encodeLayout()
    {
        const QByteArray list = rec(1) + kEnd;
        QCOMPARE(drawingfile::encode(list, 1), list + "\r\nIMAGES{1}\r\n");
        QCOMPARE(drawingfile::encode(kEmpty, 0), QByteArray("\xFF\r\nIMAGES{0}\r\n", 14));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<int>("count");
        QTest::newRow("empty byte") << kEmpty << 0;
        QTest::newRow("end marker alone") << kEnd << 0;
        QTest::newRow("one record") << rec(1) + kEnd << 1;
        QTest::newRow("three records") << rec(1) + rec(2, "SQUARE") + rec(3, "HEXAGON") + kEnd << 3;
        // Latin-1 text and the byte 0xFF's neighbours survive untouched.
        QTest::newRow("latin-1 text") << QByteArray(":(1)[TEXT][5][5][caf\xE9 \xFE\xFD][Arial][12][Bold][0][0][0][0][0][0][255][0][W]\r\n") + kEnd << 1;
        // A text shape may hold the tag of the count line.
        QTest::newRow("text holds the tag") << QByteArray(":(1)[TEXT][5][5][IMAGES{7}][Arial][12][Bold][0][0][0][0][0][0][255][0][W]\r\n") + kEnd << 1;
    }
    void roundTrip()
    {
        QFETCH(QByteArray, list);
        QFETCH(int, count);
        const QByteArray file = drawingfile::encode(list, count);
        const drawingfile::Decoded d = drawingfile::decode(file);
        QVERIFY2(d.ok, qPrintable(d.problem));
        QCOMPARE(d.list, list);
        QCOMPARE(d.shapeCount, count);
        QCOMPARE(drawingfile::encode(d.list, d.shapeCount), file);
    }

    void countFollowsRecords_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("count");
        QTest::newRow("count too high") << rec(1) + rec(2) + kEnd + "\r\nIMAGES{9}\r\n" << 2;
        QTest::newRow("count too low") << rec(1) + rec(2) + kEnd + "\r\nIMAGES{0}\r\n" << 2;
        QTest::newRow("empty file stating shapes") << QByteArray("\xFF\r\nIMAGES{4}\r\n") << 0;
        QTest::newRow("text after the marker ignored") << rec(1) + kEnd + "\r\nold junk\r\nIMAGES{1}\r\n" << 1;
    }
    void countFollowsRecords()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, count);
        const drawingfile::Decoded d = drawingfile::decode(file);
        QVERIFY2(d.ok, qPrintable(d.problem));
        QCOMPARE(d.shapeCount, count);
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("count missing") << rec(1) + kEnd + "\r\n";
        QTest::newRow("count not a number") << rec(1) + kEnd + "\r\nIMAGES{one}\r\n";
        QTest::newRow("count empty") << rec(1) + kEnd + "\r\nIMAGES{}\r\n";
        QTest::newRow("count negative") << rec(1) + kEnd + "\r\nIMAGES{-1}\r\n";
        QTest::newRow("count not closed") << rec(1) + kEnd + "\r\nIMAGES{1\r\n";
        QTest::newRow("count line unterminated") << rec(1) + kEnd + "\r\nIMAGES{1}";
        QTest::newRow("no end marker") << rec(1) + "\r\nIMAGES{1}\r\n";
        QTest::newRow("tag only inside a text") << QByteArray(":(1)[TEXT][5][5][IMAGES{1}\r\n");
        QByteArray lf = rec(1) + kEnd + "\r\nIMAGES{1}\r\n";
        lf.replace("\r\n", "\n");
        QTest::newRow("LF line ends") << lf;
        QTest::newRow("records out of order") << rec(2) + rec(1) + kEnd + "\r\nIMAGES{2}\r\n";
        QTest::newRow("gap in numbering") << rec(1) + rec(3) + kEnd + "\r\nIMAGES{2}\r\n";
        QTest::newRow("marker inside a record") << ":(1)[LINE]" + kEnd + "\r\nIMAGES{1}\r\n";
    }
    void malformed()
    {
        QFETCH(QByteArray, file);
        QVERIFY(!drawingfile::decode(file).ok);
    }
};

QTEST_GUILESS_MAIN(TestDrawingFiles)
#include "test_drawing_files.moc"
