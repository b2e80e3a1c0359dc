// The language model: "sprak.skv", the text packs, the language state and
// the stop at the first faulty line.
#include "TestFolder.h"
#include "lang/LanguageFile.h"
#include "lang/LanguageState.h"
#include "lang/LanguageSwitch.h"
#include "lang/TextPack.h"
#include "text/Cp1252.h"
#include "text/TextFile.h"

#include <QDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace
{
QByteArray cp1252Lines(const QStringList& lines)
{
    return Cp1252::encode(lines.join(u"\r\n"_s) + u"\r\n"_s);
}

const QString Header = u"nr;element;svenska;engelska;danska;norska"_s;
const QString PackHeader = u"fönster;element;egenskap;text"_s;

// The texts as "objectName=text" in order, for compact comparison.
QStringList flat(const QList<LanguageFile::ElementText>& texts)
{
    QStringList out;
    for (const auto& t : texts)
        out << t.objectName + u'=' + t.text;
    return out;
}
} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT
private slots:
    void stateNamesNumbersAndCountries()
    {
        QCOMPARE(LanguageState::numberOf(u"svenska"_s), 1);
        QCOMPARE(LanguageState::numberOf(u"engelska"_s), 2);
        QCOMPARE(LanguageState::numberOf(u"danska"_s), 3);
        QCOMPARE(LanguageState::numberOf(u"norska"_s), 4);
        QCOMPARE(LanguageState::numberOf(u"Svenska"_s), 0);
        QCOMPARE(LanguageState::nameOf(3), u"danska"_s);
        QVERIFY(LanguageState::nameOf(5).isEmpty());
        QCOMPARE(LanguageState::numberOfCountry(u'S'), 1);
        QCOMPARE(LanguageState::numberOfCountry(u'X'), 1);
        QCOMPARE(LanguageState::numberOfCountry(u'N'), 4);
        QCOMPARE(LanguageState::numberOfCountry(u'D'), 3);
        QCOMPARE(LanguageState::numberOfCountry(u'E'), 2);
        QCOMPARE(LanguageState::numberOfCountry(u'?'), 1);
        QCOMPARE(LanguageState::qtCode(4), u"nb"_s);

        LanguageState s;
        QCOMPARE(s.name, u"svenska"_s);
        QCOMPARE(s.mealNames[3], u"Mellanmål 1"_s);
        QVERIFY(!s.set(u"finska"_s));
        QCOMPARE(s.number, 1);
        QVERIFY(s.set(u"danska"_s));
        QCOMPARE(s.number, 3);
    }

    void elementNumbers()
    {
        QCOMPARE(LanguageFile::objectNameOf(1), u"SpeedButton1"_s);
        QCOMPARE(LanguageFile::objectNameOf(23), u"Tidigareberkningar1"_s);
        QCOMPARE(LanguageFile::objectNameOf(51), LanguageFile::objectNameOf(5));
        QCOMPARE(LanguageFile::objectNameOf(54), LanguageFile::objectNameOf(9));
        QCOMPARE(LanguageFile::objectNameOf(71), u"Label2"_s);
        for (int n : {-1, 0, 27, 72, 1000})
            QVERIFY(LanguageFile::objectNameOf(n).isEmpty());
        int addressed = 0;
        for (int n = 0; n <= 71; ++n)
            addressed += LanguageFile::objectNameOf(n).isEmpty() ? 0 : 1;
        QCOMPARE(addressed, 70);
    }

    void fileLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("complete");

        QTest::newRow("Swedish text of 23")
            << QStringList{Header, u"23;;Tidigare beräkningar;;;"_s} << 1
            << QStringList{u"Tidigareberkningar1=Tidigare beräkningar"_s} << true;
        for (int lang : {2, 3, 4})
            QTest::addRow("empty text in language %d changes nothing", lang)
                << QStringList{Header, u"23;;Tidigare beräkningar;;;"_s} << lang << QStringList{} << true;
        QTest::newRow("missing trailing fields are empty")
            << QStringList{Header, u"20;;Ny"_s, u"21;x;Hämta;Open"_s} << 2
            << QStringList{u"Hmtaberkning1=Open"_s} << true;
        QTest::newRow("5 then 51: both in order, the later wins")
            << QStringList{Header, u"5;;Staplar;;;"_s, u"51;;Stolpar;;;"_s} << 1
            << QStringList{u"SpeedButton5=Staplar"_s, u"SpeedButton5=Stolpar"_s} << true;
        QTest::newRow("numbers addressing nothing are skipped")
            << QStringList{Header,        u"0;;a;;;"_s,  u"27;;b;;;"_s,
                           u"72;;c;;;"_s, u"-3;;d;;;"_s, u"69;;Salt;;;"_s}
            << 1 << QStringList{u"ButtonSalt=Salt"_s} << true;
        QTest::newRow("the header is never read")
            << QStringList{u"1;;Header;Header;Header;Header"_s, u"2;;Lunch;Lunch;Frokost;Lunsj"_s} << 3
            << QStringList{u"SpeedButton2=Frokost"_s} << true;
        QTest::newRow("a non-integer stops at its line, earlier lines kept")
            << QStringList{Header, u"2;;Lunch;;;"_s, u"x3;;Middag;;;"_s, u"4;;Mm1;;;"_s} << 1
            << QStringList{u"SpeedButton2=Lunch"_s} << false;
        QTest::newRow("an empty first field stops")
            << QStringList{Header, u";;Lunch;;;"_s, u"4;;Mm1;;;"_s} << 1 << QStringList{} << false;
        QTest::newRow("a huge number is not an integer")
            << QStringList{Header, u"99999999999999999999;;a;;;"_s} << 1 << QStringList{} << false;
        QTest::newRow("blank lines carry nothing") << QStringList{Header, u""_s, u"4;;Mm1;;;"_s, u""_s} << 1
                                                   << QStringList{u"SpeedButton4=Mm1"_s} << true;
        QTest::newRow("header only") << QStringList{Header} << 1 << QStringList{} << true;
    }

    void fileLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, language);
        QFETCH(QStringList, expected);
        QFETCH(bool, complete);
        const LanguageFile::Result r = LanguageFile::parse(cp1252Lines(lines), language, u"sprak.skv"_s);
        QCOMPARE(flat(r.texts), expected);
        QCOMPARE(r.complete(), complete);
        if (!complete) {
            QVERIFY2(r.error.contains(u"sprak.skv"_s), qPrintable(r.error));
            QVERIFY2(r.error.contains(u"rad 3"_s) || r.error.contains(u"rad 2"_s), qPrintable(r.error));
        }
    }

    void faultyLineNumberIsNamed()
    {
        const auto r = LanguageFile::parse(cp1252Lines({Header, u"1;;a;;;"_s, u"2;;b;;;"_s, u"zz;;c;;;"_s}),
                                           1, u"sprak.skv"_s);
        QVERIFY2(r.error.contains(u"på rad 4"_s), qPrintable(r.error));
        QCOMPARE(r.texts.size(), 2);
    }

    void packLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("errorPart");

        QTest::newRow("well formed") << QStringList{PackHeader, u"Form1;Kokbok1;text;Kokbok"_s,
                                                    u"Form1;Aktiviteter1;visible;0"_s}
                                     << 2 << QString();
        QTest::newRow("text may hold ;") << QStringList{PackHeader, u"Texter;a;text;x;y"_s} << 1 << QString();
        QTest::newRow("too few fields")
            << QStringList{PackHeader, u"Form1;a;text;x"_s, u"Form1;Kokbok1;text"_s} << 1 << u"rad 3"_s;
        QTest::newRow("unknown property")
            << QStringList{PackHeader, u"Form1;a;colour;red"_s} << 0 << u"colour"_s;
        QTest::newRow("visible not 0/1")
            << QStringList{PackHeader, u"Form1;a;visible;yes"_s} << 0 << u"rad 2"_s;
        QTest::newRow("empty window") << QStringList{PackHeader, u";a;text;b"_s} << 0 << u"rad 2"_s;
        QTest::newRow("notes and grid columns")
            << QStringList{PackHeader, u"# a note; for translators"_s,
                           u"Form1;StringGridMaltid;column4;Clock"_s, u"Form1;StringGridMaltid;column12;x"_s}
            << 2 << QString();
        QTest::newRow("a column needs its number")
            << QStringList{PackHeader, u"Form1;StringGridMaltid;column;x"_s} << 0 << u"column"_s;
        QTest::newRow("a column number is digits")
            << QStringList{PackHeader, u"Form1;StringGridMaltid;column1a;x"_s} << 0 << u"column1a"_s;
    }

    // A line break in a text is written as the two characters "\n" and read back as one.
    void packLineBreaks()
    {
        const QString text = u"first line\nsecond line"_s;
        QCOMPARE(TextPack::escaped(text), u"first line\\nsecond line"_s);
        const TextPack::Result r = TextPack::parse(
            cp1252Lines({PackHeader, u"FormTab;LabelAndring;text;"_s + TextPack::escaped(text)}), u"x"_s);
        QVERIFY2(r.complete(), qPrintable(r.error));
        QCOMPARE(r.entries.value(0).text, text);
    }

    void packLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, entries);
        QFETCH(QString, errorPart);
        const TextPack::Result r = TextPack::parse(cp1252Lines(lines), u"sprak_svenska.skv"_s);
        QCOMPARE(r.entries.size(), entries);
        if (errorPart.isEmpty()) {
            QVERIFY2(r.complete(), qPrintable(r.error));
        } else {
            QVERIFY(r.error.contains(u"sprak_svenska.skv"_s));
            QVERIFY2(r.error.contains(errorPart), qPrintable(r.error));
        }
    }

    // The shipped files: every line of sprak.skv addresses an element in all
    // four languages, and every pack reads to its end.
    void shippedFiles()
    {
        const QDir t(TestFolder::templatePath());
        for (int lang = 1; lang <= 4; ++lang) {
            const auto r = LanguageFile::read(t.filePath(u"sprak.skv"_s), lang);
            QVERIFY2(r.complete(), qPrintable(r.error));
            QCOMPARE(r.texts.size(), 70);
        }
        for (int lang = 1; lang <= 4; ++lang) {
            const auto r = TextPack::read(t.filePath(TextPack::fileNameOf(LanguageState::nameOf(lang))));
            QVERIFY2(r.complete(), qPrintable(r.error));
            QVERIFY(!r.entries.isEmpty());
        }
        const auto da = LanguageFile::read(t.filePath(u"sprak.skv"_s), 3);
        QVERIFY(flat(da.texts).contains(u"Nyberkning1=Ny beregning"_s));
    }

    void switchSetsStateFromShippedPacks()
    {
        TestFolder folder;
        LanguageState s;
        s.set(u"danska"_s);
        LanguageSwitch::Plan p = LanguageSwitch::prepare(folder.path(), u"danska"_s, s);
        QVERIFY2(p.error.isEmpty(), qPrintable(p.error));
        QCOMPARE(s.mealNames[0], u"Morgenmad"_s);
        QCOMPARE(s.mealNames[1], u"Frokost"_s);
        QCOMPARE(s.mealNames[2], u"Aftensmad"_s);
        QCOMPARE(s.mealNames[8], u"Mm6"_s);
        QCOMPARE(s.mealTitles[0], u"Hele dagen"_s);
        QCOMPARE(s.text(u"Vill du spara denna beräkning innan en ny startas?"_s, u"?"_s),
                 u"Vil du gemme denne beregning inden en ny startes?"_s);
        QCOMPARE(s.firstMealButtonText, u"Morgenmad"_s);

        // English covers everything the Swedish pack does, the meal names too.
        s.set(u"engelska"_s);
        p = LanguageSwitch::prepare(folder.path(), u"engelska"_s, s);
        QVERIFY2(p.error.isEmpty(), qPrintable(p.error));
        QCOMPARE(s.name, u"engelska"_s);
        QCOMPARE(s.mealNames[0], u"Breakfast"_s);
        QCOMPARE(s.mealTitles[0], u"Whole day"_s);
        QCOMPARE(s.text(u"Vill du spara denna beräkning innan en ny startas?"_s, u"?"_s),
                 u"Save this registration before starting a new one?"_s);
        QCOMPARE(s.text(u"Arbetsgång"_s, u"?"_s), u"How to do"_s);
        QCOMPARE(s.text(u" Livsmedelsgrupper"_s, u"?"_s), u" Foodgroups"_s);
        QCOMPARE(s.firstMealButtonText, u"Br-fast"_s);

        // Swedish puts the Swedish meal names back.
        s.set(u"svenska"_s);
        p = LanguageSwitch::prepare(folder.path(), u"svenska"_s, s);
        QCOMPARE(s.mealNames[3], u"Mellanmål1"_s);
        QCOMPARE(s.text(u"Arbetsgång"_s, u"?"_s), u"Arbetsgång:"_s);
    }

    void faultyLanguageFileStopsBeforeThePack()
    {
        TestFolder folder;
        QVERIFY(TextFile::writeLines(folder.filePath(u"sprak.skv"_s),
                                     {Header, u"20;;Ny;New;Ny;Ny"_s, u"bad;;x;x;x;x"_s}));
        LanguageState s;
        const auto p = LanguageSwitch::prepare(folder.path(), u"danska"_s, s);
        QCOMPARE(flat(p.mainWindowTexts), QStringList{u"Nyberkning1=Ny"_s});
        QVERIFY(p.windowEntries.isEmpty());
        QVERIFY(p.error.contains(u"rad 3"_s));
        // The pack did not run: the meal names are as before.
        QCOMPARE(s.mealNames[0], u"Frukost"_s);
        QCOMPARE(s.name, u"danska"_s);
    }

    void missingFiles()
    {
        TestFolder empty(false);
        LanguageState s;
        auto p = LanguageSwitch::prepare(empty.path(), u"engelska"_s, s);
        QVERIFY(p.mainWindowTexts.isEmpty());
        QVERIFY(p.error.contains(u"sprak.skv"_s));
        QCOMPARE(s.name, u"svenska"_s);

        // The file is there but the pack is not: the file's texts apply, the message names the pack.
        QVERIFY(TextFile::writeLines(empty.filePath(u"sprak.skv"_s), {Header, u"20;;Ny;New;Ny;Ny"_s}));
        p = LanguageSwitch::prepare(empty.path(), u"engelska"_s, s);
        QCOMPARE(p.mainWindowTexts.size(), 1);
        QVERIFY(p.error.contains(u"sprak_engelska.skv"_s));

        p = LanguageSwitch::prepare(empty.path(), u"finska"_s, s);
        QVERIFY(!p.error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
