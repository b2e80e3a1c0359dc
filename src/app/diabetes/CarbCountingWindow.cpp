#include "diabetes/CarbCountingWindow.h"

#include "diabetes/DiabetesTools.h"
#include "diabetes/DoseText.h"
#include "diabetes/TypedCell.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

using namespace Qt::StringLiterals;

namespace
{
constexpr int RatioColumn = 2;
}

CarbCountingWindow::CarbCountingWindow(DiabetesTools& tools, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_tools(tools)
{
    setObjectName(u"FormKolhydratrakning"_s);
    setWindowTitle(u"Beräkning av Insulindos enligt kolhydratmetoden."_s);
    auto* layout = new QVBoxLayout(this);

    m_grid = new QTableWidget(MealDoses::Rows, 4, this);
    m_grid->setObjectName(u"StringGrid1"_s);
    m_grid->setHorizontalHeaderLabels({u"Måltid"_s, u"Kolh. g"_s, u"Kolhydratkvot"_s, u"Insulindos"_s});
    m_grid->verticalHeader()->hide();
    for (int r = 0; r < MealDoses::Rows; ++r) {
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem;
            if (c != RatioColumn)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_grid->setItem(r, c, item);
        }
        m_grid->item(r, 0)->setText(m_tools.mealName(r + 1));
    }
    m_grid->setColumnWidth(0, 110);
    // All ten rows in view, without scrolling.
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setFixedHeight(m_grid->horizontalHeader()->sizeHint().height() + MealDoses::Rows * 22 + 4);
    layout->addWidget(m_grid);

    auto* note = new QLabel(u"Om kolhydratkvoten är 1:10 skriver du 10 i kolumnen \n"
                            "kolhydratkvot, om den är 1:5 skriver du 5 osv."_s,
                            this);
    note->setObjectName(u"LabelNot"_s);
    layout->addWidget(note);
    // Every dose shown is arithmetic on the user's own ratios, and says so.
    auto* calculated = new QLabel(DoseText::calculationNote(), this);
    calculated->setObjectName(u"LabelBeraknat"_s);
    calculated->setStyleSheet(u"color: maroon;"_s);
    layout->addWidget(calculated);

    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    auto* series = new QHorizontalBarSeries(chart);
    m_bars = new QBarSet(u"Insulindos"_s, series);
    for (int r = 0; r < MealDoses::Rows; ++r)
        m_bars->append(0);
    series->append(m_bars);
    series->setLabelsVisible(false);
    chart->addSeries(series);
    m_labels = new QBarCategoryAxis(chart);
    chart->addAxis(m_labels, Qt::AlignLeft);
    series->attachAxis(m_labels);
    auto* values = new QValueAxis(chart);
    values->setLabelFormat(u"%.1f"_s);
    chart->addAxis(values, Qt::AlignBottom);
    series->attachAxis(values);
    m_chart = new QChartView(chart, this);
    m_chart->setObjectName(u"Chart1"_s);
    // Ten labelled bars need the height, or the axis shortens their labels.
    m_chart->setMinimumHeight(340);
    m_chart->hide();
    layout->addWidget(m_chart, 1);

    connect(m_grid, &QTableWidget::itemChanged, this, &CarbCountingWindow::cellEdited);
    connect(&m_tools, &DiabetesTools::dosesChanged, this, &CarbCountingWindow::refresh);
    resize(480, 760);
    refresh();
}

void CarbCountingWindow::cellEdited(QTableWidgetItem* item)
{
    if (m_filling || item->column() != RatioColumn)
        return;
    m_tools.setRatio(item->row() + 1, item->text());
}

void CarbCountingWindow::refresh()
{
    const MealDoses::Table& t = m_tools.doses();
    m_filling = true;
    // The axis counts from the bottom; the first meal is drawn at the top.
    QStringList labels;
    double highest = 0;
    for (int r = 0; r < MealDoses::Rows; ++r) {
        const MealDoses::Row& row = t.rows[std::size_t(r)];
        TypedCell::show(m_grid->item(r, 1), row.carbText);
        TypedCell::show(m_grid->item(r, RatioColumn), m_tools.ratio(r + 1));
        TypedCell::show(m_grid->item(r, 3), row.doseText);
        const int bar = MealDoses::Rows - 1 - r;
        labels.prepend(row.barLabel);
        if (m_bars->at(bar) != row.dose)
            m_bars->replace(bar, row.dose);
        highest = std::max(highest, row.dose);
    }
    m_filling = false;
    if (m_labels->categories() != labels)
        m_labels->setCategories(labels);
    if (auto* values = qobject_cast<QValueAxis*>(m_chart->chart()->axes(Qt::Horizontal).value(0)))
        values->setRange(0, highest > 0 ? highest * 1.1 : 1.0);
    m_chart->setVisible(t.anyDose);
}
