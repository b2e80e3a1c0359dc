#include "views/CatalogueViewWindows.h"

#include "views/AnalysisViews.h"
#include "views/EnergyPieView.h"
#include "views/FoodEnergy.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

TopListWindow::TopListWindow(AnalysisViews& views, QWidget* mainWindow)
    : AnalysisWindow(u"FormToppen"_s, u"Topplistan"_s, mainWindow), m_views(views)
{
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    m_nutrients = new QListWidget(this);
    m_nutrients->setObjectName(u"ListBox1"_s);
    m_nutrients->addItems(TopList::nutrientItems(views.source()));
    m_nutrients->setMaximumWidth(180);
    left->addWidget(m_nutrients, 1);
    m_sources = radioGroup(u"RadioGroup1"_s, QString(), TopList::sourceItems(), this);
    left->addWidget(m_sources->buttons().first()->parentWidget());
    auto* print = new QPushButton(u"Utskrift"_s, this);
    print->setObjectName(u"ButtonUtskrift"_s);
    left->addWidget(print);
    layout->addLayout(left);
    auto* right = new QVBoxLayout;
    m_heading = new QLabel(TopList::headingOf(TopList::Source::National100g), this);
    m_heading->setObjectName(u"Label2"_s);
    right->addWidget(m_heading);
    m_lines = new QStringListModel(this);
    m_list = new QListView(this);
    m_list->setObjectName(u"ListBoxSynlig"_s);
    m_list->setModel(m_lines);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The values are right-aligned in a fixed field: a fixed-pitch font keeps them in columns.
    m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_list->setUniformItemSizes(true);
    right->addWidget(m_list, 1);
    layout->addLayout(right, 1);
    resize(760, 560);

    connect(m_nutrients, &QListWidget::currentRowChanged, this, [this] { build(); });
    connect(m_sources, &QButtonGroup::idClicked, this, [this] { build(); });
    connect(print, &QPushButton::clicked, this, [this] { m_views.writeTopList(); });
    connect(&views, &AnalysisViews::topListRefreshed, this, [this] {
        const TopList::List& l = m_views.topList();
        m_heading->setText(l.heading);
        setWindowTitle(l.heading);
        m_lines->setStringList(l.lines);
    });
}

int TopListWindow::lineCount() const
{
    return m_lines->rowCount();
}

QString TopListWindow::line(int row) const
{
    return m_lines->data(m_lines->index(row), Qt::DisplayRole).toString();
}

void TopListWindow::build()
{
    m_views.buildTopList(TopList::Source(std::max(0, m_sources->checkedId())), m_nutrients->currentRow());
}

FoodNutrientWindow::FoodNutrientWindow(AnalysisViews& views, QWidget* mainWindow)
    : AnalysisWindow(u"FormVisaNv"_s, u"Näring per 100 g"_s, mainWindow)
{
    auto* layout = new QGridLayout(this);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_left = new QListWidget(this);
    m_left->setObjectName(u"ListBoxVisaNv"_s);
    m_left->setFont(fixed);
    m_right = new QListWidget(this);
    m_right->setObjectName(u"ListBoxVisaNv1"_s);
    m_right->setFont(fixed);
    layout->addWidget(m_left, 0, 0);
    layout->addWidget(m_right, 0, 1);
    m_leftPie = new EnergyPieView(u"Energifördelning"_s, this);
    m_leftPie->setObjectName(u"ChartEnergi"_s);
    m_rightPie = new EnergyPieView(u"Energifördelning"_s, this);
    m_rightPie->setObjectName(u"ChartEnergi2"_s);
    layout->addWidget(m_leftPie, 1, 0);
    layout->addWidget(m_rightPie, 1, 1);
    auto* all = new QCheckBox(u"Visa alla näringsämnen"_s, this);
    all->setObjectName(u"CheckBoxVisaAllaNv"_s);
    auto* lock = new QCheckBox(u"Lås vänstra fönstret"_s, this);
    lock->setObjectName(u"CheckBoxLatsta"_s);
    m_autoClose = new QCheckBox(u"Stäng detta fönster automatiskt"_s, this);
    m_autoClose->setObjectName(u"CheckBoxStayOnTop"_s);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(all);
    boxes->addWidget(lock);
    boxes->addWidget(m_autoClose);
    layout->addLayout(boxes, 2, 0, 1, 2);
    resize(640, 640);

    connect(all, &QCheckBox::toggled, this, [&views](bool on) { views.foodView.showAll = on; });
    connect(lock, &QCheckBox::toggled, this, [&views](bool on) { views.foodView.lockLeft = on; });
    connect(m_autoClose, &QCheckBox::toggled, this, [&views](bool on) { views.foodView.autoClose = on; });
    // A line chosen in one list is chosen in the other as well.
    connect(m_left, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < m_right->count() && m_right->currentRow() != row)
            m_right->setCurrentRow(row);
    });
    connect(m_right, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < m_left->count() && m_left->currentRow() != row)
            m_left->setCurrentRow(row);
    });
    connect(&views, &AnalysisViews::foodNutrientsShown, this, [this, &views] {
        const int selected = m_left->currentRow();
        m_left->clear();
        m_left->addItems(views.foodView.left);
        m_right->clear();
        m_right->addItems(views.foodView.right);
        m_leftPie->setSlices(FoodEnergy::slices(views.foodView.leftShares));
        m_rightPie->setSlices(FoodEnergy::slices(views.foodView.rightShares));
        showBeside();
        if (selected >= 0 && selected < m_left->count())
            m_left->setCurrentRow(selected);
    });
}
