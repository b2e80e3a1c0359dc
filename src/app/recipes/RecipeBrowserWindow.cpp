#include "recipes/RecipeBrowserWindow.h"

#include "base/Dialogs.h"
#include "program/Program.h"
#include "recipes/RecipeBrowsing.h"
#include "recipes/RecipeList.h"
#include "recipes/RecipeTable.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{

struct KindInfo {
    QString objectName;
    QString caption;
    const char16_t* table;
};

KindInfo info(RecipeBrowserWindow::Kind kind)
{
    switch (kind) {
    case RecipeBrowserWindow::Kind::Large:
        return {u"FormReceptTabStor"_s, u"Recept"_s, RecipeTable::Own};
    case RecipeBrowserWindow::Kind::Own:
        return {u"FormReceptTab"_s, u"Egna recept"_s, RecipeTable::Own};
    case RecipeBrowserWindow::Kind::General:
        break;
    }
    return {u"FormReceptTab2"_s, u"Allmänna recept"_s, RecipeTable::General};
}

} // namespace

RecipeBrowserWindow::RecipeBrowserWindow(Program& program, Kind kind, QWidget* parent)
    : QWidget(parent, kind == Kind::Large ? Qt::Window | Qt::WindowStaysOnTopHint : Qt::Window),
      m_program(program), m_kind(kind)
{
    const KindInfo k = info(kind);
    setObjectName(k.objectName);
    setWindowTitle(k.caption);

    m_model = new RecipeListModel(program.tables(), QString::fromUtf16(k.table), this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(u"DBGrid1"_s);
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setColumnWidth(0, 320);
    if (kind == Kind::General)
        m_grid->horizontalHeader()->setStyleSheet(u"QHeaderView::section { color: red; }"_s);
    // A click on a column title orders the register by that column.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { m_model->setOrder(RecipeListModel::Order(std::clamp(column, 0, 2))); });
    // Saving or deleting a recipe anywhere rebuilds the recipe sections.
    connect(&program, &Program::catalogueChanged, m_model, &RecipeListModel::reload);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    if (kind == Kind::Large) {
        connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
            const QString title = m_model->titleAt(index.row());
            if (!title.isEmpty())
                emit recipeChosen(title);
        });
        resize(600, 500);
        return;
    }

    m_method = new QPlainTextEdit(this);
    m_method->setObjectName(u"Memo1"_s);
    m_method->setReadOnly(true);
    m_ingredients = new QPlainTextEdit(noRecipeText(), this);
    m_ingredients->setObjectName(u"Memo2"_s);
    m_ingredients->setReadOnly(true);
    auto* note =
        new QLabel(u"Klicka på kolumnhuvudet för att sortera. Nya recept gör du under Arkiv/Recept."_s, this);
    note->setObjectName(u"Label1"_s);
    auto* copy = new QPushButton(u"Kopiera markerat recept till aktuell måltid"_s, this);
    copy->setObjectName(u"Button1"_s);
    layout->addWidget(m_method);
    layout->addWidget(m_ingredients);
    layout->addWidget(note);
    layout->addWidget(copy);
    // The boxes follow the current row however it moves (click, arrow keys,
    // Page Down, Home), so that what is shown is what "Kopiera" copies.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    showRecipe(current.row());
                else
                    clearRecipe();
            });
    // A new order or a reload keeps the recipe on view as the current row.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { m_shownTitle = currentTitle(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        const int row = m_shownTitle.isEmpty() ? -1 : m_model->rowOfTitle(m_shownTitle);
        if (row >= 0)
            m_grid->setCurrentIndex(m_model->index(row, 0));
        else
            clearRecipe();
    });
    connect(copy, &QPushButton::clicked, this, &RecipeBrowserWindow::copyToMeal);
    resize(600, 700);
}

QString RecipeBrowserWindow::currentTitle() const
{
    return m_model->titleAt(m_grid->currentIndex().row());
}

QString RecipeBrowserWindow::noRecipeText()
{
    return u"Markera det recept du vill kolla."_s;
}

void RecipeBrowserWindow::clearRecipe()
{
    if (!m_method)
        return;
    m_method->clear();
    m_ingredients->setPlainText(noRecipeText());
}

void RecipeBrowserWindow::showRecipe(int row)
{
    if (!m_method)
        return;
    if (m_grid->currentIndex().row() != row) {
        m_grid->setCurrentIndex(m_model->index(row, 0)); // shows it through currentRowChanged
        return;
    }
    const std::optional<RecipeRecord> rec =
        RecipeTable::find(m_program.tables(), m_model->table(), m_model->titleAt(row));
    if (!rec) {
        clearRecipe();
        return;
    }
    m_method->setPlainText(rec->description);
    m_ingredients->setPlainText(
        RecipeBrowsing::ingredientLines(m_program.tables(), rec->kodgram).join(u'\n'));
}

bool RecipeBrowserWindow::copyToMeal()
{
    const QString title = currentTitle();
    if (title.isEmpty())
        return false;
    const bool own = m_kind != Kind::General;
    const QString code = RecipeBrowsing::codeOfTitle(m_program.catalogue(), own, title);
    if (code.isEmpty()) {
        // A title longer than the food list shows has no catalogue entry.
        m_program.dialogs().message(u"Hittar inte receptet"_s);
        return false;
    }
    // Loading names any ingredient that has left the tables.
    return m_program.loadRecipe(code);
}
