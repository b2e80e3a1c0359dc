#include "views/ResultPanel.h"

#include "program/Program.h"
#include "views/BarChartWidget.h"
#include "views/EnergyPieView.h"
#include "views/DayColoursWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using ResultDisplay::ChartMode;

ResultPanel::ResultPanel(Program& program, QWidget* parent) : QWidget(parent), m_program(program)
{
    setObjectName(u"ResultPanel"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    auto* views = new QButtonGroup(this);
    auto* modes = new QButtonGroup(this);
    auto addTool = [&](const QString& caption, const QString& name, QButtonGroup* group, int id) {
        auto* b = new QToolButton(this);
        b->setText(caption);
        b->setObjectName(name);
        b->setCheckable(true);
        group->addButton(b, id);
        buttons->addWidget(b);
        return b;
    };
    addTool(u"Måltid"_s, u"SpeedButton9"_s, views, int(ViewMode::Meal))->setChecked(true);
    addTool(u"Dag"_s, u"SpeedButton10"_s, views, int(ViewMode::Day));
    addTool(u"Dagar"_s, u"SpeedButton11"_s, views, int(ViewMode::Days));
    buttons->addSpacing(12);
    addTool(u"Staplar"_s, u"SpeedButton5"_s, modes, int(ChartMode::Bars))->setChecked(true);
    addTool(u"Energicirklar"_s, u"SpeedButton6"_s, modes, int(ChartMode::Pies));
    m_missingButton = addTool(u"Saknade värden"_s, u"SpeedButton8"_s, modes, int(ChartMode::MissingValues));
    m_missingButton->setToolTip(u"Klicka här för att se vilka näringsämnen som saknas"_s);
    buttons->addStretch(1);
    m_alcohol = new QCheckBox(u"Räkna med Alkohol"_s, this);
    m_alcohol->setObjectName(u"CheckboxAlkohol"_s);
    m_alcohol->setChecked(true);
    m_alcohol->hide();
    buttons->addWidget(m_alcohol);
    layout->addLayout(buttons);

    m_barsPage = new QWidget(this);
    auto* barsLayout = new QVBoxLayout(m_barsPage);
    barsLayout->setContentsMargins(0, 0, 0, 0);
    m_memoStapel =
        new QLabel(u"För att få staplar måste du ange hur stor\ndel av dagsbehovet som denna måltid ska ge.\n"
                   "Det gör du under Arkiv/Inställningar."_s,
                   m_barsPage);
    m_memoStapel->setObjectName(u"MemoStapel"_s);
    m_memoStapel->setStyleSheet(u"color: red;"_s);
    m_memoStapel->hide();
    m_bars = new BarChartWidget(m_barsPage);
    barsLayout->addWidget(m_memoStapel);
    barsLayout->addWidget(m_bars, 1);
    layout->addWidget(m_barsPage, 1);

    m_piesPage = new QWidget(this);
    auto* piesLayout = new QHBoxLayout(m_piesPage);
    piesLayout->setContentsMargins(0, 0, 0, 0);
    m_actualPie = new EnergyPieView(u"Energifördelning VERKLIG"_s, m_piesPage);
    m_actualPie->setObjectName(u"ChartEnergi"_s);
    m_idealPie = new EnergyPieView(u"Energifördelning IDEAL"_s, m_piesPage);
    m_idealPie->setObjectName(u"ChartEnergiRek"_s);
    piesLayout->addWidget(m_actualPie);
    piesLayout->addWidget(m_idealPie);
    m_piesPage->hide();
    layout->addWidget(m_piesPage, 1);

    auto* controls = new QHBoxLayout;
    m_zoomOut = new QPushButton(u"Zoom -"_s, this);
    m_zoomOut->setObjectName(u"Button1"_s);
    m_zoomIn = new QPushButton(u"Zoom +"_s, this);
    m_zoomIn->setObjectName(u"Button2"_s);
    m_percent = new QPushButton(u"%"_s, this);
    m_percent->setObjectName(u"ButtonProcent"_s);
    // The paging arrows: up shows the previous page of bars, down the next; neither wraps.
    m_pager = new QWidget(this);
    m_pager->setObjectName(u"SpinButton1"_s);
    auto* pagerLayout = new QVBoxLayout(m_pager);
    pagerLayout->setContentsMargins(0, 0, 0, 0);
    pagerLayout->setSpacing(0);
    m_pageUp = new QToolButton(m_pager);
    m_pageUp->setObjectName(u"SpinButton1Up"_s);
    m_pageUp->setArrowType(Qt::UpArrow);
    m_pageDown = new QToolButton(m_pager);
    m_pageDown->setObjectName(u"SpinButton1Down"_s);
    m_pageDown->setArrowType(Qt::DownArrow);
    pagerLayout->addWidget(m_pageUp);
    pagerLayout->addWidget(m_pageDown);
    controls->addWidget(m_zoomOut);
    controls->addWidget(m_zoomIn);
    controls->addWidget(m_percent);
    controls->addWidget(m_pager);
    controls->addStretch(1);
    layout->addLayout(controls);

    m_dayColours = new DayColoursWindow(program, this);
    m_dayColours->hide();

    connect(views, &QButtonGroup::idClicked, this, &ResultPanel::setViewMode);
    connect(modes, &QButtonGroup::idClicked, this, [this](int id) { setChartMode(ChartMode(id)); });
    connect(m_zoomOut, &QPushButton::clicked, this, [this] {
        m_zoomIn->setVisible(m_state.zoomOut());
        m_bars->setAxisMaximum(m_state.axisMaximum);
    });
    connect(m_zoomIn, &QPushButton::clicked, this, [this] {
        m_zoomIn->setVisible(m_state.zoomIn());
        m_bars->setAxisMaximum(m_state.axisMaximum);
    });
    connect(m_percent, &QPushButton::clicked, this, [this] {
        m_state.captionIsPercent = !m_state.captionIsPercent;
        m_percent->setText(m_state.captionIsPercent ? u"%"_s : u"Värde"_s);
        m_program.recalculateAll();
    });
    connect(m_pageUp, &QToolButton::clicked, this, [this] {
        if (m_state.page > 0)
            --m_state.page;
        showPage();
    });
    connect(m_pageDown, &QToolButton::clicked, this, [this] {
        if (m_state.page + 1 < pageCount())
            ++m_state.page;
        showPage();
    });
    connect(m_alcohol, &QCheckBox::toggled, this, [this](bool on) {
        m_program.alcoholFactor = on ? Program::DefaultAlcoholFactor : 0;
        m_program.recalculateAll();
    });
    connect(m_dayColours, &DayColoursWindow::shownItemChanged, this, [this](int item) {
        m_state.daysViewItem = item;
        m_program.recalculateAll();
    });
    connect(&m_program, &Program::chartsRefresh, this, &ResultPanel::refresh);
    connect(&m_program, &Program::selectionChanged, this, [this] {
        updatePaging();
        m_program.recalculateAll();
    });
    m_bars->setAxisMaximum(m_state.axisMaximum);
}

void ResultPanel::setViewMode(int mode)
{
    m_program.viewMode = ViewMode(mode);
    emit mealButtonColoursChanged(m_program.viewMode == ViewMode::Day);
    if (m_program.viewMode == ViewMode::Days) {
        m_dayColours->refresh();
        m_dayColours->show();
    } else {
        m_dayColours->hide();
    }
    m_program.recalculateAll();
}

void ResultPanel::setChartMode(ChartMode mode)
{
    m_state.mode = mode;
    const bool pies = mode == ChartMode::Pies;
    m_barsPage->setVisible(!pies);
    m_piesPage->setVisible(pies);
    m_alcohol->setVisible(pies);
    m_missingButton->setVisible(!pies || mode == ChartMode::MissingValues);
    m_bars->setScaleVisible(mode == ChartMode::Bars);
    updatePaging();
    m_program.recalculateAll();
}

void ResultPanel::updatePaging()
{
    const int n = m_program.selection().count();
    m_state.barsPerPage = ResultDisplay::barsPerPage(n, m_bars->height());
    const int pages = pageCount();
    m_pager->setVisible(m_state.mode != ChartMode::Pies && m_state.barsPerPage < n);
    if (m_state.page >= pages)
        m_state.page = pages - 1;
}

int ResultPanel::pageCount() const
{
    const int n = m_program.selection().count();
    return std::max(1, (n + m_state.barsPerPage - 1) / m_state.barsPerPage);
}

void ResultPanel::showPage()
{
    m_bars->setPage(m_state.page * m_state.barsPerPage, m_state.barsPerPage);
}

void ResultPanel::refresh()
{
    if (m_program.startUpInProgress())
        return;
    if (m_state.mode == ChartMode::Pies) {
        const ResultDisplay::Pies pies = ResultDisplay::buildPies(m_program);
        m_actualPie->setSlices(pies.actual);
        m_idealPie->setSlices(pies.ideal);
    } else {
        ResultDisplay::BarChart chart = ResultDisplay::buildBars(m_program, m_state);
        m_memoStapel->setVisible(chart.mealShareNoteVisible);
        m_missingButton->setStyleSheet(chart.missingValuesRed ? u"color: red;"_s : u"color: navy;"_s);
        m_bars->setChart(std::move(chart));
        showPage();
    }
}

void ResultPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updatePaging();
    showPage();
}
