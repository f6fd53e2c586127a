/*
 * Tests for the drawing list, the text that holds every drawn shape as one record per line, each
 * numbered and ended by a line break, with an end marker after the last. The records:: functions
 * append, cut, erase, rewrite and parse records, and the field readers split a record into
 * bracketed fields. The window tests drive the same path through TMainCalc1: AppendShapeRecord,
 * the CLS button, DeleteSelectedShape and Undo1Click, which share DrawingList, ShapeCount,
 * DrawingBackup and the Undo copy. Several tests pin exact bytes, so any change to field order or
 * number format shows up here first.
 */
#include <QtTest>
#include <QLineEdit>

#include "converter/Converter.h"
#include "drawing/core/measure.h"
#include "drawing/core/shape_records.h"
#include "tests/support/harness.h"
#include "tests/support/drawing_lists.h"

namespace {
// The single-byte empty list; with End and an empty QByteArray it is one of the three forms a
// drawing with no shapes can take.
const QByteArray& FF = testdraw::Empty;
using testdraw::End;

// A LINE from (x, 20) to (x + 10, 40) with pen 255, outline only.
QByteArray lineRecord(int n, int x)
{
    // Outline-only records put the third of Board's colours in the fill place.
    // filledShapeStoresFillColour shows that a solid fill puts the second there instead.
    return testdraw::record(n, "[LINE][" + QByteArray::number(x) + "][20][" + QByteArray::number(x + 10) +
                                   "][40][0][0][0][0][0][0][0][0][255][9153434][W]\r\n");
}

// A drawing list with its count, slots, measurements and colours, so the records:: calls can be
// tested without a window.
struct Board {
    QByteArray list = FF;
    int count = 0;
    ShapeSlots s;
    Measurements m;
    NewShapeColours colours{255, 65280, 9153434};
    records::AppendOutcome addLine(int x)
    {
        // The slots are reset on each call, so fields left by an earlier shape never reach the new
        // record.
        s = ShapeSlots();
        s.CurrentShapeKind = "LINE";
        s.ShapeX1 = x, s.ShapeY1 = 20, s.ShapeP1 = x + 10, s.ShapeP2 = 40;
        return records::appendShapeRecord(list, count, s, m, colours, CanvasOrigin());
    }
};

// Reads the kind of a cut record, as every caller of the parse does first.
QString readKind(RecordCut& cut)
{
    // The kind is the first field, so the reader is set to the start of the record before reading
    // it.
    cut.FieldPos = 1;
    records::nextRecordField(cut.RecordText, cut);
    return QString::fromLatin1(cut.RecordField);
}

// The window on its drawing screen with three lines drawn through the append.
TMainCalc1* drawingWithThreeLines(Harness& h)
{
    TMainCalc1* m = h.start();
    // Only Picture11 is shown, which puts the window on its drawing screen;
    // clsOnTheFigureScreenKeepsTheDrawing shows Picture1 instead to reach the other branch.
    m->Image1->hide();
    m->Picture1->hide();
    m->Picture11->show();
    for (int x : {10, 50, 90}) {
        // AppendShapeRecord takes its shape from the window's Shape slots, so they are set again
        // before each append.
        m->Shape.CurrentShapeKind = "LINE";
        m->Shape.ShapeX1 = x, m->Shape.ShapeY1 = 20, m->Shape.ShapeP1 = x + 10, m->Shape.ShapeP2 = 40;
        m->AppendShapeRecord();
    }
    return m;
}

void clickCls(TMainCalc1* m)
{
    // Exactly one button of that name must exist, so the click cannot land on a different CLS
    // button.
    QCOMPARE(m->CalcPanel->findChildren<VclButton*>("CLSButt").size(), 1);
    auto* cls = m->CalcPanel->findChild<VclButton*>("CLSButt");
    QTest::mouseClick(cls, Qt::LeftButton);
}
}  // namespace

class TestShapeRecords : public QObject {
    Q_OBJECT
private slots:
    void appendsToEveryEmptyForm_data()
    {
        QTest::addColumn<QByteArray>("empty");
        QTest::newRow("byte FF") << FF;
        QTest::newRow("end marker") << End;
        QTest::newRow("empty text") << QByteArray();
    }
    // Whichever empty form the list starts in, the first append gives one record numbered 1
    // followed by End, and the next is numbered 2.
    void appendsToEveryEmptyForm()
    {
        QFETCH(QByteArray, empty);
        Board b;
        b.list = empty;
        QVERIFY(b.addLine(10).appended);
        QCOMPARE(b.list, lineRecord(1, 10) + End);
        QCOMPARE(b.count, 1);
        b.addLine(50);
        QCOMPARE(b.list, lineRecord(1, 10) + lineRecord(2, 50) + End);
    }

    void filledShapeStoresFillColour()
    {
        Board b;
        b.s.CurrentShapeKind = "SQUARE";
        b.s.ShapeX1 = 10, b.s.ShapeY1 = 10, b.s.ShapeP1 = 50, b.s.ShapeP2 = 30;
        b.s.FillMode = "S";
        const auto out = records::appendShapeRecord(b.list, b.count, b.s, b.m, b.colours, CanvasOrigin());
        // The corners are 40 by 20 pixels apart, and with the default measurements and origin
        // these read as width 4.000 and height 2.000, so the area is 8.000.
        QCOMPARE(b.list, QByteArray(":(1)[SQUARE][10][10][50][30][0][0][0][0][0][0][0][0][255][65280][S]\r\n") + End);
        QCOMPARE(*out.infoCaption, QString(" Rectangular shape,  Area = 8.000, Height = 2.000, Width = 4.000"));
    }

    void ellipseStoresItsSemiAxes()
    {
        Board b;
        b.s.CurrentShapeKind = "ELLIPSE";
        b.s.ShapeX1 = 151, b.s.ShapeY1 = 80, b.s.ShapeP1 = 100, b.s.ShapeP2 = 100;
        records::appendShapeRecord(b.list, b.count, b.s, b.m, b.colours, CanvasOrigin());
        // The semi-axes are half the corner distances, truncated: |151 - 100| / 2 = 25.5 is stored
        // as 25, and |80 - 100| / 2 = 10.
        QCOMPARE(b.list, QByteArray(":(1)[ELLIPSE][151][80][100][100][25][10][0][0][0][0][0][0][255][9153434][W]\r\n") + End);
    }

    void shapeOfNoSizeIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("stored");
        for (const char* k : {"LINE", "SQUARE", "CIRCLE", "ELLIPSE"}) QTest::newRow(k) << QString(k) << false;
        QTest::newRow("TRIANGLE") << QString("TRIANGLE") << true;  // its p1, p2 are a radius, not a corner
        QTest::newRow("no kind") << QString() << false;
    }
    // Each row makes a shape with both corners at (70, 90). A refused shape leaves the list byte
    // for byte unchanged and the count at 1.
    void shapeOfNoSizeIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(bool, stored);
        Board b;
        b.addLine(10);
        const QByteArray before = b.list;
        b.s.CurrentShapeKind = kind;
        b.s.ShapeX1 = b.s.ShapeP1 = 70;
        b.s.ShapeY1 = b.s.ShapeP2 = 90;
        const auto out = records::appendShapeRecord(b.list, b.count, b.s, b.m, b.colours, CanvasOrigin());
        QCOMPARE(out.appended, stored);
        QCOMPARE(b.count, stored ? 2 : 1);
        if (!stored) QCOMPARE(b.list, before);
    }

    // Twelve records carry the numbers past nine, so erasing record 3 has to renumber 10, 11 and
    // 12 down to 9, 10 and 11, and the record text changes length.
    void eraseRenumbersTheRecordsAfter()
    {
        Board b;
        for (int i = 1; i <= 12; ++i) b.addLine(i);
        RecordCut cut;
        QVERIFY(records::eraseRecord(b.list, 3, cut));
        QByteArray expected;
        for (int n = 1, x = 1; x <= 12; ++x)
            if (x != 3) expected += lineRecord(n++, x);
        QCOMPARE(b.list, expected + End);
        for (int n = 1; n <= 11; ++n) {
            QVERIFY(records::cutRecord(b.list, n, cut));
            // Records before the erased one keep their x; from 3 on, record n holds the line drawn
            // at x = n + 1.
            QCOMPARE(cut.RecordText + "\r\n", lineRecord(n, n < 3 ? n : n + 1));
        }
        QVERIFY(!records::cutRecord(b.list, 12, cut));
    }

    void erasingTheOnlyShapeLeavesTheEndMarker()
    {
        Board b;
        b.addLine(10);
        RecordCut cut;
        QVERIFY(records::eraseRecord(b.list, 1, cut));
        // Erasing the last record leaves End rather than FF. Both count as an empty drawing, and
        // the next append starts cleanly at record 1 once the count is reset.
        QCOMPARE(b.list, End);
        QVERIFY(drawinglist::isEmptyDrawing(b.list));
        b.count = 0;
        b.addLine(70);
        QCOMPARE(b.list, lineRecord(1, 70) + End);
    }

    void eraseOfAMissingRecordChangesNothing()
    {
        Board b;
        b.addLine(10);
        const QByteArray before = b.list;
        RecordCut cut;
        // Asking for a record number that does not exist fails without touching the list.
        QVERIFY(!records::eraseRecord(b.list, 2, cut));
        QCOMPARE(b.list, before);
        QByteArray noLineEnd = ":(1)[LINE][1][2]" + End;
        // A record with no line break after it before End cannot be cut, so the erase fails.
        QVERIFY(!records::eraseRecord(noLineEnd, 1, cut));
    }

    // The position is carried between calls. Once no field is left it comes back as 0 with the
    // field set to FF, and a read from 0 begins again at the first field.
    void fieldReader()
    {
        const QByteArray text = ":(1)[A][][  7 ]";
        int pos = 1;
        QByteArray f;
        records::nextRecordField(text, pos, f);
        QCOMPARE(f, QByteArray("A"));
        QCOMPARE(pos, 5);
        records::nextRecordField(text, pos, f);
        QCOMPARE(f, QByteArray("0"));  // an empty field reads as 0
        records::nextRecordField(text, pos, f);
        QCOMPARE(*records::fieldToInt(f), 7);
        records::nextRecordField(text, pos, f);
        QCOMPARE(f, FF);  // none left
        QCOMPARE(pos, 0);
        records::nextRecordField(text, pos, f);
        QCOMPARE(f, QByteArray("A"));  // and the next read starts again at the first field
        pos = 3;
        // A field with no closing bracket reads as FF, the same as no field at all.
        records::nextRecordField(QByteArray("[x][unclosed"), pos, f);
        QCOMPARE(f, FF);
    }

    // Every kind written from the slots and parsed back gives the same slots.
    // The one-pass integer reader agrees with reading the field and then its number.
    void integerFieldsReadInOnePass_data()
    {
        QTest::addColumn<QByteArray>("text");
        for (const char* t : {"[12][3]", "[-5]", "[][4]", "[-]", "[ 7 ]", "[+3]", "[123456789]", "[1234567890]",
                              "[2147483647]", "[2147483648]", "[-2147483648]", "[-2147483649]", "[12a]", "[12", "none",
                              "[0000000012]", "x[5]", "[\xFF]", "[9]]", "[[8]"})
            QTest::newRow(t) << QByteArray(t);
    }
    void integerFieldsReadInOnePass()
    {
        QFETCH(QByteArray, text);
        // Starting at 0, 1 and 2 reads from the record start, inside a field and past its opening
        // bracket. The rows cover signs, spaces, leading zeros, the edges of int, trailing letters
        // and unbalanced brackets.
        for (int start : {0, 1, 2}) {
            int viewPos = start, onePassPos = start;
            const std::optional<int> expected = records::fieldToInt(records::nextRecordFieldView(text, viewPos));
            QByteArrayView field;
            QCOMPARE(records::nextIntField(text, onePassPos, field), expected);
            QCOMPARE(onePassPos, viewPos);
            // When the number is rejected, the one-pass reader must still return the same raw
            // field, because an error message quotes that text.
            if (!expected) QCOMPARE(field.toByteArray(), records::nextRecordFieldView(text, start).toByteArray());
        }
    }

    void rewriteThenParse_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* k : {"LINE", "SQUARE", "CIRCLE", "ELLIPSE", "TRIANGLE", "HEXAGON", "PARABOLA", "HYPER", "HYPER1", "TEXT"})
            QTest::newRow(k) << QString(k);
    }
    void rewriteThenParse()
    {
        QFETCH(QString, kind);
        Board b;
        // Record 2 is rewritten between two untouched records, and the checks on records 1 and 3
        // show the rewrite did not spill into its neighbours.
        for (int i = 1; i <= 3; ++i) b.addLine(10 * i);
        ShapeSlots w;
        w.SelectedShapeKind = kind;
        // A negative x, a y of 320 and negative p and q values check that signs and multi-digit
        // numbers survive a write and a parse.
        w.ShapeX1 = -5, w.ShapeY1 = 320;
        for (int i = 1; i <= 6; ++i) w.p(i) = i * 11 - 30;
        for (int i = 1; i <= 4; ++i) w.q(i) = -i * 7;
        w.ShapeText3 = "Hello world", w.ShapeText4 = "Arial", w.ShapeText5 = "12", w.ShapeText6 = "Bold";
        w.ShapeText7 = "0", w.ShapeText8 = "0";
        w.ShapePenColor = 16777215, w.ShapeFillColor = 1114366, w.FillMode = "S";
        RecordCut cut;
        QVERIFY(records::cutRecord(b.list, 2, cut));
        records::rewriteShapeRecord(b.list, cut, 2, w);
        QVERIFY(b.list.startsWith(lineRecord(1, 10)));
        QVERIFY(b.list.endsWith(lineRecord(3, 30) + End));

        RecordCut again;
        QVERIFY(records::cutRecord(b.list, 2, again));
        QCOMPARE(readKind(again), kind);
        ShapeSlots r;
        r.SelectedShapeKind = kind;
        QCOMPARE(records::parseShapeRecord(again, r), std::nullopt);
        QCOMPARE(r.ShapeX1, -5);
        QCOMPARE(r.ShapeY1, 320);
        if (kind == "TEXT") {
            // For TEXT the test compares text slots 3 to 8 instead of p1 to p6.
            for (int i = 3; i <= 8; ++i) QCOMPARE(r.text(i), w.text(i));
        } else {
            for (int i = 1; i <= 6; ++i) QCOMPARE(r.p(i), w.p(i));
        }
        for (int i = 1; i <= 4; ++i) QCOMPARE(r.q(i), w.q(i));
        QCOMPARE(r.ShapePenColor, 16777215);
        QCOMPARE(r.ShapeFillColor, 1114366);
        QCOMPARE(r.FillMode, QString("S"));
    }

    // Text that would break fields, records or the lookup is stored in a form that reads back as stored.
    void textFieldsCannotBreakTheList()
    {
        Board b;
        b.addLine(10);
        b.s = ShapeSlots();
        b.s.CurrentShapeKind = "TEXT";
        b.s.ShapeX1 = 30, b.s.ShapeY1 = 40;
        // The text holds brackets, a record number, a line break and characters beyond ASCII, any
        // of which could end a field or a record early if stored as typed.
        b.s.ShapeText3 = "see [1]:(1)\r\nand \u00ff \u00b2";
        b.s.ShapeText4 = "Arial", b.s.ShapeText5 = "10", b.s.ShapeText6 = "Normal";
        records::appendShapeRecord(b.list, b.count, b.s, b.m, b.colours, CanvasOrigin());
        const QString typed = b.s.ShapeText3;
        b.addLine(90);
        RecordCut cut;
        QVERIFY(records::cutRecord(b.list, 1, cut));
        // Records 1 and 3 still cut exactly as written, so the text did not split the list into
        // extra records.
        QCOMPARE(cut.RecordText + "\r\n", lineRecord(1, 10));
        QVERIFY(records::cutRecord(b.list, 2, cut));
        QCOMPARE(readKind(cut), QString("TEXT"));
        ShapeSlots r;
        r.SelectedShapeKind = "TEXT";
        QCOMPARE(records::parseShapeRecord(cut, r), std::nullopt);
        // The parse returns the cleaned form, not the typed one, and cleaning that form again
        // changes nothing.
        const QString stored = records::safeFieldText(typed);
        QCOMPARE(r.ShapeText3, stored);
        QCOMPARE(records::safeFieldText(stored), stored);
        QCOMPARE(r.ShapeText7, QString("0"));  // the measurement filled the two spare fields
        QVERIFY(records::cutRecord(b.list, 3, cut));
        QCOMPARE(cut.RecordText + "\r\n", lineRecord(3, 90));
    }

    // What single bytes hold is stored as it always was; anything more in the wide form, which
    // reads back as typed.
    void textFieldForms_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("plain") << "Hello" << QByteArray("Hello") << "Hello";
        QTest::newRow("single bytes") << QString::fromUtf8("caf\u00e9 \u00b1\u00fe") << QByteArray("caf\xE9 \xB1\xFE")
                                      << QString::fromUtf8("caf\u00e9 \u00b1\u00fe");
        // ÿ fits in one byte but is stored wide. A field holding only that byte reads as a missing
        // field, 0, as the missing row of olderFieldsReadAsBefore shows.
        QTest::newRow("y diaeresis") << QString::fromUtf8("\u00ff") << QByteArray("\xFF\xC3\xBF") << QString::fromUtf8("\u00ff");
        const QString pi = QString::fromUtf8("\u03c0 \u2248 3.14 \u20ac");
        QTest::newRow("beyond one byte") << pi << "\xFF" + pi.toUtf8() << pi;
        QTest::newRow("beyond the basic plane") << QString::fromUtf8("\U0001F600") << QByteArray("\xFF\xF0\x9F\x98\x80")
                                                << QString::fromUtf8("\U0001F600");
        // In wide text, square brackets become round ones, a space is put between the colon and
        // the bracket, and CR and LF each become a space, so the stored text can no longer look
        // like a field or a record.
        QTest::newRow("record syntax in wide text") << QString::fromUtf8("[\u03c0]:(2)\r\n") << "\xFF" + QString::fromUtf8("(\u03c0): (2)  ").toUtf8()
                                                    << QString::fromUtf8("(\u03c0): (2)  ");
        // A lone surrogate has no UTF-8 form and is stored as '?'.
        QTest::newRow("half a character") << QString(QChar(0xD800)) + QString::fromUtf8("\u03c0") << "\xFF?" + QString::fromUtf8("\u03c0").toUtf8()
                                          << "?" + QString::fromUtf8("\u03c0");
    }
    void textFieldForms()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        QFETCH(QString, readBack);
        ShapeSlots s;
        s.ShapeText3 = typed, s.ShapeText4 = "Arial", s.ShapeText5 = "10", s.ShapeText6 = "Normal";
        const QByteArray line = records::recordText(1, "TEXT", s, 0, 0);
        // Text fields 7 and 8 are left empty here, and the pen, fill and fill mode take 0, 0 and
        // W.
        QCOMPARE(line, ":(1)[TEXT][0][0][" + stored + "][Arial][10][Normal][][][0][0][0][0][0][0][W]");
        // The field, the record and the list keep their bounds: one line, its end marker unbroken.
        const QByteArray list = line + "\r\n" + End;
        // End must sit only at the very end, in its last three bytes, and the record must keep its
        // single line break.
        QCOMPARE(list.indexOf(End), list.size() - 3);
        QCOMPARE(list.count('\n'), 1);
        RecordCut cut;
        QVERIFY(records::cutRecord(list, 1, cut));
        QCOMPARE(readKind(cut), QString("TEXT"));
        ShapeSlots r;
        r.SelectedShapeKind = "TEXT";
        QCOMPARE(records::parseShapeRecord(cut, r), std::nullopt);
        QCOMPARE(r.ShapeText3, readBack);
        QCOMPARE(r.ShapeText4, QString("Arial"));
        QCOMPARE(r.ShapePenColor, 0);
        // Stored again, it gives the same bytes.
        QCOMPARE(records::recordText(1, "TEXT", r, 0, 0), QByteArray(line).replace("[][]", "[0][0]"));
    }

    // Fields of older lists read one character per byte, as they always did, whatever they hold.
    void olderFieldsReadAsBefore_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("latin-1") << QByteArray("caf\xE9") << QString::fromLatin1("caf\xE9");
        QTest::newRow("0xFF then plain text") << QByteArray("\xFF" "abc") << QString::fromLatin1("\xFF" "abc");
        QTest::newRow("0xFF then broken UTF-8") << QByteArray("\xFF\xE9t\xE9") << QString::fromLatin1("\xFF\xE9t\xE9");
        QTest::newRow("0xFF then UTF-8 of single bytes") << QByteArray("\xFF\xC3\xA9") << QString::fromLatin1("\xFF\xC3\xA9");
        QTest::newRow("UTF-8 without the lead byte") << QByteArray("\xCF\x80") << QString::fromLatin1("\xCF\x80");
        QTest::newRow("missing") << QByteArray("\xFF") << "0";
    }
    // The rows show that a leading 0xFF counts as the wide form only when what follows is UTF-8
    // the writer would itself have stored wide. Any other field reads one Latin-1 character per
    // byte.
    void olderFieldsReadAsBefore()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        QCOMPARE(records::fieldToText(field), text);
        QVERIFY(!records::isWideTextField(field));
    }

    void parseStraightFromTheList()
    {
        Board b;
        for (int x : {10, 50, 90}) b.addLine(x);
        RecordCut cut;
        // The field position is set just inside record 2 of the whole list, so the record is
        // parsed where it lies without cutting it out first.
        cut.FieldPos = drawinglist::findRecord(b.list, 2) + 1;
        records::nextRecordField(b.list, cut);
        QCOMPARE(cut.RecordField, QByteArray("LINE"));
        ShapeSlots r;
        r.SelectedShapeKind = "LINE";
        QCOMPARE(records::parseShapeFields(b.list, cut, r), std::nullopt);
        // Record 2 is the line drawn at x = 50, which gives 50, 20, 60 and 40 with pen 255.
        QCOMPARE((QList<int>{r.ShapeX1, r.ShapeY1, r.ShapeP1, r.ShapeP2, r.ShapePenColor}), (QList<int>{50, 20, 60, 40, 255}));
        records::nextRecordField(b.list, cut);
        // After the parse the position lies at the start of the next record, so one more read
        // gives record 3's kind.
        QCOMPARE(cut.RecordField, QByteArray("LINE"));  // the kind of record 3 follows
    }

    void damagedFields()
    {
        RecordCut cut;
        ShapeSlots s;
        s.ShapeQ4 = 99;
        cut.RecordText = ":(1)[LINE][12][x7][1]";
        QCOMPARE(readKind(cut), QString("LINE"));
        s.SelectedShapeKind = "LINE";
        // The parse stops at the first field that is not an integer and returns its message
        // instead of throwing.
        QCOMPARE(records::parseShapeRecord(cut, s), std::optional<QString>("'x7' is not a valid integer value"));
        QCOMPARE(s.ShapeX1, 12);  // read before the bad field
        QCOMPARE(s.ShapeQ4, 99);  // not reached

        cut.RecordText = ":(1)[CIRCLE][5][6][7]";  // the rest is missing: reads as 0
        readKind(cut);
        s.SelectedShapeKind = "CIRCLE";
        // Fields missing at the end of a record read as 0, and the fill mode as W, so a short
        // record still parses.
        QCOMPARE(records::parseShapeRecord(cut, s), std::nullopt);
        QCOMPARE(s.ShapeP1, 7);
        QCOMPARE(s.ShapeP2, 0);
        QCOMPARE(s.ShapeQ4, 0);
        QCOMPARE(s.FillMode, QString("W"));
        // Values past the range of int are rejected rather than wrapped, while INT_MIN itself is
        // accepted.
        QCOMPARE(records::fieldToInt("99999999999"), std::nullopt);
        QCOMPARE(*records::fieldToInt("-2147483648"), INT_MIN);
    }

    void appendThroughTheWindow()
    {
        Harness h;
        TMainCalc1* m = drawingWithThreeLines(h);
        QCOMPARE(m->ShapeCount, 3);
        // The window writes its own pen colour, 16777215, rather than the 255 used by Board, so
        // colours come from the window's state.
        QCOMPARE(m->DrawingList, QByteArray(":(1)[LINE][10][20][20][40][0][0][0][0][0][0][0][0][16777215][9153434][W]\r\n"
                                            ":(2)[LINE][50][20][60][40][0][0][0][0][0][0][0][0][16777215][9153434][W]\r\n"
                                            ":(3)[LINE][90][20][100][40][0][0][0][0][0][0][0][0][16777215][9153434][W]\r\n") + End);
        QVERIFY(m->menuItem("SaveGraphicsFile1")->isEnabled());
        // The first line spans 10 by 20 pixels; its length is sqrt(500) = 22.36 pixels, shown as
        // 2.236 units.
        QCOMPARE(m->InfoLbl->text(), QString("General Formula for Line   y = m * x + n  --- Length of line = 2.236"));
    }

    void clsClearsTheDrawingAndUndoBringsItBack()
    {
        Harness h;
        TMainCalc1* m = drawingWithThreeLines(h);
        const QByteArray three = m->DrawingList;
        m->TotalStrg->setPlainText("5 + 3 = 8");
        m->LogicOperandLength = 8;
        // Setting the calculator state and disabling Undo first lets the checks below show that
        // CLS itself clears and enables them.
        m->ClearedFlag = 0;
        m->menuItem("Undo1")->setEnabled(false);
        auto* total = m->StatusPanel->findChild<QLineEdit*>("ImagesTotal");
        QVERIFY(total && total->isVisibleTo(m));
        QCOMPARE(total->text(), QString("3"));
        clickCls(m);
        QCOMPARE(total->text(), QString("0"));
        QCOMPARE(m->DrawingList, FF);
        QCOMPARE(m->ShapeCount, 0);
        // CLS sets the backup to the cleared list as well, so a cleared drawing is not taken for
        // unsaved work.
        QCOMPARE(m->DrawingBackup, FF);  // clearing moves the exit baseline
        QCOMPARE(m->ClearedFlag, 1);
        QCOMPARE(m->TotalStrg->toPlainText(), QString());
        QCOMPARE(m->LogicOperandLength, 0);
        QVERIFY(m->menuItem("Undo1")->isEnabled());
        QCOMPARE(m->Picture11->canvas().pixel(5, 5), m->BackgroundColor);

        m->menuItem("Undo1")->trigger();
        QCOMPARE(total->text(), QString("3"));
        QCOMPARE(m->DrawingList, three);
        QCOMPARE(m->ShapeCount, 3);
        QVERIFY(!m->menuItem("Undo1")->isEnabled());
        // The undone drawing is not saved: the exit question must still see it as new.
        QCOMPARE(m->DrawingBackup, FF);
        // Undo restores the list but not the backup, so the three restored lines still differ from
        // the baseline.
        QVERIFY(m->DrawingChangedSinceBaseline());
        // Erasing every shape again leaves nothing unsaved.
        for (int i = 0; i < 3; ++i) {
            // Each erase renumbers the records, so the next shape is always record 1.
            m->SelectedShape = 1;
            m->DeleteSelectedShape();
        }
        QCOMPARE(m->DrawingList, End);
        // The list ends as End while the baseline is FF, and these still compare as the same
        // drawing.
        QVERIFY(!m->DrawingChangedSinceBaseline());
    }

    void undoRepaintsOnACleanCanvas()
    {
        Harness h;
        TMainCalc1* m = drawingWithThreeLines(h);
        // A copy is taken by hand, so Undo has something to restore.
        m->Undo.take(m->DrawingList, m->ShapeCount);
        // The red pixel stands for paint no record explains. Undo must clear the canvas before
        // repainting, or it would stay.
        m->Picture11->canvas().setPixel(300, 300, clr::Red);  // a shape since moved or erased
        m->Undo1Click(nullptr);
        QCOMPARE(m->Picture11->canvas().pixel(300, 300), m->BackgroundColor);
        int penPixels = 0;  // and the restored lines are painted again
        for (int x = 10; x <= 20; ++x)
            for (int y = 20; y <= 40; ++y) penPixels += m->Picture11->canvas().pixel(x, y) == m->PenColor;
        // The first line runs from (10, 20) to (20, 40), crossing 21 rows, so at least 10
        // pen-coloured pixels in that box show it was drawn again.
        QVERIFY(penPixels >= 10);
    }

    void undoWithoutACopyGivesTheEmptyDrawing()
    {
        Harness h;
        TMainCalc1* m = drawingWithThreeLines(h);
        // No copy was taken, and Undo then leaves an empty drawing with a count of 0.
        m->Undo1Click(nullptr);
        QVERIFY(drawinglist::isEmptyDrawing(m->DrawingList));
        QCOMPARE(m->ShapeCount, 0);
    }

    void clsOnTheFigureScreenKeepsTheDrawing()
    {
        Harness h;
        TMainCalc1* m = drawingWithThreeLines(h);
        const QByteArray three = m->DrawingList;
        m->Picture11->hide();
        m->Picture1->show();
        m->FigureIndex = 7;
        m->TotalStrg->setPlainText("1 + 1 = 2");
        m->CalcConv->SaveAnswered = 1;
        // FigureIndex, SaveAnswered, the text frame and a painted pixel are all set so that CLS on
        // the figure screen can be seen resetting each one.
        m->TextFrame->show();  // a text insertion under way
        m->Picture1->canvas().setPixel(10, 10, clr::Red);
        clickCls(m);
        // On the figure screen CLS leaves the drawing list and the count untouched.
        QCOMPARE(m->DrawingList, three);
        QCOMPARE(m->ShapeCount, 3);
        QCOMPARE(m->FigureIndex, 0);
        QCOMPARE(m->CalcConv->SaveAnswered, 0);
        QVERIFY(m->TextFrame->isHidden());
        QCOMPARE(m->TotalStrg->toPlainText(), QString());
        QCOMPARE(m->Picture1->canvas().pixel(10, 10), m->BackgroundColor);
    }

    void eraseThroughTheWindow()
    {
        Harness h;
        TMainCalc1* m = drawingWithThreeLines(h);
        const QByteArray three = m->DrawingList;
        m->SelectedShape = 2;
        // The message names DrawnSelectionKind, ELLIPSE, and not the kind in record 2, LINE.
        m->Shape.DrawnSelectionKind = "ELLIPSE";
        m->TotalStrg2->show();
        h.platform.log.clear();
        m->DrawingBackup = "saved";
        m->DeleteSelectedShape();
        // Erasing a shape does not touch the backup, so the saved state stays as it was.
        QCOMPARE(m->DrawingBackup, QByteArray("saved"));
        QCOMPARE(m->InfoLbl->text(), QString("ELLIPSE Deleted successfully"));
        QCOMPARE(h.platform.log, QStringList{"beep"});
        QVERIFY(m->TotalStrg2->isHidden());
        QCOMPARE(m->ShapeCount, 2);
        QCOMPARE(m->SelectedShape, 0);
        QVERIFY(m->DrawingList.startsWith(":(1)[LINE][10]"));
        // The line at x = 90 was record 3 and is now record 2.
        QVERIFY(m->DrawingList.contains(":(2)[LINE][90]"));
        m->Undo1Click(nullptr);
        QCOMPARE(m->DrawingList, three);
        QCOMPARE(m->ShapeCount, 3);
        QCOMPARE(m->DrawingBackup, QByteArray("saved"));
    }

    void damagedRecordIsReportedNotThrown()
    {
        Harness h;
        TMainCalc1* m = h.start();
        m->DrawingList = ":(1)[SQUARE][1][zz][3]\r\n" + End;
        // This follows the same steps as readKind: cut, set the position to 1, read the kind, set
        // the selected kind, then parse.
        QVERIFY(m->CutShapeRecord(1));
        m->Cut.FieldPos = 1;
        m->NextRecordField(m->Cut.RecordText);
        m->Shape.SelectedShapeKind = QString::fromLatin1(m->Cut.RecordField);
        QVERIFY(!m->ParseShapeRecord());
        // The bad field's message goes to InfoLbl and the parse reports failure instead of
        // throwing.
        QCOMPARE(m->InfoLbl->text(), QString("'zz' is not a valid integer value"));
    }

    void threeEmptyFormsAreOneDrawing()
    {
        QVERIFY(drawinglist::sameDrawing(FF, End));
        QVERIFY(drawinglist::sameDrawing(QByteArray(), FF));
        QVERIFY(!drawinglist::sameDrawing(FF, lineRecord(1, 1) + End));
    }
};

QTEST_MAIN(TestShapeRecords)
#include "test_shape_records.moc"
