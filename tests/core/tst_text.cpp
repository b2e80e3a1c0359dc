#include "text/LenientNumber.h"

#include <QTest>

class TestText : public QObject
{
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << QStringLiteral("3,5") << 3.5;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(ParseLenientNumber(text), value);
    }
};

QTEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
