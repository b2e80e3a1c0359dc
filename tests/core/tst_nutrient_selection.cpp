#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "catalogue/NutrientList.h"
#include "catalogue/NutrientSelectionForm.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class TestNutrientSelection : public QObject
{
    Q_OBJECT
private slots:
    void loadFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("aminoCount");
        QTest::newRow("energy protein fat")
            << QByteArray("15\r\n19\r\n20\r\n") << QList<int>{15, 19, 20} << 3 << 0;
        QTest::newRow("ash is flagged") << QByteArray("18\r\n") << QList<int>{18} << 1 << 0;
        QTest::newRow("amino and extra counted")
            << QByteArray("66\n84\n86\n15") << QList<int>{15, 66, 84, 86} << 4 << 3;
        QTest::newRow("out of range and junk ignored")
            << QByteArray("14\r\n87\r\nabc\r\n-15\r\n 16 \r\n\r\n") << QList<int>{16} << 1 << 0;
        QTest::newRow("empty file selects nothing") << QByteArray() << QList<int>{} << 0 << 0;
    }
    void loadFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QList<int>, numbers);
        TestFolder folder(false);
        folder.write(u"nvval.txt"_s, file);
        NutrientSelection s;
        s.set(40, true); // replaced, not added to
        QVERIFY(s.load(folder.filePath(u"nvval.txt"_s)));
        const std::vector<int> selected = s.numbers();
        QCOMPARE(QList<int>(selected.begin(), selected.end()), numbers);
        QTEST(s.count(), "count");
        QTEST(s.aminoAndExtraCount(), "aminoCount");
    }

    void missingFileSelectsNothing()
    {
        TestFolder folder(false);
        NutrientSelection s;
        s.set(15, true);
        QVERIFY(!s.load(folder.filePath(u"nvval.txt"_s)));
        QCOMPARE(s.count(), 0);
    }

    void confirmWritesOnlyTickedBoxes()
    {
        TestFolder folder(false);
        folder.write(u"nvval.txt"_s, "20\r\n18\r\n15\r\n");
        NutrientSelection s;
        ScriptedDialogs dialogs;
        NutrientSelectionForm form(s, dialogs);
        form.loadSelection(folder.filePath(u"nvval.txt"_s));
        QVERIFY(s.isSelected(18)); // flagged, but ash has no box
        QVERIFY(!form.isTicked(18));
        QVERIFY(form.isTicked(15) && form.isTicked(20));
        form.setTicked(48, true);
        form.confirm(folder.path());
        QFile f(folder.filePath(u"nvval.txt"_s));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("15\r\n20\r\n48\r\n"));
        QVERIFY(!s.isSelected(18));
        QCOMPARE(s.count(), 3);
    }

    void saveAndOpenNamedFiles()
    {
        TestFolder folder(false);
        NutrientSelection s;
        ScriptedDialogs dialogs;
        NutrientSelectionForm form(s, dialogs);
        form.setTicked(19, true);
        form.setTicked(21, true);
        dialogs.fileNames.push_back(folder.filePath(u"protein"_s));
        QVERIFY(form.saveAs(folder.path()));
        QCOMPARE(dialogs.fileRequests.last().title, u"Spara valda näringsämnen"_s);
        QCOMPARE(dialogs.fileRequests.last().folder, folder.path());
        QVERIFY(QFile::exists(folder.filePath(u"protein.nvval"_s)));

        form.setTicked(19, false);
        form.setTicked(21, false);
        form.setTicked(15, true);
        dialogs.fileNames.push_back(folder.filePath(u"protein.txt"_s)); // the extension is forced
        QVERIFY(form.open(folder.path()));
        QCOMPARE(dialogs.fileRequests.last().title, u"Hämta näringsämnesgrupp"_s);
        QVERIFY(form.isTicked(19) && form.isTicked(21) && !form.isTicked(15));
        QVERIFY(!form.open(folder.path())); // cancelled: nothing changes
        QVERIFY(form.isTicked(19));
    }

    void captions()
    {
        const auto names = NutrientList::parse("66 ILE mg,0\r\n84 Jod ug,0\r\n85 extra2,0\r\n");
        QVERIFY(names);
        QCOMPARE(NutrientSelectionForm::caption(15, *names), u"kJ"_s);
        QCOMPARE(NutrientSelectionForm::caption(19, *names), u"prot g"_s);
        QCOMPARE(NutrientSelectionForm::caption(48, *names), u"fiber g"_s);
        QCOMPARE(NutrientSelectionForm::caption(65, *names), u"selen ug"_s);
        QCOMPARE(NutrientSelectionForm::caption(66, *names), u"ILE mg"_s);
        QCOMPARE(NutrientSelectionForm::caption(84, *names), u"Jod ug"_s);
        QCOMPARE(NutrientSelectionForm::caption(85, *names), u"Reserv 2"_s);
        QCOMPARE(NutrientSelectionForm::caption(86, *names), u"Reserv 3"_s);
        QVERIFY(NutrientSelectionForm::caption(18, *names).isEmpty());
        QVERIFY(NutrientSelectionForm::aminoHeadingVisible(*names));
        QVERIFY(!NutrientSelectionForm::aminoHeadingVisible(*NutrientList::parse("66 extra,0")));
    }
};

QTEST_GUILESS_MAIN(TestNutrientSelection)
#include "tst_nutrient_selection.moc"
