#include "surveys/SurveyWindow.h"

#include "base/Dialogs.h"
#include "program/Program.h"
#include "surveys/DietSurvey.h"
#include "surveys/SurveyTableModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{

const char16_t* const HelpText =
    u"Kostregistrering för undersökningar med många personer.\n\n"
    u"1. Välj näringsämnen (Välj näringsämnen i huvudfönstret) innan du börjar; de kan inte ändras sedan.\n"
    u"2. Låt detta fönster vara öppet och välj livsmedel i huvudfönstrets lista: varje livsmedel hamnar på "
    u"första lediga rad med 100 g.\n"
    u"3. Fyll i ID, Dagnr, Dag Id och Måltid på första raden; de kopieras till nästa rad när du väljer nästa "
    u"livsmedel.\n"
    u"4. Skriv gram i kolumnen Gram, eller högerklicka på raden (menyknappen eller Skift+F10 från "
    u"tangentbordet) och välj en enhet.\n"
    u"5. Visa resultat sammanställer per måltid, dag och person; celler som inte går att räkna rätt "
    u"färgas röda.\n"
    u"6. Spara registreringen som en skv-fil, som också kan öppnas i ett kalkylprogram.";

} // namespace

// The cell editor of the survey grid: each key restarts the half-second
// pause after which the typed text counts; Enter and Escape end the edit and
// send the focus to the search box for the next food.
class SurveyCellDelegate : public QStyledItemDelegate
{
public:
    explicit SurveyCellDelegate(SurveyWindow& window) : QStyledItemDelegate(&window), m_window(window) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            m_window.m_editor = line;
            QObject::connect(line, &QLineEdit::textEdited, &m_window,
                             [this] { m_window.m_typingTimer->start(); });
            QObject::connect(line, &QObject::destroyed, &m_window, [this, line] {
                if (m_window.m_editor == line)
                    m_window.m_editor = nullptr;
            });
        }
        return editor;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                m_window.focusSearchBox();
                return true;
            }
            if (key == Qt::Key_Escape) {
                emit commitData(editor); // what was typed stays, as in every cell of the table
                emit closeEditor(editor, NoHint);
                m_window.focusSearchBox();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    SurveyWindow& m_window;
};

SurveyWindow::SurveyWindow(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window), m_program(program), m_survey(program.dietSurvey())
{
    setObjectName(u"FormForskning"_s);
    setWindowTitle(m_survey.caption());
    auto* layout = new QVBoxLayout(this);

    m_menu = new QMenuBar(this);
    m_menu->setObjectName(u"MainMenu1"_s);
    QMenu* arkiv = m_menu->addMenu(u"Arkiv"_s);
    arkiv->setObjectName(u"Arkiv1"_s);
    QAction* ny = arkiv->addAction(u"Ny"_s);
    ny->setObjectName(u"ny"_s);
    QAction* hamta = arkiv->addAction(u"Hämta"_s);
    hamta->setObjectName(u"hamta"_s);
    QAction* spara = arkiv->addAction(u"Spara"_s);
    spara->setObjectName(u"spara"_s);
    QAction* help = m_menu->addAction(u"Hjälp"_s);
    help->setObjectName(u"Hjlp1"_s);
    layout->setMenuBar(m_menu);

    auto* note = new QLabel(
        u"OBS! Innan du börjar, bestäm vilka näringsämnen som ska med, du kan inte ändra detta senare."_s,
        this);
    note->setObjectName(u"Label1"_s);
    layout->addWidget(note);

    m_model = new SurveyTableModel(m_survey, this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(u"Grid1"_s);
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(new SurveyCellDelegate(*this));
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setContextMenuPolicy(Qt::NoContextMenu);
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    m_grid->setColumnWidth(SurveyTable::RowNumber, 45);
    m_grid->setColumnWidth(SurveyTable::Food, 220);
    layout->addWidget(m_grid, 1);

    auto* buttons = new QHBoxLayout;
    auto* remove = new QPushButton(u"Ta bort rad"_s, this);
    remove->setObjectName(u"Button1"_s);
    auto* insert = new QPushButton(u"Skjut in tom rad"_s, this);
    insert->setObjectName(u"Button2"_s);
    auto* result = new QPushButton(u"Visa resultat"_s, this);
    result->setObjectName(u"Button3"_s);
    buttons->addWidget(remove);
    buttons->addWidget(insert);
    buttons->addStretch(1);
    buttons->addWidget(result);
    layout->addLayout(buttons);

    m_help = new QPlainTextEdit(QString::fromUtf16(HelpText), this);
    m_help->setObjectName(u"Memo3"_s);
    m_help->setReadOnly(true);
    m_help->hide();
    m_closeHelp = new QPushButton(u"Stäng"_s, this);
    m_closeHelp->setObjectName(u"Button4"_s);
    m_closeHelp->hide();
    layout->addWidget(m_help);
    layout->addWidget(m_closeHelp);

    m_unitList = new QListWidget(this);
    m_unitList->setObjectName(u"ListBoxVikter"_s);
    m_unitList->setToolTip(u"Klicka på önskad enhet"_s);
    m_unitList->setFont(QFont(u"Monospace"_s));
    m_unitList->setStyleSheet(u"background: #87ceeb;"_s);
    m_unitList->installEventFilter(this);
    m_unitList->hide();

    m_typingTimer = new QTimer(this);
    m_typingTimer->setSingleShot(true);
    m_typingTimer->setInterval(500);
    connect(m_typingTimer, &QTimer::timeout, this, &SurveyWindow::typingPaused);

    connect(ny, &QAction::triggered, this, [this] { m_survey.newSurvey(); });
    connect(hamta, &QAction::triggered, this, [this] { m_survey.open(); });
    connect(spara, &QAction::triggered, this, [this] { m_survey.save(); });
    connect(help, &QAction::triggered, this, [this] {
        m_help->show();
        m_closeHelp->show();
    });
    connect(m_closeHelp, &QPushButton::clicked, this, [this] {
        m_help->hide();
        m_closeHelp->hide();
    });
    connect(remove, &QPushButton::clicked, this, [this] { m_survey.removeRow(m_survey.currentRow); });
    connect(insert, &QPushButton::clicked, this, [this] { m_survey.insertEmptyRow(m_survey.currentRow); });
    connect(result, &QPushButton::clicked, this, [this] { m_survey.showResult(); });

    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid())
                    return;
                m_survey.currentRow = SurveyTableModel::surveyRow(current);
                m_survey.currentColumn = current.column();
            });
    connect(m_grid, &QTableView::clicked, this, [this] {
        hideUnitList();
        m_program.recalculateAll();
    });
    connect(m_unitList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { chooseUnit(m_unitList->row(item)); });
    connect(m_unitList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { chooseUnit(m_unitList->row(item)); });

    connect(&m_survey, &DietSurvey::captionChanged, this, &QWidget::setWindowTitle);
    connect(&m_survey, &DietSurvey::tableChanged, this, &SurveyWindow::showNutrientColumns);
    connect(&m_survey, &DietSurvey::focusRequested, this, [this](int row, int column) {
        const QModelIndex cell = m_model->cellIndex(row, column);
        m_grid->setCurrentIndex(cell);
        m_grid->scrollTo(cell);
        raise();
        activateWindow();
        m_grid->setFocus();
    });
    showNutrientColumns();
    resize(1100, 600);
}

void SurveyWindow::showNutrientColumns()
{
    // Only the columns of the table's nutrients are shown; the others of the
    // 60 places stay empty.
    const int n = m_survey.table().nutrientCount();
    if (n == m_shownNutrients)
        return;
    m_shownNutrients = n;
    for (int k = 0; k < SurveyTable::MaxNutrients; ++k) {
        m_grid->setColumnHidden(SurveyTable::FirstAmount + k, k >= n);
        m_grid->setColumnHidden(SurveyTable::FirstPer100 + k, k >= n);
    }
    for (int c = SurveyTable::FirstPer100 + SurveyTable::MaxNutrients; c < SurveyTable::Unit; ++c)
        m_grid->setColumnHidden(c, true);
}

void SurveyWindow::showEvent(QShowEvent* event)
{
    m_survey.setWindowVisible(true);
    m_survey.takeSelectedNutrients();
    if (m_survey.nutrientsLeftOut() > 0)
        m_program.dialogs().message(
            u"Kostregistreringen rymmer %1 näringsämnen: de %2 sista av de valda kommer inte med."_s
                .arg(SurveyTable::MaxNutrients)
                .arg(m_survey.nutrientsLeftOut()));
    QWidget::showEvent(event);
}

void SurveyWindow::hideEvent(QHideEvent* event)
{
    m_survey.setWindowVisible(false);
    hideUnitList();
    QWidget::hideEvent(event);
}

void SurveyWindow::typingPaused()
{
    hideUnitList();
    // The text typed so far counts; the editor stays open for more keys.
    const QModelIndex cell = m_grid->currentIndex();
    auto* line = qobject_cast<QLineEdit*>(m_editor);
    if (line && cell.isValid())
        m_survey.editCell(SurveyTableModel::surveyRow(cell), cell.column(), line->text());
}

void SurveyWindow::focusSearchBox()
{
    hideUnitList();
    if (m_searchBox) {
        m_searchBox->window()->activateWindow();
        m_searchBox->setFocus();
    }
}

void SurveyWindow::showUnitList(int row, const QPoint& viewportPos)
{
    if (row < 1 || !m_survey.table().isUsed(row))
        return;
    m_unitRow = row;
    const QModelIndex cell = m_model->cellIndex(row, SurveyTable::Grams);
    m_grid->setCurrentIndex(cell);
    m_unitList->clear();
    m_unitList->addItems(m_survey.unitLines(row));
    const QPoint at = m_grid->viewport()->mapTo(this, viewportPos + QPoint(0, 20));
    m_unitList->resize(180,
                       std::min(200, (m_unitList->count() + 1) * m_unitList->fontMetrics().height() + 8));
    m_unitList->move(at);
    m_unitList->show();
    m_unitList->raise();
    m_unitList->setCurrentRow(m_unitList->count() > 1 ? 1 : 0);
    m_unitList->setFocus();
}

void SurveyWindow::hideUnitList()
{
    m_unitList->hide();
}

void SurveyWindow::chooseUnit(int line)
{
    const QString text = line >= 0 && line < m_unitList->count() ? m_unitList->item(line)->text() : QString();
    hideUnitList();
    if (line > 0)
        m_survey.chooseUnitLine(m_unitRow, text);
    m_grid->setFocus();
}

bool SurveyWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            const QModelIndex cell = m_grid->indexAt(mouse->position().toPoint());
            if (cell.isValid())
                showUnitList(SurveyTableModel::surveyRow(cell), mouse->position().toPoint());
            return true;
        }
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_unitList && key->key() == Qt::Key_Escape) {
        hideUnitList();
        m_grid->setFocus();
        return true;
    }
    if (watched == m_grid) {
        const bool menuKey =
            key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && key->modifiers() & Qt::ShiftModifier);
        if (menuKey) {
            const QModelIndex cell = m_grid->currentIndex();
            if (cell.isValid())
                showUnitList(SurveyTableModel::surveyRow(cell), m_grid->visualRect(cell).bottomLeft());
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape) {
            focusSearchBox();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
