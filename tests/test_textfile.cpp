#include <QtTest>

#include "app/core/textfile.h"

class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    // A file read into the editor and written back: with its final CR LF it comes back byte
    // for byte; without one it gets exactly one; every byte stays one character.
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("two lines") << QByteArray("one\r\ntwo\r\n") << QString("one\ntwo") << QByteArray("one\r\ntwo\r\n");
        QTest::newRow("no final break") << QByteArray("one\r\ntwo") << QString("one\ntwo") << QByteArray("one\r\ntwo\r\n");
        QTest::newRow("empty last line") << QByteArray("one\r\n\r\n") << QString("one\n") << QByteArray("one\r\n\r\n");
        QTest::newRow("single bytes") << QByteArray("caf\xe9 \xff\xa0x\r\n\xc4\xd6\r\n")
                                      << QString::fromUtf8("café ÿ\u00a0x\nÄÖ") << QByteArray("caf\xe9 \xff\xa0x\r\n\xc4\xd6\r\n");
        QTest::newRow("LF and lone CR") << QByteArray("a\nb\rc") << QString("a\nb\nc") << QByteArray("a\r\nb\r\nc\r\n");
        QTest::newRow("empty file") << QByteArray() << QString() << QByteArray("\r\n");
        QTest::newRow("tab kept") << QByteArray("a\tb\r\n") << QString("a\tb") << QByteArray("a\tb\r\n");
    }
    void roundTrip()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, editor);
        QFETCH(QByteArray, saved);
        QCOMPARE(textfile::decode(file), editor);
        QCOMPARE(textfile::encode(textfile::decode(file)), saved);
    }

    // Valid UTF-8 beyond ASCII reads as UTF-8; a text with a character beyond one byte is
    // written whole as UTF-8, any other stays single-byte.
    void textBeyondOneByte_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("UTF-8 beyond one byte") << QByteArray("5 \xe2\x82\xac \xcf\x80\r\n") << QString::fromUtf8("5 € π")
                                               << QByteArray("5 \xe2\x82\xac \xcf\x80\r\n");
        QTest::newRow("UTF-8 of single-byte letters") << QByteArray("\xc3\x9c" "bung\r\n") << QString::fromUtf8("Übung")
                                                      << QByteArray("\xdc" "bung\r\n");
        QTest::newRow("not UTF-8") << QByteArray("\xc3 \xe9\r\n") << QString::fromUtf8("Ã é") << QByteArray("\xc3 \xe9\r\n");
        // Typed single-byte letters whose bytes read as UTF-8 ("é") are saved as UTF-8 instead.
        QTest::newRow("single bytes that read as UTF-8") << QByteArray("\xc3\x83\xc2\xa9\r\n") << QString::fromUtf8("Ã©")
                                                         << QByteArray("\xc3\x83\xc2\xa9\r\n");
        QTest::newRow("cut UTF-8") << QByteArray("a\xe2\x82") << QString::fromLatin1("a\xe2\x82") << QByteArray("a\xe2\x82\r\n");
    }
    void textBeyondOneByte()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, editor);
        QFETCH(QByteArray, saved);
        QCOMPARE(textfile::decode(file), editor);
        QCOMPARE(textfile::encode(editor), saved);
        QCOMPARE(textfile::decode(saved), editor);
    }

    // A text is saved in the encoding its file was read in; a character beyond one byte goes as
    // UTF-8 whatever it was read in; ASCII alone decides nothing and keeps what was kept.
    void theEncodingReadIsKept_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<int>("written");
        const int undecided = int(textfile::Encoding::Undecided), single = int(textfile::Encoding::SingleByte),
                  utf8 = int(textfile::Encoding::Utf8);
        QTest::newRow("UTF-8 that fits one byte") << QByteArray("caf\xc3\xa9 cr\xc3\xa8me\r\n") << QString()
                                                  << QByteArray("caf\xc3\xa9 cr\xc3\xa8me\r\n") << utf8;
        QTest::newRow("single bytes") << QByteArray("caf\xe9\r\n") << QString::fromUtf8("ÿ")
                                      << QByteArray("caf\xe9\xff\r\n") << single;
        QTest::newRow("single bytes, beyond one typed") << QByteArray("caf\xe9\r\n") << QString::fromUtf8("€")
                                                        << QByteArray("caf\xc3\xa9\xe2\x82\xac\r\n") << utf8;
        QTest::newRow("ASCII, a letter typed") << QByteArray("cafe\r\n") << QString::fromUtf8("é")
                                               << QByteArray("cafe\xe9\r\n") << single;
        QTest::newRow("ASCII stays undecided") << QByteArray("cafe\r\n") << QString() << QByteArray("cafe\r\n")
                                               << undecided;
    }
    void theEncodingReadIsKept()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, typed);
        QFETCH(QByteArray, saved);
        QFETCH(int, written);
        textfile::Encoding after = textfile::Encoding::Undecided;
        QCOMPARE(textfile::encode(textfile::decode(file) + typed, textfile::encodingOf(file), &after), saved);
        QCOMPARE(int(after), written);
    }

    // What a save wrote in is kept: a UTF-8 text cut to ASCII stays UTF-8 for the next save.
    void aTextCutToAsciiKeepsItsEncoding()
    {
        textfile::Encoding kept = textfile::Encoding::Utf8;
        QCOMPARE(textfile::encode("cafe", kept, &kept), QByteArray("cafe\r\n"));
        QCOMPARE(int(kept), int(textfile::Encoding::Utf8));
        QCOMPARE(textfile::encode(QString::fromUtf8("café"), kept, &kept), QByteArray("caf\xc3\xa9\r\n"));
    }

    void theDrawingListShowsItsEndMarker()
    {
        QCOMPARE(textfile::fromRawBytes(QByteArray(1, char(0xFF))), QString(QChar(0xFF)));
        QCOMPARE(textfile::fromRawBytes(":(1)[LINE]\r\n[\xff]"), QString(":(1)[LINE]\n[") + QChar(0xFF) + "]");
    }

    void saveName_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "/d/notes" << 1 << "/d/notes.txt";
        QTest::newRow("lower case") << "/d/notes.txt" << 1 << "/d/notes.txt";
        QTest::newRow("mixed case") << "/d/notes.TxT" << 1 << "/d/notes.TxT";
        QTest::newRow("other extension") << "/d/notes.kzr" << 1 << "/d/notes.kzr.txt";
        QTest::newRow("all files") << "/d/notes" << 2 << "/d/notes";
        QTest::newRow("short name") << "/d/t" << 1 << "/d/t.txt";
    }
    void saveName()
    {
        QFETCH(QString, chosen);
        QFETCH(int, filter);
        QFETCH(QString, written);
        QCOMPARE(textfile::saveName(chosen, filter), written);
    }
};

QTEST_MAIN(TestTextFile)
#include "test_textfile.moc"
