#include "views/AnalysisWindow.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

AnalysisWindow::AnalysisWindow(const QString& objectName, const QString& caption, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool)
{
    setObjectName(objectName);
    setWindowTitle(caption);
}

void AnalysisWindow::showBeside()
{
    if (!m_placed && parentWidget()) {
        // The first time beside the main window's right edge; afterwards
        // where the user moved it (a hidden window keeps its place).
        const QRect main = parentWidget()->frameGeometry();
        move(main.right() - width() - 20, main.top() + 80);
        m_placed = true;
    }
    show();
    raise();
}

QButtonGroup* AnalysisWindow::radioGroup(const QString& objectName, const QString& title,
                                         const QStringList& items, QWidget* parent, bool vertical)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(objectName);
    QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(box))
                                  : static_cast<QBoxLayout*>(new QHBoxLayout(box));
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], box);
        b->setObjectName(objectName + QString::number(i));
        group->addButton(b, i);
        layout->addWidget(b);
    }
    if (!items.isEmpty())
        group->button(0)->setChecked(true);
    return group;
}

int gridRowCount(QTableWidget* grid)
{
    return grid->rowCount();
}

void setCellText(QTableWidget* grid, int row, int column, const QString& text)
{
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem(text);
        grid->setItem(row, column, item);
        return;
    }
    if (item->text() != text)
        item->setText(text);
}

void prepareGrid(QTableWidget* grid, int rows, int columns)
{
    grid->setRowCount(rows);
    grid->setColumnCount(columns);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            grid->setItem(r, c, new QTableWidgetItem);
    }
}
