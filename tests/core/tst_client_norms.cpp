// The norm and the norm tools' inputs belong to one client's registration.
// These tests follow the user's commands in sequence (a norm for Karin, "Ny
// beräkning", Erik, save; open one file after another) and check that
// nothing of one person reaches the next person's norm or files.
#include "ScriptedDialogs.h"
#include "TestFolder.h"
#include "files/RegistrationFiles.h"
#include "norms/NormChoice.h"
#include "norms/NormTable.h"
#include "norms/NormToolHost.h"
#include "norms/NormTools.h"
#include "program/Program.h"
#include "tables/TableStore.h"
#include "text/TextFile.h"

#include <QFile>
#include <QTest>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using Sex = AgeGroups::Sex;

namespace
{

// A started program on the shipped template (its norm rows), its tools and files.
struct Setup {
    TestFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<Program> program;
    std::unique_ptr<RegistrationFiles> files;

    Setup()
    {
        program = std::make_unique<Program>(folder.path(), dialogs);
        program->startUp();
        files = std::make_unique<RegistrationFiles>(*program);
        dialogs.clear();
    }
    NormTools& tools() { return program->normTools(); }
    NormToolInputs& inputs() { return program->registrationFile().toolInputs; }
    QString path(const QString& name) const { return folder.filePath(name); }
    QStringList lines(const QString& name) const
    {
        return TextFile::readLines(path(name)).value_or(QStringList());
    }
    Norm startUpNorm() const
    {
        Norm n;
        NormTable::chooseStartUpNorm(program->tables(), program->normEdition(), n);
        return n;
    }
};

// Karin: woman, 52 years, 164 cm, 78 kg, sitting work.
void personalNormForKarin(Setup& s)
{
    PersonalNorm::Inputs& in = s.tools().personal.inputs();
    in.sex = Sex::Female;
    in.age = u"52"_s;
    in.weight = u"78"_s;
    in.height = u"164"_s;
    QVERIFY(s.tools().personal.takeOver());
}

// Each tool gives Karin a norm of its kind; the registration's inputs then hold her.
using ToolStep = std::function<bool(Setup&)>;
} // namespace
Q_DECLARE_METATYPE(ToolStep)
namespace
{

void addToolRows()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<ToolStep>("karin");
    QTest::newRow("personal") << u".pers"_s << ToolStep([](Setup& s) {
        personalNormForKarin(s);
        return s.inputs().personal.age == u"52"_s;
    });
    QTest::newRow("own energy") << u".enorm"_s << ToolStep([](Setup& s) {
        s.tools().own.inputs().cells = {u"1900"_s, u"52"_s, u"15"_s, u"30"_s, u"55"_s};
        return s.tools().own.compute() && s.tools().own.accept();
    });
    QTest::newRow("harris") << u".harris"_s << ToolStep([](Setup& s) {
        s.tools().harris.inputs().cells = {u"52"_s, u"78"_s, u"164"_s, u"1.3"_s};
        return s.tools().harris.accept();
    });
    QTest::newRow("activities") << u".akt"_s << ToolStep([](Setup& s) {
        ActivityInputs& a = s.tools().activities.inputs();
        a.age = u"52"_s;
        a.weight = u"78"_s;
        a.rows[1] = {u"Promenad (4)"_s, QString(), u"60"_s, QString(), u"4"_s};
        s.tools().activities.recompute();
        return s.program->norm.kind == u"aktivnorm"_s;
    });
    QTest::newRow("per kg") << u".kropp"_s << ToolStep([](Setup& s) {
        s.tools().perKg.inputs().age = u"52"_s;
        s.tools().perKg.inputs().weight = u"78"_s;
        s.tools().perKg.choose(1);
        return s.tools().perKg.activate();
    });
    QTest::newRow("ketogenic") << u".ketogen"_s << ToolStep([](Setup& s) {
        s.tools().ketogenic.inputs().cells = {u"8"_s, u"25"_s, u"70"_s, u"1.2"_s, u"3"_s, u"3"_s};
        return s.tools().ketogenic.compute() && s.tools().ketogenic.apply();
    });
}

} // namespace

class TestClientNorms : public QObject
{
    Q_OBJECT

private slots:
    // Karin's personal norm, "Ny beräkning" for Erik, save as Erik: Erik's
    // files hold nothing of Karin, and the title shows the start-up norm.
    void karinThenErik()
    {
        Setup s;
        Program& p = *s.program;
        personalNormForKarin(s);
        QVERIFY(p.norm.caption.startsWith(u"Kvinna 52 år, 78 kg."_s));
        QVERIFY(s.files->save(s.path(u"Karin.diet"_s)));
        QCOMPARE(s.lines(u"Karin.pers"_s).mid(0, 4), (QStringList{u"Kvinna"_s, u"52"_s, u"78"_s, u"164"_s}));

        QVERIFY(p.newCalculation());
        const Norm standard = s.startUpNorm();
        QCOMPARE(p.norm.kind, u"standardnorm"_s);
        QCOMPARE(p.norm.caption, standard.caption);
        QCOMPARE(p.norm.active, standard.active);
        // The personal-norm window shows Erik's (empty) inputs, not Karin's.
        QVERIFY(s.tools().personal.inputs().age.isEmpty());
        QVERIFY(s.tools().personal.inputs().weight.isEmpty());
        QVERIFY(s.tools().personal.inputs().height.isEmpty());

        QVERIFY(s.files->save(s.path(u"Erik.diet"_s)));
        QVERIFY(!QFile::exists(s.path(u"Erik.pers"_s)));
        const QStringList norm = s.lines(u"Erik.norm"_s);
        QCOMPARE(norm.value(10), u"standardnorm"_s);
        QCOMPARE(norm.value(11), standard.caption);
        for (const QString& l : norm)
            QVERIFY2(!l.contains(u"Kvinna"_s) && !l.contains(u"52 år"_s), qPrintable(l));
        QVERIFY(p.registrationFile().windowTitle.endsWith(standard.caption));

        // Karin's file still gives her norm and her inputs back.
        QVERIFY(s.files->open(s.path(u"Karin.diet"_s)));
        QCOMPARE(p.norm.kind, u"personnorm"_s);
        QCOMPARE(s.tools().personal.inputs().weight, u"78"_s);
    }

    // Every tool alike: "Ny beräkning" starts the tool's inputs fresh and a
    // norm computed for the previous person gives way to the start-up norm.
    void newCalculationForgetsThePerson_data() { addToolRows(); }
    void newCalculationForgetsThePerson()
    {
        QFETCH(QString, extension);
        QFETCH(ToolStep, karin);
        Setup s;
        Program& p = *s.program;
        QVERIFY(karin(s));
        QVERIFY(p.toolSideFiles().byNormKind(p.norm.kind));
        p.registration().modified = false;
        QVERIFY(p.newCalculation());
        QCOMPARE(p.norm.kind, u"standardnorm"_s);
        QCOMPARE(p.norm.caption, s.startUpNorm().caption);
        const NormToolInputs fresh;
        QVERIFY(s.inputs().personal.age.isEmpty() && s.inputs().personal.weight.isEmpty());
        QVERIFY(!s.inputs().personal.used);
        QCOMPARE(s.inputs().own.cells, fresh.own.cells);
        QCOMPARE(s.inputs().own.gridRow, fresh.own.gridRow);
        QCOMPARE(s.inputs().harris.cells, fresh.harris.cells);
        QCOMPARE(s.inputs().activities.rows[1].text, QString());
        QCOMPARE(s.inputs().perKg.weight, fresh.perKg.weight);
        QVERIFY(!s.inputs().perKg.chosenNumber);
        QCOMPARE(s.inputs().ketogenic.cells, fresh.ketogenic.cells);
        QCOMPARE(s.inputs().ownNormValues, fresh.ownNormValues);
        QVERIFY(s.files->save(s.path(u"Erik.diet"_s)));
        QVERIFY(!QFile::exists(s.path(u"Erik"_s + extension)));
    }

    // A norm chosen from the norm table is the user's for every client: it
    // stays across "Ny beräkning".
    void newCalculationKeepsATableNorm()
    {
        Setup s;
        Program& p = *s.program;
        const std::optional<FoodRecord> row = p.tables().findByCode(u"normer"_s, u"4"_s);
        QVERIFY(row);
        NormChoice::chooseRow(p.normHost(), *row);
        const Norm chosen = p.norm;
        QVERIFY(p.newCalculation());
        QCOMPARE(p.norm.kind, u"standarnorm"_s);
        QCOMPARE(p.norm.caption, chosen.caption);
        QCOMPARE(p.norm.active, chosen.active);
    }

    // A file whose ".norm" names a tool but whose side file is missing: saved
    // again it gets no side file, and one left under the new name by another
    // registration goes.
    void missingSideFileIsNotFilledFromAnotherClient()
    {
        Setup s;
        Program& p = *s.program;
        personalNormForKarin(s);
        QVERIFY(s.files->save(s.path(u"Karin.diet"_s)));
        QVERIFY(s.files->save(s.path(u"A.diet"_s)));
        QVERIFY(QFile::remove(s.path(u"A.pers"_s)));

        QVERIFY(s.files->open(s.path(u"A.diet"_s)));
        QCOMPARE(p.norm.kind, u"personnorm"_s);
        QVERIFY(s.tools().personal.inputs().age.isEmpty());
        QVERIFY(QFile::copy(s.path(u"Karin.pers"_s), s.path(u"B.pers"_s)));
        QVERIFY(s.files->save(s.path(u"B.diet"_s)));
        QVERIFY(!QFile::exists(s.path(u"B.pers"_s)));
    }

    // Opening derives the energy split from the file's own norm before its
    // tool's side file is used: an activity registration opened after a
    // ketogenic one shows the split and the norm it showed on its own.
    void splitFollowsTheOpenedFile_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::newRow("activities") << u".akt"_s;
        QTest::newRow("personal") << u".pers"_s;
        QTest::newRow("harris") << u".harris"_s;
    }
    void splitFollowsTheOpenedFile()
    {
        QFETCH(QString, extension);
        Setup s;
        Program& p = *s.program;
        // A ketogenic registration: its split is far from the usual one.
        s.tools().ketogenic.inputs().cells = {u"8"_s, u"25"_s, u"70"_s, u"1.2"_s, u"3"_s, u"3"_s};
        QVERIFY(s.tools().ketogenic.compute() && s.tools().ketogenic.apply());
        QVERIFY(s.files->save(s.path(u"K.diet"_s)));
        QVERIFY(p.newCalculation());

        // The other registration, saved and opened on its own.
        if (extension == u".akt"_s) {
            ActivityInputs& a = s.tools().activities.inputs();
            a.age = u"30"_s;
            a.weight = u"60"_s;
            a.rows[1] = {u"Promenad (4)"_s, QString(), u"60"_s, QString(), u"4"_s};
            s.tools().activities.recompute();
        } else if (extension == u".pers"_s) {
            personalNormForKarin(s);
        } else {
            s.tools().harris.inputs().cells = {u"52"_s, u"78"_s, u"164"_s, u"1.3"_s};
            QVERIFY(s.tools().harris.accept());
        }
        QVERIFY(s.files->save(s.path(u"A.diet"_s)));
        QVERIFY(s.files->open(s.path(u"A.diet"_s)));
        const auto split = p.instSettings().appliedIdeal();
        const Norm norm = p.norm;
        QVERIFY(s.files->save(s.path(u"A.diet"_s)));

        QVERIFY(s.files->open(s.path(u"K.diet"_s)));
        QVERIFY(p.instSettings().appliedIdeal() != split);
        QVERIFY(s.files->open(s.path(u"A.diet"_s)));
        QCOMPARE(p.instSettings().appliedIdeal(), split);
        QCOMPARE(p.norm.kind, norm.kind);
        for (int i : {int(Nutrient::EnergyKcal), int(Nutrient::Protein), int(Nutrient::Fat),
                      int(Nutrient::Carbohydrate)})
            QCOMPARE(p.norm.active[std::size_t(i)], norm.active[std::size_t(i)]);
    }

    // Values no person has are refused by every tool with a message naming
    // the field and a plausible range; the norm stays.
    void implausiblePersonRefused_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        const QString weight = u"Vikten 65000 kg är inte rimlig. Skriv en vikt mellan 1 och 350 kg."_s;
        const QString height = u"Längden 2000 cm är inte rimlig. Skriv en längd mellan 40 och 250 cm."_s;
        const QString age = u"Åldern 400 år är inte rimlig. Skriv en ålder mellan 0 och 120 år."_s;
        for (const QString& tool : {u"personal"_s, u"harris"_s}) {
            QTest::newRow(qPrintable(tool + u" weight"_s)) << tool << u"weight"_s << u"65000"_s << weight;
            QTest::newRow(qPrintable(tool + u" height"_s)) << tool << u"height"_s << u"2000"_s << height;
            QTest::newRow(qPrintable(tool + u" age"_s)) << tool << u"age"_s << u"400"_s << age;
        }
        for (const QString& tool : {u"activities"_s, u"perKg"_s, u"ketogenic"_s}) {
            QTest::newRow(qPrintable(tool + u" weight"_s)) << tool << u"weight"_s << u"65000"_s << weight;
            QTest::newRow(qPrintable(tool + u" age"_s)) << tool << u"age"_s << u"400"_s << age;
        }
        QTest::newRow("own energy age") << u"own"_s << u"age"_s << u"400"_s << age;
    }
    void implausiblePersonRefused()
    {
        QFETCH(QString, tool);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        Setup s;
        Program& p = *s.program;
        NormTools& t = s.tools();
        const Norm before = p.norm;
        const auto pick = [&](QString& age, QString& weight, QString* height) -> QString& {
            return field == u"age"_s ? age : field == u"weight"_s ? weight : *height;
        };
        bool taken = true;
        QString shown;
        if (tool == u"personal"_s) {
            PersonalNorm::Inputs& in = t.personal.inputs();
            in = {u"40"_s, u"60"_s, u"165"_s};
            pick(in.age, in.weight, &in.height) = value;
            taken = t.personal.takeOver();
        } else if (tool == u"harris"_s) {
            auto& c = t.harris.inputs().cells;
            c = {u"40"_s, u"60"_s, u"165"_s, u"1.3"_s};
            pick(c[HarrisBenedict::Age], c[HarrisBenedict::Weight], &c[HarrisBenedict::Height]) = value;
            taken = t.harris.accept();
        } else if (tool == u"activities"_s) {
            ActivityInputs& a = t.activities.inputs();
            a.age = u"40"_s;
            a.weight = u"60"_s;
            pick(a.age, a.weight, nullptr) = value;
            t.activities.recompute();
            taken = p.norm.kind == u"aktivnorm"_s;
            shown = t.activities.display().problem;
        } else if (tool == u"perKg"_s) {
            PerKgInputs& k = t.perKg.inputs();
            pick(k.age, k.weight, nullptr) = value;
            t.perKg.choose(1);
            shown = k.problem;
            taken = t.perKg.activate();
        } else if (tool == u"ketogenic"_s) {
            auto& c = t.ketogenic.inputs().cells;
            c = {u"8"_s, u"25"_s, u"70"_s, u"1.2"_s, u"3"_s, u"3"_s};
            pick(c[Ketogenic::Age], c[Ketogenic::Weight], nullptr) = value;
            t.ketogenic.compute();
            s.dialogs.clear();
            taken = t.ketogenic.apply();
        } else {
            t.own.inputs().cells[OwnEnergyNorm::Age] = value;
            taken = t.own.accept();
        }
        QVERIFY(!taken);
        // The activities show it in the window (they recompute at every key);
        // the others say it in a message.
        if (tool == u"activities"_s || tool == u"perKg"_s)
            QCOMPARE(shown, message);
        if (tool != u"activities"_s)
            QCOMPARE(s.dialogs.messages.value(0), message);
        QCOMPARE(p.norm.kind, before.kind);
        QCOMPARE(p.norm.active, before.active);
    }

    // "Ange själv energinorm": the proposal is computed when the window
    // opens, so "OK" at once takes 2180 kcal; an all-zero grid is never
    // taken as a norm nor stored as a norm row.
    void ownEnergyNormNeverEmpty()
    {
        Setup s;
        Program& p = *s.program;
        OwnEnergyNorm& own = s.tools().own;
        QVERIFY(!own.accept()); // nothing computed yet
        QCOMPARE(s.dialogs.messages.value(0),
                 u"Normen har ingen energi. Fyll i uppgifterna så att normen räknas fram först."_s);
        QVERIFY(!own.saveAsNormRow());
        QVERIFY(s.dialogs.inputPrompts.isEmpty()); // no name asked for an empty norm
        QCOMPARE(p.norm.kind, u"standardnorm"_s);

        own.prepare();
        QVERIFY(own.accept());
        QCOMPARE(p.norm.kind, u"egennorm"_s);
        QCOMPARE(p.norm.active[Nutrient::EnergyKcal], 2180.0f);
        QVERIFY(p.norm.active[Nutrient::Protein] > 0);
        // A proposal of the registration (adjusted by the user) is kept when the window opens again.
        own.inputs().gridRow[Nutrient::Iron] = u"17.5"_s;
        own.prepare();
        QCOMPARE(own.inputs().gridRow[Nutrient::Iron], u"17.5"_s);
    }

    // "Aktivera" without a chosen per-kg norm refuses: the grid then holds
    // the standard norm only, which is no per-kg norm.
    void perKgActivateNeedsAChoice()
    {
        Setup s;
        Program& p = *s.program;
        PerKgNorm& k = s.tools().perKg;
        k.inputs().weight = u"20"_s;
        k.inputs().age = u"7"_s;
        k.choose(); // the age group's standard norm fills the grid
        QVERIFY(!k.inputs().gridRow.value(Nutrient::EnergyKcal).isEmpty());
        QVERIFY(!k.activate());
        QCOMPARE(s.dialogs.messages, QStringList{u"Dubbelklicka först på den norm du vill använda."_s});
        QCOMPARE(p.norm.kind, u"standardnorm"_s);
        k.choose(10);
        QVERIFY(k.activate());
        QCOMPARE(p.norm.kind, u"kgkroppsviktnorm"_s);
    }
};

QTEST_GUILESS_MAIN(TestClientNorms)
#include "tst_client_norms.moc"
