#include "printing/PrintSelectionWindow.h"

#include "ReportOutputs.h"
#include "ReportPainter.h"
#include "lang/LanguageText.h"
#include "program/Program.h"
#include "program/ReportSourceOf.h"
#include "program/WidgetNames.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{

QButtonGroup* radioGroup(QWidget* parent, QVBoxLayout* layout, const QString& name, const QString& caption,
                         const QStringList& items, QGroupBox** box = nullptr)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    auto* inner = new QVBoxLayout(group);
    auto* buttons = new QButtonGroup(group);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], group);
        b->setObjectName(name + u'_' + QString::number(i));
        buttons->addButton(b, i);
        inner->addWidget(b);
    }
    buttons->button(0)->setChecked(true);
    layout->addWidget(group);
    if (box)
        *box = group;
    return buttons;
}

QCheckBox* checkBox(QWidget* parent, QVBoxLayout* layout, const QString& name, const QString& caption,
                    bool on)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setChecked(on);
    layout->addWidget(c);
    return c;
}

} // namespace

PrintSelectionWindow::PrintSelectionWindow(Program& program, QWidget* parent)
    : QDialog(parent), m_program(program)
{
    setObjectName(u"FormUtskriftsval2"_s);
    setWindowTitle(u"Välj typ av utskrift"_s);
    auto* layout = new QVBoxLayout(this);

    layout->addWidget(named(new QLabel(u"Utskriftsrubrik"_s, this), u"LabelUtskriftsrubrik"_s));
    m_title = new QLineEdit(this);
    m_title->setObjectName(u"EditRubrik"_s);
    layout->addWidget(m_title);
    m_scope = radioGroup(this, layout, u"RadioGroup1"_s, u"Vad ska skrivas ut?"_s,
                         {u"Aktuell måltid"_s, u"Aktuell dag"_s, u"Alla dagar"_s});
    m_level = radioGroup(this, layout, u"RadioGroup2"_s, u"Hur detaljerad ska utskriften vara?"_s,
                         {u"Alla livsmedel i detalj"_s, u"Endast måltidssummor"_s, u"Endast dagsummor"_s,
                          u"Endast periodsumma"_s});
    m_energy = checkBox(this, layout, u"CheckBoxFettsammansattning"_s, u"Skriv fettsammansättning"_s, true);
    m_bars = checkBox(this, layout, u"CheckBoxDiagram"_s, u"Stapeldiagram"_s, true);
    m_toFile = checkBox(this, layout, u"CheckBox1"_s, u"Skriv till fil"_s, false);
    m_toFile->setToolTip(u"Utskriften läggs i en så kallad RTF-fil som sedan kan  öppnas t.ex. med Word"_s);
    m_fileType = radioGroup(this, layout, u"RadioGroup3"_s, u"Vilken typ av fil?"_s,
                            {u"Acrobat Reader (PDF)"_s, u"Word (RTF)"_s, u"Excel"_s, u"Internet (HTML)"_s},
                            &m_fileTypeBox);
    m_pies = checkBox(this, layout, u"CheckBoxCirkeldiagram"_s, u"Cirkeldiagram"_s, false);
    m_notes = checkBox(this, layout, u"CheckBoxPersonInfo"_s, u"Info om denna beräkning"_s, false);
    m_compact = checkBox(this, layout, u"CheckBoxKomprimerad"_s, u"Komprimerad utskrift"_s, false);
    // The day curve of each printed day, on pages of their own after the report.
    m_dayCurve = checkBox(this, layout, u"CheckBoxDygnskurva"_s, DayCurvePrint::caption(), false);
    m_dayCurve->setToolTip(u"Näringen under dygnet, med blodsocker och insulin som i fönstret, för varje "
                           "dag som skrivs ut och har klockslag eller värden att visa"_s);
    // One page for the client instead of the detailed lines: the period
    // (and each day unless only the period sum is asked for) or the day.
    m_summary = checkBox(this, layout, u"CheckBoxSammanfattning"_s, u"Sammanfattning för klienten"_s, false);
    m_summary->setToolTip(u"En sida per period eller dag: intag mot rekommendation, energifördelning och "
                          "anteckningar, lätt att läsa för klienten"_s);
    m_write = new QPushButton(u"Skriv"_s, this);
    m_write->setObjectName(u"ButtonSkriv"_s);
    layout->addWidget(m_write);

    connect(m_toFile, &QCheckBox::toggled, this, [this](bool on) {
        m_selection.setToFile(on);
        showEnabling();
    });
    connect(m_pies, &QCheckBox::toggled, this, [this](bool on) { m_selection.setPies(on); });
    connect(m_write, &QPushButton::clicked, this, &PrintSelectionWindow::print);
    showEnabling();
}

void PrintSelectionWindow::showEnabling()
{
    m_fileTypeBox->setEnabled(m_selection.fileTypeEnabled());
    m_pies->setEnabled(m_selection.piesEnabled());
    const QSignalBlocker block(m_pies);
    m_pies->setChecked(m_selection.pies());
}

void PrintSelectionWindow::takeInputs()
{
    m_selection.title = m_title->text();
    m_selection.scope = m_scope->checkedId();
    m_selection.level = m_level->checkedId();
    m_selection.energyBlock = m_energy->isChecked();
    m_selection.bars = m_bars->isChecked();
    m_selection.fileType = m_fileType->checkedId();
    m_selection.notes = m_notes->isChecked();
    m_selection.compact = m_compact->isChecked();
    m_selection.dayCurve = m_dayCurve->isChecked();
    m_selection.summary = m_summary->isChecked();
    if (dayCurveView)
        m_selection.dayCurveView = dayCurveView();
}

void PrintSelectionWindow::print()
{
    takeInputs();
    ReportOutputs writer;
    PrintSelection::Result r = m_selection.print(reportSourceOf(m_program), m_program.dialogs(), writer);
    if (r.outcome != PrintSelection::Outcome::Preview)
        return;
    if (showPreview)
        showPreview(r.document);
    else
        previewDialog(r.document, this, languageText(m_program.language(), u"Förhandsgranskning"_s));
}

void PrintSelectionWindow::preparePrinter(QPrinter& printer, const ReportDocument& document)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // The name a print to a file proposes: the registration's own, never
    // the page heading (which may hold a "/" and cannot be a file name).
    const QFileInfo pdf(document.pdfPath);
    printer.setDocName(pdf.completeBaseName());
    if (!document.pdfPath.isEmpty())
        printer.setOutputFileName(document.pdfPath);
    printer.setOutputFormat(QPrinter::NativeFormat);
}

void PrintSelectionWindow::previewDialog(const ReportDocument& document, QWidget* parent,
                                         const QString& title)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, document);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(u"ReportPreview"_s);
    dialog.setWindowTitle(title);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&document](QPrinter* p) {
        ReportPainter painter(document);
        painter.print(*p);
    });
    dialog.resize(1000, 800);
    dialog.exec();
}
