#include "registration/MealGridController.h"

#include "lang/MealNames.h"
#include "program/Program.h"
#include "registration/MealGridText.h"
#include "registration/MealPanel.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace
{

// The colours of rows 1-9 in the meal view, repeated from row 10 on; the
// chart's segments use the same order, so a row and its segment match.
const std::array<QColor, 9>& rowColours()
{
    static const std::array<QColor, 9> c = {QColor(0, 0, 255),     QColor(255, 0, 0),   QColor(0, 128, 0),
                                            QColor(255, 0, 255),   QColor(128, 0, 128), QColor(0, 255, 0),
                                            QColor(128, 128, 128), QColor(0, 255, 255), QColor(0, 0, 0)};
    return c;
}

bool isLetter(const QString& text)
{
    return !text.isEmpty() && text.at(0).unicode() > 64;
}

} // namespace

// The cell editor's keys: Enter and the arrows commit what was typed, letters
// go to the search box, Escape leaves for the search box. Every other way of
// leaving an edited cell (Tab, Shift+Tab, a click elsewhere, the focus moving
// away) reaches setModelData, which commits the text as an arrow key does:
// a cell never shows an amount that the totals do not hold.
class MealCellDelegate : public QStyledItemDelegate
{
public:
    MealCellDelegate(MealGridController* controller, QObject* parent)
        : QStyledItemDelegate(parent), m_controller(controller)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        m_openEditor = qobject_cast<QLineEdit*>(editor);
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line || !index.isValid())
            return;
        // Opening a cell and leaving it untouched changes nothing: re-reading
        // a rounded count would.
        if (line->text() == index.data(Qt::DisplayRole).toString())
            return;
        m_controller->commitAt(index.row() + 1, index.column(), line->text(), MealEditor::CommitKey::Arrow);
    }

    // Commits and closes an editor still open, before the meal or day shown changes.
    void finishEditing()
    {
        if (QLineEdit* editor = m_openEditor.data(); editor && editor->isVisible()) {
            emit commitData(editor);
            emit closeEditor(editor, NoHint);
        }
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QLineEdit*>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Up:
            case Qt::Key_Down: {
                const QString text = editor->text();
                const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
                emit closeEditor(editor, NoHint);
                m_controller->commit(
                    text, enter ? MealEditor::CommitKey::Enter : MealEditor::CommitKey::Arrow, true);
                if (!enter)
                    m_controller->moveRow(key->key() == Qt::Key_Up ? -1 : 1);
                return true;
            }
            case Qt::Key_Escape:
                emit closeEditor(editor, RevertModelCache);
                m_controller->focusSearchBox();
                return true;
            default:
                if (isLetter(key->text()) && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                    emit closeEditor(editor, RevertModelCache);
                    emit m_controller->lettersTyped(key->text());
                    return true;
                }
                break;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    MealGridController* m_controller;
    mutable QPointer<QLineEdit> m_openEditor;
};

MealGridController::MealGridController(Program& program, MealPanel* panel, QObject* parent)
    : QObject(parent), m_program(program), m_panel(panel), m_grid(panel->grid()),
      m_viewport(m_grid->viewport()), m_unitList(panel->unitWeights())
{
    QTableWidget* g = grid();
    m_delegate = new MealCellDelegate(this, g);
    g->setItemDelegate(m_delegate);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                       QAbstractItemView::DoubleClicked);
    for (int c = 0; c < MealGridText::ColumnCount; ++c)
        g->setHorizontalHeaderItem(c, new QTableWidgetItem(MealGridText::header(c)));
    g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Row 0 of the meal stands for the header: grid row i shows meal row i + 1.
    g->setRowCount(Registration::LastRow);
    for (int r = 0; r < g->rowCount(); ++r) {
        for (int c = 0; c < MealGridText::ColumnCount; ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (c == MealGridText::Name || c == MealGridText::Unit)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            g->setItem(r, c, item);
        }
    }
    applyRowColours();
    g->installEventFilter(this);
    g->viewport()->installEventFilter(this);
    g->setAcceptDrops(true);
    g->viewport()->setAcceptDrops(true);

    selectedFoodListLine = [this]() -> QString {
        if (!m_foodList || !m_foodList->currentItem())
            return {};
        return m_foodList->currentItem()->data(Qt::UserRole).toString();
    };

    connect(g, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (m_updating || row < 0)
            return;
        Registration& reg = m_program.registration();
        reg.currentRow = row + 1;
        reg.currentColumn = column;
    });
    connect(g, &QTableWidget::cellClicked, this, [this] {
        hideUnitList();
        m_program.recalculateAll();
    });

    for (int m = 0; m < MealPanel::MealCount; ++m) {
        connect(m_panel->mealButton(m), &QToolButton::clicked, this, [this, m] {
            const int current = m_program.registration().currentMeal;
            // Breakfast, lunch and dinner each have their recent foods; the
            // snacks share one list, shown from the first snack button.
            const bool again = m < 3 ? current == m : (m == 3 && current >= 3);
            if (again)
                emit mealButtonReclicked(m);
            m_program.mealEditor().selectMeal(m);
        });
    }
    connect(m_panel->daySelector(), &QComboBox::currentIndexChanged, this, [this](int day) {
        if (!m_updating)
            m_program.mealEditor().selectDay(day);
    });

    MealEditor& ed = m_program.mealEditor();
    connect(m_panel->okButton(), &QPushButton::clicked, this,
            [this] { addCatalogueItem(selectedFoodListLine()); });
    connect(m_panel->plusButton(), &QPushButton::clicked, this, [&ed] { ed.plus(); });
    connect(m_panel->minusButton(), &QPushButton::clicked, this, [&ed] { ed.minus(); });
    connect(m_panel->deleteRowButton(), &QPushButton::clicked, this, [&ed] { ed.deleteCurrentRow(); });
    connect(m_panel->undoButton(), &QPushButton::clicked, this, [&ed] { ed.undo(); });
    connect(m_panel->unitWeights(), &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { chooseUnitLine(m_panel->unitWeights()->row(item)); });
    m_panel->unitWeights()->installEventFilter(this);

    connect(&m_program, &Program::mealGridRefresh, this, &MealGridController::refreshMealGrid);
    connect(&m_program, &Program::gridFocusRequested, this, [this](int row, int column) {
        grid()->setCurrentCell(row - 1, column);
        grid()->setFocus();
    });
    connect(&m_program, &Program::searchFocusRequested, this, &MealGridController::focusSearchBox);
    connect(&m_program, &Program::hintRequested, this, [this](const QString& text) {
        QWidget* anchor = m_foodList ? static_cast<QWidget*>(m_foodList) : grid();
        QToolTip::showText(anchor->mapToGlobal(QPoint(0, 0)), text, anchor, {}, 4000);
    });
    refreshMealGrid();
}

QTableWidget* MealGridController::grid() const
{
    return m_grid;
}

void MealGridController::setFoodList(QListWidget* foodList)
{
    m_foodList = foodList;
    if (m_foodList) {
        m_foodList->setDragEnabled(true);
        m_foodList->setDragDropMode(QAbstractItemView::DragOnly);
    }
}

void MealGridController::addCatalogueItem(const QString& foodListLine)
{
    m_program.addCatalogueItemToMeal(foodListLine, 0, false);
}

void MealGridController::dropOnRow(int row)
{
    m_program.addCatalogueItemToMeal(selectedFoodListLine(), std::max(row, 0), true);
}

void MealGridController::focusSearchBox()
{
    if (!m_searchBox)
        return;
    // The next word typed replaces the last one.
    m_searchBox->setFocus();
    m_searchBox->selectAll();
}

void MealGridController::commit(const QString& text, MealEditor::CommitKey key, bool edited)
{
    const int row = grid()->currentRow() + 1;
    const int column = std::max(grid()->currentColumn(), 0);
    m_program.mealEditor().commitCell(row, column, text, key, edited);
    afterCommit(row, key);
}

void MealGridController::commitAt(int row, int column, const QString& text, MealEditor::CommitKey key)
{
    m_program.mealEditor().commitCell(row, column, text, key, true);
    afterCommit(row, key);
}

void MealGridController::finishEditing()
{
    m_delegate->finishEditing();
}

void MealGridController::afterCommit(int row, MealEditor::CommitKey key)
{
    if (key == MealEditor::CommitKey::Enter) {
        m_updating = true;
        grid()->setCurrentCell(row - 1, MealGridText::Time);
        m_updating = false;
    }
}

void MealGridController::moveRow(int step)
{
    QTableWidget* g = grid();
    const int row = std::clamp(g->currentRow() + step, 0, g->rowCount() - 1);
    g->setCurrentCell(row, std::max(g->currentColumn(), 0));
}

bool MealGridController::eventFilter(QObject* watched, QEvent* event)
{
    // Only the pointers kept at construction are compared: this filter also
    // sees the events of the grid's destruction, when the panel is half gone.
    QTableWidget* g = m_grid;
    if (watched == g && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QTableWidgetItem* item = g->currentItem();
        const QString shown = item ? item->text() : QString();
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            commit(shown, MealEditor::CommitKey::Enter, false);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            commit(shown, MealEditor::CommitKey::Arrow, false);
            return false; // the grid moves on
        case Qt::Key_Escape:
            focusSearchBox();
            return true;
        case Qt::Key_Menu:
            showUnitListForCurrentRow();
            return true;
        case Qt::Key_F10:
            if (key->modifiers() & Qt::ShiftModifier) {
                showUnitListForCurrentRow();
                return true;
            }
            return false;
        default:
            if (isLetter(key->text())) {
                emit lettersTyped(key->text());
                return true;
            }
            return false;
        }
    }
    if (watched == g && event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        showUnitListForCurrentRow();
        return true;
    }
    if (watched == m_unitList && event->type() == QEvent::KeyPress) {
        QListWidget* list = m_unitList;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            chooseUnitLine(list->currentRow());
            return true;
        case Qt::Key_Escape:
            hideUnitList();
            g->setFocus();
            return true;
        default:
            return false;
        }
    }
    if (watched == m_viewport) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) {
                showUnitList(g->rowAt(mouse->position().toPoint().y()) + 1, mouse->position().toPoint());
                return true;
            }
            break;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove:
            static_cast<QDropEvent*>(event)->acceptProposedAction();
            return true;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            drop->acceptProposedAction();
            dropOnRow(g->rowAt(drop->position().toPoint().y()) + 1);
            return true;
        }
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void MealGridController::showUnitList(int row, const QPoint& viewportPos)
{
    if (row < Registration::FirstRow)
        return;
    QTableWidget* g = grid();
    g->setCurrentCell(row - 1, std::max(g->currentColumn(), 0));
    m_program.registration().currentRow = row;
    QListWidget* list = m_panel->unitWeights();
    list->clear();
    list->addItems(m_program.mealEditor().unitWeightLines(row));
    const QPoint at = g->viewport()->mapTo(m_panel, viewportPos) + QPoint(0, 36);
    list->move(std::clamp(at.x(), 0, std::max(0, m_panel->width() - list->width())),
               std::clamp(at.y(), 0, std::max(0, m_panel->height() - list->height())));
    list->show();
    list->raise();
}

void MealGridController::showUnitListForCurrentRow()
{
    QTableWidget* g = grid();
    const int row = std::max(g->currentRow(), 0);
    const int column = std::max(g->currentColumn(), 0);
    const QRect cell = g->visualRect(g->model()->index(row, column));
    showUnitList(row + 1, cell.isValid() ? cell.bottomLeft() - QPoint(0, 36) : QPoint());
    QListWidget* list = m_panel->unitWeights();
    if (!list->isVisible())
        return;
    // The first unit line, so that Enter alone takes the food's first unit.
    list->setCurrentRow(list->count() > 1 ? 1 : 0);
    list->setFocus();
}

void MealGridController::chooseUnitLine(int line)
{
    QListWidget* list = m_panel->unitWeights();
    if (line < 0 || line >= list->count())
        return;
    if (line == 0) {
        hideUnitList();
        grid()->setFocus();
        return;
    }
    // The choice sends the focus to the row's count (gridFocusRequested).
    if (m_program.mealEditor().chooseUnitLine(line))
        hideUnitList();
}

void MealGridController::hideUnitList()
{
    m_panel->unitWeights()->hide();
}

void MealGridController::applyRowColours()
{
    QTableWidget* g = grid();
    const bool colour = m_program.viewMode == ViewMode::Meal;
    if (colour == m_colouredRows && g->property("coloured").isValid())
        return;
    for (int r = 0; r < g->rowCount(); ++r) {
        const QColor c = colour ? rowColours()[std::size_t(r % 9)] : QColor(Qt::black);
        for (int col = 0; col < MealGridText::ColumnCount; ++col)
            g->item(r, col)->setForeground(c);
    }
    m_colouredRows = colour;
    g->setProperty("coloured", true);
}

void MealGridController::refreshMealGrid()
{
    Registration& reg = m_program.registration();
    m_updating = true;

    // Meal buttons: one "Hela dagen" button while the day is not split.
    const bool whole = reg.wholeDay;
    QToolButton* first = m_panel->mealButton(0);
    first->setText(
        whole ? MealNames::wholeDay(m_program.language())
              : MealNames::firstMealButton(m_program.language(), m_program.settings().shortBreakfastName));
    first->setMinimumWidth(whole ? 120 : 0);
    for (int m = 1; m < MealPanel::MealCount; ++m)
        m_panel->mealButton(m)->setVisible(!whole);
    m_panel->mealButton(reg.currentMeal)->setChecked(true);
    if (m_panel->daySelector()->currentIndex() != reg.currentDay)
        m_panel->daySelector()->setCurrentIndex(reg.currentDay);

    applyRowColours();
    QTableWidget* g = grid();
    const Registration::MealBlock& rows = reg.meal(reg.currentDay, reg.currentMeal);
    const int used = reg.usedEnd(reg.currentDay, reg.currentMeal);
    const int end = std::max(used, m_filledEnd);
    for (int r = Registration::FirstRow; r < end; ++r) {
        for (int c = 0; c < MealGridText::ColumnCount; ++c) {
            QTableWidgetItem* item = g->item(r - 1, c);
            const QString text = MealGridText::cell(rows[std::size_t(r)], c);
            if (item->text() != text)
                item->setText(text);
        }
    }
    m_filledEnd = used;
    m_updating = false;
}
