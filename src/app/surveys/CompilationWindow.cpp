#include "surveys/CompilationWindow.h"

#include "program/Program.h"
#include "surveys/CompilationTableModel.h"
#include "surveys/DietSurvey.h"
#include "text/NumberFormat.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CompilationWindow::CompilationWindow(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window), m_program(program), m_survey(program.dietSurvey())
{
    setObjectName(u"FormForsk2"_s);
    setWindowTitle(u"Sammanställning"_s);
    auto* layout = new QVBoxLayout(this);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(u"PageControl1"_s);
    m_model = new CompilationTableModel(m_survey, this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(u"Grid1"_s);
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pages->addTab(m_grid, u"Sammanställning"_s);

    m_statistics = new QTableWidget(this);
    m_statistics->setObjectName(u"GridStatistik"_s);
    m_statistics->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_statistics->verticalHeader()->hide();
    m_pages->addTab(m_statistics, u"Statistik"_s);

    m_problems = new QListWidget(this);
    m_problems->setObjectName(u"ListBoxKontroll"_s);
    m_pages->addTab(m_problems, u"Kontroll"_s);
    layout->addWidget(m_pages, 1);

    auto* buttons = new QHBoxLayout;
    auto* excel = new QPushButton(u"Till Excel"_s, this);
    excel->setObjectName(u"Button1"_s);
    excel->setToolTip(u"Sparar som Excel-arbetsbok (.xlsx); ett namn som slutar på .skv ger semikolonfil."_s);
    auto* longFormat = new QPushButton(u"Långt format"_s, this);
    longFormat->setObjectName(u"ButtonLangtFormat"_s);
    longFormat->setToolTip(
        u"En rad per person, dag och näringsämne, för R, SPSS eller pandas (kommaseparerad, UTF-8)."_s);
    buttons->addStretch(1);
    buttons->addWidget(longFormat);
    buttons->addWidget(excel);
    layout->addLayout(buttons);

    connect(excel, &QPushButton::clicked, this, [this] { m_survey.exportCompilation(); });
    connect(longFormat, &QPushButton::clicked, this, [this] { m_survey.exportLongFormat(); });
    connect(&m_survey, &DietSurvey::compiled, this, &CompilationWindow::showCompilation);
    connect(&m_survey, &DietSurvey::compilationRequested, this, [this] {
        show();
        raise();
    });
    showCompilation();
    resize(1000, 550);
}

void CompilationWindow::showCompilation()
{
    const NutrientList& names = m_program.nutrients();
    const std::vector<NutrientStatistics>& stats = m_survey.statistics();
    const QStringList heads = SurveyStatistics::headings();
    m_statistics->clear();
    m_statistics->setColumnCount(int(heads.size()));
    m_statistics->setHorizontalHeaderLabels(heads);
    m_statistics->setRowCount(int(stats.size()));
    for (int r = 0; r < int(stats.size()); ++r) {
        const NutrientStatistics& s = stats[std::size_t(r)];
        const NutrientInfo& info = names.byIndex(s.nutrientIndex);
        const int d = SurveyStatistics::shownDecimals(info.decimals);
        auto number = [d](double v) { return NumberFormat::fixed(v, d); };
        const QStringList cells = {
            info.shortName,
            info.unit,
            QString::number(s.persons),
            QString::number(s.personsLacking),
            s.persons > 0 ? number(s.mean) : QString(),
            s.standardDeviation ? number(*s.standardDeviation) : QString(),
            s.persons > 0 ? number(s.median) : QString(),
            s.persons > 0 ? number(s.percentile10) : QString(),
            s.persons > 0 ? number(s.percentile90) : QString(),
            s.norm ? number(*s.norm) : QString(),
            s.percentBelowNorm ? NumberFormat::fixed(*s.percentBelowNorm, SurveyStatistics::ShareDecimals)
                               : QString(),
        };
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c >= 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_statistics->setItem(r, c, item);
        }
    }
    m_statistics->resizeColumnsToContents();

    m_problems->clear();
    for (const SurveyProblem& p : m_survey.compilation().problems())
        m_problems->addItem(p.text);
    const int count = int(m_survey.compilation().problems().size());
    m_pages->setTabText(2, count > 0 ? u"Kontroll (%1)"_s.arg(count) : u"Kontroll"_s);
}

void CompilationWindow::showEvent(QShowEvent* event)
{
    m_survey.setCompilationVisible(true);
    QWidget::showEvent(event);
}

void CompilationWindow::hideEvent(QHideEvent* event)
{
    m_survey.setCompilationVisible(false);
    QWidget::hideEvent(event);
}
