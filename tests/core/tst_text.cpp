#include "TestFolder.h"
#include "text/Cp1252.h"
#include "text/LenientNumber.h"
#include "text/NumberFormat.h"
#include "text/OemText.h"
#include "text/TextFile.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class TestText : public QObject
{
    Q_OBJECT
private slots:
    void lenientNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("isNumber");
        QTest::newRow("decimal comma") << u"3,5"_s << 3.5 << true;
        QTest::newRow("decimal point") << u"3.5"_s << 3.5 << true;
        QTest::newRow("leading blanks") << u"  3"_s << 3.0 << true;
        QTest::newRow("unit after number") << u"3 st"_s << 0.0 << false;
        QTest::newRow("trailing blank") << u"3 "_s << 0.0 << false;
        QTest::newRow("empty") << QString() << 0.0 << false;
        QTest::newRow("only blanks") << u"   "_s << 0.0 << false;
        QTest::newRow("two commas") << u"1,2,3"_s << 0.0 << false;
        QTest::newRow("comma and point") << u"1,2.3"_s << 0.0 << false;
        QTest::newRow("two points") << u"1.2.3"_s << 0.0 << false;
        QTest::newRow("negative") << u"-12,5"_s << -12.5 << true;
        QTest::newRow("plus sign") << u"+4"_s << 4.0 << true;
        QTest::newRow("exponent") << u"1e3"_s << 1000.0 << true;
        QTest::newRow("bare exponent") << u"1e"_s << 0.0 << false;
        QTest::newRow("leading point") << u",5"_s << 0.5 << true;
        QTest::newRow("trailing point") << u"7,"_s << 7.0 << true;
        QTest::newRow("sign only") << u"-"_s << 0.0 << false;
        QTest::newRow("letters") << u"abc"_s << 0.0 << false;
        QTest::newRow("grams of a portion") << u"150"_s << 150.0 << true;
        QTest::newRow("overflow is not a number") << u"1e999"_s << 0.0 << false;
    }
    void lenientNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(bool, isNumber);
        QCOMPARE(ParseLenientNumber(text), value);
        double v = -99;
        QCOMPARE(ReadLenientNumber(text, v), isNumber);
        QCOMPARE(v, value);
    }

    void oemText_data()
    {
        QTest::addColumn<QByteArray>("oem");
        QTest::addColumn<QString>("expected");
        QTest::newRow("swedish capitals") << QByteArray("\x8E\x8F\x99") << u"ÄÅÖ"_s;
        QTest::newRow("swedish small") << QByteArray("\x84\x86\x94") << u"äåö"_s;
        QTest::newRow("degree and accents") << QByteArray("\xF8\x8A\x82") << u"°èé"_s;
        QTest::newRow("word") << QByteArray("J\x84rn mg") << u"Järn mg"_s;
        QTest::newRow("ascii kept") << QByteArray("Protein g,1") << u"Protein g,1"_s;
        // A byte outside the nine pairs stays as it is and reads as Windows-1252.
        QTest::newRow("other bytes kept") << QByteArray("\xE9\x80") << u"é€"_s;
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void oemText()
    {
        QFETCH(QByteArray, oem);
        QFETCH(QString, expected);
        QCOMPARE(Cp1252::decode(ConvertOemText(oem)), expected);
        // The text form gives the same result on the Windows-1252 reading of the bytes.
        QCOMPARE(ConvertOemText(Cp1252::decode(oem)), expected);
    }

    void cp1252RoundTrip()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        QCOMPARE(Cp1252::encode(Cp1252::decode(all)), all);
        QCOMPARE(Cp1252::decode("\x80\xE5\xE4\xF6"), u"€åäö"_s);
        QCOMPARE(Cp1252::encode(u"ŁĄ"_s), QByteArray("??"));
    }

    void numberFormat_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("comma");
        QTest::newRow("one decimal") << 12.345 << 1 << u"12.3"_s << u"12,3"_s;
        QTest::newRow("half up") << 0.125 << 2 << u"0.13"_s << u"0,13"_s;
        QTest::newRow("whole") << 12.6 << 0 << u"13"_s << u"13"_s;
        QTest::newRow("negative half away") << -2.5 << 0 << u"-3"_s << u"-3"_s;
        QTest::newRow("no negative zero") << -0.01 << 1 << u"0.0"_s << u"0,0"_s;
        QTest::newRow("small negative") << -0.05 << 1 << u"-0.1"_s << u"-0,1"_s;
        QTest::newRow("leading zero") << 0.0072 << 3 << u"0.007"_s << u"0,007"_s;
        QTest::newRow("three decimals") << 2180.0 << 3 << u"2180.000"_s << u"2180,000"_s;
        QTest::newRow("large") << 123456789.5 << 0 << u"123456790"_s << u"123456790"_s;
        QTest::newRow("beyond exact integers")
            << 1e17 << 1 << u"100000000000000000.0"_s << u"100000000000000000,0"_s;
        QTest::newRow("not a number") << std::nan("") << 2 << u"0.00"_s << u"0,00"_s;
    }
    void numberFormat()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, point);
        QFETCH(QString, comma);
        QCOMPARE(NumberFormat::fixed(value, decimals), point);
        QCOMPARE(NumberFormat::fixedComma(value, decimals), comma);
    }

    // A character Windows-1252 lacks is written so that a reader still sees
    // what was meant; "?" only for what has no readable form.
    void textFileWritesReadableForms_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("at least") << u"kakao ≥ 70%"_s << QByteArray("kakao >= 70%");
        QTest::newRow("at most") << u"≤ 5 g"_s << QByteArray("<= 5 g");
        QTest::newRow("about, minus") << u"≈ 3 − 1"_s << QByteArray("~ 3 - 1");
        QTest::newRow("arrow") << u"2022 → 2025"_s << QByteArray("2022 -> 2025");
        QTest::newRow("greek mu, beta") << u"μg β-karoten"_s << QByteArray("\xB5g beta-karoten");
        QTest::newRow("accent the code page lacks") << u"Dvořák"_s << QByteArray("Dvor\xE1k");
        QTest::newRow("held letters kept") << u"Crème fraîche €"_s
                                           << QByteArray("Cr\xE8me fra\xEE"
                                                         "che \x80");
        QTest::newRow("no readable form") << u"Łódź"_s
                                          << QByteArray("?\xF3"
                                                        "dz");
        QTest::newRow("beyond the basic plane") << u"a😀b"_s << QByteArray("a?b");
    }
    void textFileWritesReadableForms()
    {
        QFETCH(QString, line);
        QFETCH(QByteArray, bytes);
        TestFolder folder(false);
        const QString path = folder.filePath(u"lista.txt"_s);
        QVERIFY(TextFile::writeLines(path, {line, line}));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes + "\r\n" + bytes + "\r\n");
    }

    void textFileWritesCp1252WithCrLf()
    {
        TestFolder folder(false);
        const QString path = folder.filePath(u"lista.txt"_s);
        QVERIFY(TextFile::writeLines(path, {u"Äpple"_s, u"gröt"_s}));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\xC4pple\r\ngr\xF6t\r\n"));
        QCOMPARE(*TextFile::readLines(path), QStringList({u"Äpple"_s, u"gröt"_s}));
    }

    void textFileReadsLfAndUnterminatedLastLine()
    {
        TestFolder folder(false);
        folder.write(u"a.txt"_s, "one\ntwo\r\nthree");
        QCOMPARE(*TextFile::readLines(folder.filePath(u"a.txt"_s)),
                 QStringList({u"one"_s, u"two"_s, u"three"_s}));
        QVERIFY(!TextFile::readLines(folder.filePath(u"missing.txt"_s)));
        QVERIFY(!TextFile::readFirstLine(folder.filePath(u"missing.txt"_s)));
    }

    void failedWriteKeepsOldFile()
    {
        TestFolder folder(false);
        const QString path = folder.filePath(u"keep.txt"_s);
        QVERIFY(TextFile::writeLines(path, {u"old"_s}));
        // A path inside a missing folder cannot be written: the old file stays.
        QVERIFY(!TextFile::writeLines(folder.filePath(u"nofolder/keep.txt"_s), {u"new"_s}));
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
        const bool wrote = TextFile::writeLines(path, {u"new"_s});
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (wrote)
            QSKIP("running with rights that ignore a read-only folder");
        QCOMPARE(*TextFile::readLines(path), QStringList({u"old"_s}));
    }
};

QTEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
