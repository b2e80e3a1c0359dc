#include "diabetes/DayRowsWindow.h"

#include "diabetes/DiabetesTools.h"
#include "diabetes/TypedCell.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DayRowsWindow::DayRowsWindow(DiabetesTools& tools, Kind kind, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_tools(tools), m_kind(kind)
{
    const bool glucose = kind == Kind::Glucose;
    setObjectName(glucose ? u"FormGlukos"_s : u"FormInsulin"_s);
    setWindowTitle(glucose ? u"Blodsocker"_s : u"Insulin"_s);
    auto* layout = new QVBoxLayout(this);
    m_grid = new QTableWidget(DiabetesTools::CurveRows, 2, this);
    m_grid->setObjectName(u"StringGrid1"_s);
    m_grid->setHorizontalHeaderLabels({u"Klockan"_s, glucose ? u"Blodsocker mmol/l"_s : u"Insulindos IE"_s});
    m_grid->verticalHeader()->hide();
    for (int r = 0; r < DiabetesTools::CurveRows; ++r) {
        m_grid->setItem(r, 0, new QTableWidgetItem);
        m_grid->setItem(r, 1, new QTableWidgetItem);
    }
    m_grid->setColumnWidth(1, 130);
    layout->addWidget(m_grid, 1);
    auto* note = new QLabel(u"Klockslag som 7.30 eller 7:30, högst 8 tecken per ruta."_s, this);
    note->setObjectName(u"LabelNot"_s);
    layout->addWidget(note);

    connect(m_grid, &QTableWidget::itemChanged, this, &DayRowsWindow::cellEdited);
    connect(&m_tools, &DiabetesTools::dayRowsChanged, this, &DayRowsWindow::refresh);
    resize(300, 560);
    refresh();
}

void DayRowsWindow::cellEdited(QTableWidgetItem* item)
{
    if (m_filling)
        return;
    if (m_kind == Kind::Glucose)
        m_tools.setGlucoseCell(item->row(), item->column(), item->text());
    else
        m_tools.setInsulinCell(item->row(), item->column(), item->text());
    // The kept text may be shorter than the typed one.
    refresh();
}

void DayRowsWindow::refresh()
{
    const RegistrationFileState::DayCurve& rows =
        m_kind == Kind::Glucose ? m_tools.glucoseRows() : m_tools.insulinRows();
    m_filling = true;
    for (int r = 0; r < DiabetesTools::CurveRows; ++r) {
        TypedCell::show(m_grid->item(r, 0), rows[std::size_t(r)].time);
        TypedCell::show(m_grid->item(r, 1), rows[std::size_t(r)].value);
    }
    m_filling = false;
}
