#include "catalogue/FoodTableWindow.h"

#include "catalogue/CatalogueLoader.h"
#include "catalogue/FoodTableModel.h"
#include "catalogue/OwnFoodCopy.h"
#include "lang/LanguageText.h"
#include "base/Dialogs.h"
#include "program/Program.h"
#include "tables/TableLayout.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSqlError>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using TableEditing::TableWindowKind;

FoodTableWindow::FoodTableWindow(Program& program, TableWindowKind kind, QWidget* parent)
    : QWidget(parent, Qt::Window), m_program(program), m_kind(kind)
{
    const TableEditing::TableWindowInfo& info = TableEditing::info(kind);
    setObjectName(info.objectName);
    setWindowTitle(info.caption);
    auto* layout = new QVBoxLayout(this);

    if (kind == TableWindowKind::Commercial) {
        auto* note =
            new QLabel(u"DABAS tabellen kommer från fabrikanterna. Kvaliteten på uppgifterna varierar. \n"
                       "I DABAS finns ofta endast värden på kcal, kJ, protein, fett och kolhydrat med."_s,
                       this);
        note->setObjectName(u"LabelDabas"_s);
        layout->addWidget(note);
    }
    m_editNote = new QLabel((info.editNote + QStringList{info.takesEffect}).join(u'\n'), this);
    m_editNote->setObjectName(u"LabelAndring"_s);
    m_editNote->setStyleSheet(u"color: red;"_s);
    m_editNote->hide();
    layout->addWidget(m_editNote);

    m_model = new FoodTableModel(kind, program.tables().database(), program.dialogs(), this);
    m_model->setTitles(program.nutrients());
    m_grid = new QTableView(this);
    m_grid->setObjectName(u"DBGrid1"_s);
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 4);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setDefaultSectionSize(70);
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid, 1);

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    const auto add = [&](const QString& name, const QString& caption, auto slot) {
        QPushButton* b = button(name, caption);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    add(u"ButtonNummer"_s, u"Nummerordning"_s, &FoodTableWindow::showInCodeOrder);
    add(u"ButtonAlfa"_s, u"Alfabetisk ordning"_s, &FoodTableWindow::showInNameOrder);
    if (kind == TableWindowKind::Own)
        add(u"ButtonEnd"_s, u"End of table"_s, &FoodTableWindow::goToEnd);
    if (kind == TableWindowKind::National) {
        add(u"ButtonAlfasok"_s, u"Alfasökning"_s, &FoodTableWindow::searchByName);
        add(u"ButtonKopiera"_s, u"Kopiera livsmedel till Egna-tabellen"_s, &FoodTableWindow::copyToOwnFoods);
    }
    buttons->addStretch(1);
    if (kind == TableWindowKind::Own) {
        m_ready = add(u"ButtonKlar"_s, u"Klar"_s, &FoodTableWindow::ownFoodsReady);
        m_ready->hide();
    }
    m_switchOn = add(u"ButtonAndra"_s, info.switchOnText, &FoodTableWindow::switchOnEditing);
    resize(1000, 600);
}

QPushButton* FoodTableWindow::button(const QString& objectName, const QString& caption)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(objectName);
    return b;
}

void FoodTableWindow::showEvent(QShowEvent* event)
{
    // The table is read when the window is first shown, not at start-up.
    if (!m_loaded)
        reload();
    QWidget::showEvent(event);
}

void FoodTableWindow::hideEvent(QHideEvent* event)
{
    // A row still being changed is written when the window closes, as when
    // the cursor leaves it.
    m_model->submit();
    QWidget::hideEvent(event);
}

void FoodTableWindow::reload()
{
    m_loaded = true;
    m_model->select();
    if (m_grid->currentIndex().isValid() || m_model->rowCount() == 0)
        return;
    m_grid->setCurrentIndex(m_model->index(0, TableLayout::Livsmedel));
}

void FoodTableWindow::switchOnEditing()
{
    if (m_editable)
        return;
    if (!TableEditing::switchOnEditing(m_kind, m_program.dialogs(), m_program.settings(),
                                       &m_program.language()))
        return;
    m_editable = true;
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    m_editNote->show();
    if (m_ready)
        m_ready->show();
}

void FoodTableWindow::showInCodeOrder()
{
    m_model->submit();
    m_model->sortByCode();
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, TableLayout::Livsmedel));
}

void FoodTableWindow::showInNameOrder()
{
    m_model->submit();
    m_model->sortByName();
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(0, TableLayout::Livsmedel));
}

void FoodTableWindow::goToEnd()
{
    m_model->fetchAll();
    if (m_model->rowCount() > 0) {
        const QModelIndex last = m_model->index(m_model->rowCount() - 1, TableLayout::Livsmedel);
        m_grid->setCurrentIndex(last);
        m_grid->scrollTo(last);
    }
}

void FoodTableWindow::ownFoodsReady()
{
    m_model->submit();
    CatalogueLoader::reloadOwnInNameOrder(m_program.tables(), m_program.catalogue());
    emit m_program.catalogueChanged();
    m_program.dialogs().message(u"Egna livsmedel sorterade och klara för användning"_s);
}

void FoodTableWindow::searchByName()
{
    m_model->sortByName();
    const std::optional<QString> word = m_program.dialogs().input(
        languageText(m_program.language(), u"Söker alfabetiskt på livsmedelsnamn."_s),
        languageText(m_program.language(), u"Sökord+ENTER"_s), QString(), false);
    if (!word || m_model->rowCount() == 0)
        return;
    const QModelIndex at = m_model->index(m_model->nearestByName(*word), TableLayout::Livsmedel);
    m_grid->setCurrentIndex(at);
    m_grid->scrollTo(at, QAbstractItemView::PositionAtTop);
}

void FoodTableWindow::copyToOwnFoods()
{
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid())
        return;
    m_model->submit();
    const QString code = m_model->record(current.row()).value(TableLayout::Kod).toString();
    if (OwnFoodCopy::copyNationalFood(m_program.tables(), m_program.dialogs(), code, &m_program.language()))
        emit ownTableChanged();
}

void FoodTableWindow::deleteCurrentRow()
{
    const QModelIndex current = m_grid->currentIndex();
    if (!m_editable || !current.isValid())
        return;
    const QString name = m_model->record(current.row()).value(TableLayout::Livsmedel).toString();
    if (m_program.dialogs().askYesNo(u"Ta bort %1?"_s.arg(name)) != Dialogs::Answer::Yes)
        return;
    m_model->revertRow(current.row());
    if (!m_model->removeRow(current.row()))
        m_program.dialogs().message(u"Livsmedlet kunde inte tas bort: "_s + m_model->lastError().text());
    m_model->select();
}

bool FoodTableWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && (key->modifiers() & Qt::ControlModifier)) {
            deleteCurrentRow();
            return true;
        }
        if (!m_editable && !key->text().isEmpty() && key->text().at(0).isPrint()) {
            m_program.dialogs().message(TableEditing::info(m_kind).readOnlyMessage);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
