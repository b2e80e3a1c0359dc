#include "catalogue/NutrientList.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestNutrientList : public QObject
{
    Q_OBJECT
private slots:
    void parsesLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("decimals");
        QTest::newRow("protein") << QByteArray("19 Protein g,1\r\n") << 19 << u"Protein"_s << u"g"_s
                                 << u"Protein g"_s << 1;
        QTest::newRow("no blank before comma")
            << QByteArray("84 extra1,0\r\n") << 84 << QString() << u"ex"_s << u"extra1"_s << 0;
        QTest::newRow("oem letters") << QByteArray("36 J\x84rn mg,2\r\n") << 36 << u"Järn"_s << u"mg"_s
                                     << u"Järn mg"_s << 2;
        QTest::newRow("long texts are cut") << QByteArray("50 Fettsyra-C20-langt mcg,1") << 50
                                            << u"Fettsyra-C20"_s << u"mc"_s << u"Fettsyra-C20"_s << 1;
        QTest::newRow("later line replaces") << QByteArray("19 Protein g,1\r\n19 Prot g,0\r\n") << 19
                                             << u"Prot"_s << u"g"_s << u"Prot g"_s << 0;
        QTest::newRow("comment skipped") << QByteArray("*19 Fel g,5\r\n19 Protein g,1\r\n*19 Fel g,5\r\n")
                                         << 19 << u"Protein"_s << u"g"_s << u"Protein g"_s << 1;
        QTest::newRow("no comma") << QByteArray("15 Energi kJ") << 15 << u"Energi"_s << u"kJ"_s
                                  << u"Energi kJ"_s << 0;
        QTest::newRow("decimal not a digit")
            << QByteArray("15 Energi kJ,x") << 15 << u"Energi"_s << u"kJ"_s << u"Energi kJ"_s << 0;
    }
    void parsesLine()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, number);
        const std::optional<NutrientList> list = NutrientList::parse(file);
        QVERIFY(list);
        const NutrientInfo& n = list->byNumber(number);
        QTEST(n.shortName, "shortName");
        QTEST(n.unit, "unit");
        QTEST(n.label, "label");
        QTEST(n.decimals, "decimals");
        QCOMPARE(&list->byIndex(number - 15), &n);
    }

    void malformedNumberFails_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("letters") << QByteArray("19 Protein g,1\r\nab Fel g,1\r\n");
        QTest::newRow("blank first") << QByteArray(" x Fel g,1\r\n");
    }
    void malformedNumberFails()
    {
        QFETCH(QByteArray, file);
        QVERIFY(!NutrientList::parse(file));
    }

    void outOfRangeNumbersDoNotWriteOutside()
    {
        const std::optional<NutrientList> list =
            NutrientList::parse("99 Fel g,1\r\n-1 Fel g,1\r\n19 Protein g,1");
        QVERIFY(list);
        QCOMPARE(list->byNumber(19).shortName, u"Protein"_s);
        QVERIFY(list->byNumber(99).shortName.isEmpty());
        QVERIFY(list->byNumber(-1).shortName.isEmpty());
    }

    void blankLinesAreNotNutrients()
    {
        const std::optional<NutrientList> list = NutrientList::parse("\r\n19 Protein g,1\r\n\r\n");
        QVERIFY(list);
        QCOMPARE(list->byNumber(19).label, u"Protein g"_s);
    }
};

QTEST_GUILESS_MAIN(TestNutrientList)
#include "tst_nutrient_list.moc"
