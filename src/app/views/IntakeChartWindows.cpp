#include "views/IntakeChartWindows.h"

#include "program/WidgetNames.h"
#include "views/AnalysisViews.h"
#include "views/EnergyPieView.h"
#include "views/LabelledBarsWidget.h"
#include "views/ResultDisplay.h"

#include <QButtonGroup>
#include <QChart>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{

QString energyPercent(float v)
{
    return QString::number(double(v), 'f', 1) + u" energi%"_s;
}

} // namespace

NutrientSourcesWindow::NutrientSourcesWindow(AnalysisViews& views, QWidget* mainWindow)
    : AnalysisWindow(u"FormGramTotal"_s, u"Varifrån kommer näringen."_s, mainWindow), m_views(views)
{
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    m_measures = new QListWidget(this);
    m_measures->setObjectName(u"ListBoxNv"_s);
    m_measures->addItems(NutrientSources::measureItems(views.source()));
    m_measures->setCurrentRow(views.sourcesMeasure());
    m_measures->setMaximumWidth(180);
    left->addWidget(m_measures, 1);
    m_days = radioGroup(u"RadioGroup1"_s, QString(), {u"Aktuell dag"_s, u"Summa alla dagar"_s}, this);
    left->addWidget(m_days->buttons().first()->parentWidget());
    layout->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* hint = new QLabel(u"Klicka på Vikt för att se vilka livsmedel som ingår i beräkningen.\n"
                            u"Klicka på ett näringsämne för att se varifrån näringsämnet kommer.\n"
                            u"Utskrift: Håll nere ALT och tryck på PrtScr-tangenten, Starta sedan t.ex. Word "
                            u"och klistra in."_s,
                            this);
    hint->setObjectName(u"LabelKlickaPaVikt"_s);
    right->addWidget(hint);
    auto* chartRow = new QHBoxLayout;
    m_chart = new LabelledBarsWidget(this);
    m_chart->setObjectName(u"Chart1"_s);
    chartRow->addWidget(m_chart, 1);
    m_pager = new QWidget(this);
    m_pager->setObjectName(u"SpinButton1"_s);
    auto* pagerLayout = new QVBoxLayout(m_pager);
    pagerLayout->setContentsMargins(0, 0, 0, 0);
    auto* up = new QToolButton(m_pager);
    up->setObjectName(u"SpinButton1Up"_s);
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton(m_pager);
    down->setObjectName(u"SpinButton1Down"_s);
    down->setArrowType(Qt::DownArrow);
    pagerLayout->addWidget(up);
    pagerLayout->addWidget(down);
    chartRow->addWidget(m_pager);
    right->addLayout(chartRow, 1);
    layout->addLayout(right, 1);
    resize(820, 560);

    connect(m_measures, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            m_views.setSourcesMeasure(row);
    });
    connect(m_days, &QButtonGroup::idClicked, this,
            [this](int id) { m_views.setSourcesDays(NutrientSources::Days(id)); });
    // As on the main window: the up arrow shows the previous page (the first
    // bars are on top), the down arrow the next; neither wraps.
    connect(up, &QToolButton::clicked, this, [this] {
        if (m_page > 0)
            --m_page;
        showPage();
    });
    connect(down, &QToolButton::clicked, this, [this] {
        const int bars = int(m_views.sources().bars.size());
        if ((m_page + 1) * m_perPage < bars)
            ++m_page;
        showPage();
    });
    connect(&views, &AnalysisViews::sourcesRefreshed, this, [this] {
        const NutrientSources::Ranking& r = m_views.sources();
        setWindowTitle(r.title);
        m_chart->setBars(r.bars);
        pageSources();
    });
}

void NutrientSourcesWindow::pageSources()
{
    const int n = int(m_views.sources().bars.size());
    m_perPage = ResultDisplay::barsPerPage(n, m_chart->height());
    m_pager->setVisible(n > m_perPage);
    if (m_page * m_perPage >= n)
        m_page = 0;
    showPage();
}

void NutrientSourcesWindow::showPage()
{
    m_chart->setPage(m_page * m_perPage, m_perPage);
}

void NutrientSourcesWindow::resizeEvent(QResizeEvent* event)
{
    AnalysisWindow::resizeEvent(event);
    pageSources();
}

FoodGroupsWindow::FoodGroupsWindow(AnalysisViews& views, QWidget* mainWindow)
    : AnalysisWindow(u"FormLivsmedelsgrupper"_s, u"Antalet gram per livsmedelsgrupp."_s, mainWindow)
{
    auto* layout = new QVBoxLayout(this);
    QButtonGroup* level =
        radioGroup(u"rgrupp1"_s, QString(), {u"Aktuell dag"_s, u"Medelvärde per dag"_s}, this, false);
    layout->addWidget(level->buttons().first()->parentWidget());
    m_chart = new LabelledBarsWidget(this);
    m_chart->setObjectName(u"ChartLivsgrupper"_s);
    m_chart->setTitle(u"Gram per livsmedelsgrupp."_s);
    layout->addWidget(m_chart, 1);
    layout->addWidget(
        named(new QLabel(u"Livsmedel ur Livsmedelsverkets tabell räknas i sin grupp, sammansatta rätter i en "
                         u"egen grupp.\nLivsmedel utan grupp och livsmedel utanför tabellen hamnar i gruppen "
                         u"okänt.\n"
                         u"Om du sätter x i rutan nedan visas endast Livsmedelsverkets råvarugrupper när "
                         u"du söker livsmedel."_s,
                         this),
              u"LabelEndastLivsmedelUr"_s));
    m_rawOnly = new QCheckBox(u"Visa endast livsmedel ur råvarugrupperna vid livsmedelssökning."_s, this);
    m_rawOnly->setObjectName(u"CheckBoxEndastRavaror"_s);
    layout->addWidget(m_rawOnly);
    resize(620, 460);
    connect(level, &QButtonGroup::idClicked, this,
            [&views](int id) { views.setFoodGroupLevel(FoodGroups::Level(id)); });
    connect(m_rawOnly, &QCheckBox::toggled, this, [this, &views](bool on) {
        views.rawFoodsOnly = on;
        emit buttonCaptionChanged(views.foodGroupsButtonCaption());
    });
    connect(&views, &AnalysisViews::foodGroupsRefreshed, this,
            [this, &views] { m_chart->setBars(views.foodGroups()); });
}

FatCompositionWindow::FatCompositionWindow(AnalysisViews& views, QWidget* mainWindow)
    : AnalysisWindow(u"FormFettStapel"_s, u"Fettsammansättning energi %"_s, mainWindow)
{
    auto* layout = new QVBoxLayout(this);
    QButtonGroup* display = radioGroup(u"RadioGroupFett"_s, QString(),
                                       {u"Staplar"_s, u"Cirkel"_s, u"Omega 3 + Omega 6"_s}, this, false);
    layout->addWidget(display->buttons().first()->parentWidget());
    m_bars = new LabelledBarsWidget(this);
    m_bars->setObjectName(u"ChartFettStapel"_s);
    m_bars->setTitle(u"Fettets andel av totala energin"_s);
    m_bars->setMarkText(energyPercent);
    layout->addWidget(m_bars, 1);
    m_pie = new EnergyPieView(u"% av energin från fett"_s, this);
    m_pie->setObjectName(u"ChartFettCirkel"_s);
    layout->addWidget(m_pie, 1);
    auto* omegaRow = new QHBoxLayout;
    m_omega = new LabelledBarsWidget(this);
    m_omega->setObjectName(u"ChartOmega"_s);
    m_omega->setTitle(u"Gram och procent av totala energin för  omega3, omega6"_s);
    m_omega->setMarkText(energyPercent);
    m_ratio = new LabelledBarsWidget(this);
    m_ratio->setObjectName(u"ChartKvot"_s);
    m_ratio->setTitle(u"Omega6 / Omega3"_s);
    m_ratio->setAxisMaximum(FatComposition::RatioAxisMaximum);
    m_ratio->setMarkText([](float v) { return QString::number(double(v), 'f', 1); });
    omegaRow->addWidget(m_omega, 2);
    omegaRow->addWidget(m_ratio, 1);
    layout->addLayout(omegaRow, 1);
    // "Staplar" until the user chooses otherwise.
    m_pie->hide();
    m_omega->hide();
    m_ratio->hide();
    resize(640, 380);
    connect(display, &QButtonGroup::idClicked, this,
            [&views](int id) { views.setFatDisplay(FatComposition::Display(id)); });
    connect(&views, &AnalysisViews::fatRefreshed, this, [this, &views] {
        const FatComposition::View& v = views.fat();
        m_bars->setVisible(v.display == FatComposition::Display::Bars);
        m_pie->setVisible(v.display == FatComposition::Display::Pie);
        m_omega->setVisible(v.display == FatComposition::Display::Omega);
        m_ratio->setVisible(v.display == FatComposition::Display::Omega);
        switch (v.display) {
        case FatComposition::Display::Bars:
            m_bars->setBars(v.bars);
            break;
        case FatComposition::Display::Pie:
            m_pie->setSlices(v.slices);
            break;
        case FatComposition::Display::Omega:
            m_omega->setBars(v.bars);
            m_ratio->setBars({v.ratio});
            break;
        }
    });
}
