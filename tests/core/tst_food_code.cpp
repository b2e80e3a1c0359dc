#include "catalogue/FoodCode.h"

#include <QTest>

class TestFoodCode : public QObject
{
    Q_OBJECT
private slots:
    void nationalCode_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("code");
        QTest::newRow("one digit: the typed-code rule still adds \"_\"") << 1 << QStringLiteral("1_");
        QTest::newRow("nine") << 9 << QStringLiteral("9_");
        QTest::newRow("two digits") << 12 << QStringLiteral("1_2");
        QTest::newRow("three digits") << 553 << QStringLiteral("5_53");
        QTest::newRow("four digits") << 7259 << QStringLiteral("7_259");
        QTest::newRow("zero inside the number") << 1000 << QStringLiteral("1_000");
        QTest::newRow("zero is no food (it is the empty row's code)") << 0 << QString();
        QTest::newRow("negative") << -5 << QString();
    }
    void nationalCode()
    {
        QFETCH(int, number);
        QFETCH(QString, code);
        QCOMPARE(FoodCode::nationalCodeFromNumber(number), code);
    }
};

QTEST_GUILESS_MAIN(TestFoodCode)
#include "tst_food_code.moc"
