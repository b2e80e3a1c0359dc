#include "recipes/CookbookWindow.h"

#include "recipes/RecipePrinter.h"

#include "catalogue/FoodListMenu.h"
#include "catalogue/FoodSearchPanel.h"
#include "lang/LanguageText.h"
#include "program/MainWindow.h"
#include "program/Program.h"
#include "program/WidgetNames.h"
#include "recipes/RecipeBrowserWindow.h"
#include "recipes/RecipeEditing.h"
#include "recipes/RecipeList.h"
#include "recipes/RecipePrinter.h"
#include "recipes/RecipeTable.h"
#include "recipes/RecipeWindow.h"
#include "registration/MealGridText.h"
#include "registration/MealPanel.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

using namespace Qt::StringLiterals;

namespace
{

QPushButton* button(QWidget* parent, const QString& caption, const QString& objectName)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    return b;
}

QLineEdit* edit(QWidget* parent, const QString& objectName, int maxLength)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(objectName);
    e->setMaxLength(maxLength);
    return e;
}

constexpr int GridRows = Registration::LastRow; // rows 1-199 of the meal

} // namespace

CookbookWindow::CookbookWindow(MainWindow& mainWindow, RecipeWindow& recipeWindow)
    : QWidget(&mainWindow, Qt::Window), m_main(mainWindow), m_program(mainWindow.program()),
      m_recipeWindow(recipeWindow), m_cookbook(mainWindow.program())
{
    setObjectName(u"FormKokbok"_s);
    setWindowTitle(u"Kogebok"_s);

    // The search side: a search word and the cookbook's copy of the food list.
    m_search = new QLineEdit(u"Keyword"_s, this);
    m_search->setObjectName(u"Edit1"_s);
    m_search->setToolTip(u"Skriv sökord här."_s);
    m_list = new QListWidget(this);
    m_list->setObjectName(u"ListBoxLivs"_s);
    m_list->setToolTip(u"Dubbelklicka för att välja livsmedel, höger klick visar näring per 100g"_s);
    m_list->setDragEnabled(true);
    m_list->setDragDropMode(QAbstractItemView::DragOnly);
    QPushButton* ok = button(this, u"OK"_s, u"Button3"_s);
    m_timer = new QTimer(this);
    m_timer->setObjectName(u"Timer1"_s);
    m_timer->setSingleShot(true);
    m_timer->setInterval(200);

    // The recipe under work: a copy of the meal grid and its row buttons.
    m_grid = new QTableWidget(GridRows, MealGridText::ColumnCount, this);
    m_grid->setObjectName(u"StringGridMaltid"_s);
    // The main meal grid's hint: the same commands work here.
    if (QTableWidget* mainGrid = m_main.mealPanel()->grid())
        m_grid->setToolTip(mainGrid->toolTip());
    for (int c = 0; c < MealGridText::ColumnCount; ++c)
        m_grid->setHorizontalHeaderItem(c, new QTableWidgetItem(MealGridText::header(c)));
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < MealGridText::ColumnCount; ++c) {
            auto* item = new QTableWidgetItem;
            // Names and units come from the tables and the unit list; the
            // amounts and the time are typed.
            if (c == MealGridText::Name || c == MealGridText::Unit)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_grid->setItem(r, c, item);
        }
    }
    m_grid->setColumnWidth(MealGridText::Name, 260);
    m_grid->verticalHeader()->hide();
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_grid->setAcceptDrops(true);
    m_grid->viewport()->setAcceptDrops(true);
    m_grid->viewport()->installEventFilter(this);
    m_units = new QListWidget(this);
    m_units->setObjectName(u"ListBoxVikter"_s);
    m_units->setToolTip(u"Klicka på önskad enhet"_s);
    m_units->setWindowFlags(Qt::Popup);
    m_units->hide();
    QPushButton* plus = button(this, u"+"_s, u"Button4"_s);
    QPushButton* minus = button(this, u"-"_s, u"Button5"_s);
    QPushButton* deleteRow = button(this, u"Ta bort rad"_s, u"Button6"_s);
    QPushButton* emptyRow = button(this, u"Tom rad"_s, u"buttontomrad"_s);

    // The recipe's fields.
    m_title = edit(this, u"EditRubrik"_s, RecipeEditing::MaxTitleLength);
    m_group1 = edit(this, u"EditGrupp1"_s, 30);
    m_group2 = edit(this, u"EditGrupp2"_s, 30);
    m_portions = edit(this, u"EditPort"_s, 6);
    m_extra1 = edit(this, u"EditExtra1"_s, 250);
    m_extraLabel = new QLabel(u"Extra info"_s, this);
    m_extraLabel->setObjectName(u"LabelExtra1"_s);
    m_methodLabel = new QLabel(u"Arbetsgång"_s, this);
    m_methodLabel->setObjectName(u"LabelArbetsgang"_s);
    m_method = new QPlainTextEdit(this);
    m_method->setObjectName(u"MemoIngred"_s);
    m_weight = new QLabel(u"Gram totalt."_s, this);
    m_weight->setObjectName(u"LabelGramTot"_s);
    m_nutrients = new QTableWidget(0, 3, this);
    m_nutrients->setObjectName(u"StringGrid1"_s);
    m_nutrients->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_nutrients->verticalHeader()->hide();
    m_nutrients->hide();

    // The own recipes.
    m_recipes = new RecipeListModel(m_program.tables(), QString::fromUtf16(RecipeTable::Own), this);
    m_recipeGrid = new QTableView(this);
    m_recipeGrid->setObjectName(u"DBISAMDBGridRecept"_s);
    m_recipeGrid->setModel(m_recipes);
    m_recipeGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_recipeGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_recipeGrid->verticalHeader()->hide();
    m_recipeGrid->horizontalHeader()->setStretchLastSection(true);
    m_recipeGrid->setColumnWidth(0, 220);

    QPushButton* save = button(this, u"Spara i egna recept"_s, u"ButtonSpara"_s);
    QPushButton* newRecipe = button(this, u"Nytt recept"_s, u"Button1"_s);
    QPushButton* remove = button(this, u"Ta bort detta recept"_s, u"ButtonTaBort"_s);
    QPushButton* print = button(this, u"Skriv"_s, u"ButtonSkriv"_s);
    QPushButton* nutrients = button(this, u"Näring"_s, u"ButtonNaring"_s);
    QPushButton* method = button(this, u"Arbetsgang"_s, u"ButtonArbetsgang"_s);
    QPushButton* large = button(this, u"Stor recepttabell"_s, u"Button2"_s);
    QPushButton* registerList = button(this, u"Skriv receptregister"_s, u"ButtonSkrivRecept"_s);
    QPushButton* allow = button(this, u"--->"_s, u"Buttonx"_s);

    m_printChoice = new QGroupBox(u"Välj"_s, this);
    m_printChoice->setObjectName(u"RadioGroup1"_s);
    auto* choiceLayout = new QHBoxLayout(m_printChoice);
    const QStringList choices = {u"Papper"_s, u"PDF"_s, u"Word"_s, u"Avbryt"_s};
    for (int i = 0; i < choices.size(); ++i) {
        auto* r = new QRadioButton(choices[i], m_printChoice);
        r->setObjectName(u"RadioGroup1Item%1"_s.arg(i));
        r->setAutoExclusive(false); // shown with nothing chosen each time
        choiceLayout->addWidget(r);
        connect(r, &QRadioButton::clicked, this, [this, i, r] {
            r->setChecked(false);
            choosePrint(i);
        });
    }
    m_printChoice->hide();

    // Layout: search | recipe | fields and recipe list.
    auto* searchSide = new QVBoxLayout;
    searchSide->addWidget(m_search);
    searchSide->addWidget(m_list, 1);
    searchSide->addWidget(ok);
    auto* rowButtons = new QHBoxLayout;
    for (QPushButton* b : {plus, minus, deleteRow, emptyRow})
        rowButtons->addWidget(b);
    rowButtons->addStretch(1);
    auto* gridSide = new QVBoxLayout;
    gridSide->addWidget(m_grid, 1);
    gridSide->addLayout(rowButtons);
    gridSide->addWidget(m_weight);
    auto* fields = new QFormLayout;
    fields->addRow(named(new QLabel(u"Rubrik"_s, this), u"LabelRubrik"_s), m_title);
    fields->addRow(named(new QLabel(u"Grupp1"_s, this), u"LabelGrupp1"_s), m_group1);
    fields->addRow(named(new QLabel(u"Grupp2"_s, this), u"LabelGrupp2"_s), m_group2);
    fields->addRow(named(new QLabel(u"Port"_s, this), u"LabelPort"_s), m_portions);
    fields->addRow(m_extraLabel, m_extra1);
    auto* commands = new QGridLayout;
    const QList<QPushButton*> all = {save,   newRecipe, remove,       print, nutrients,
                                     method, large,     registerList, allow};
    for (int i = 0; i < all.size(); ++i)
        commands->addWidget(all[i], i / 3, i % 3);
    auto* fieldSide = new QVBoxLayout;
    fieldSide->addLayout(fields);
    fieldSide->addWidget(m_methodLabel);
    fieldSide->addWidget(m_method, 1);
    fieldSide->addWidget(m_nutrients, 1);
    fieldSide->addLayout(commands);
    fieldSide->addWidget(m_printChoice);
    fieldSide->addWidget(m_recipeGrid, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(searchSide, 2);
    layout->addLayout(gridSide, 3);
    layout->addLayout(fieldSide, 3);
    resize(1280, 760);

    // The large recipe table loads into the cookbook.
    m_largeTable = new RecipeBrowserWindow(m_program, RecipeBrowserWindow::Kind::Large, this);
    m_largeTable->hide();
    connect(m_largeTable, &RecipeBrowserWindow::recipeChosen, this,
            [this](const QString& title) { loadTitle(title, u"Save recipe before loading?"_s); });

    // The search: a pause in typing searches, Enter goes to the list.
    connect(m_search, &QLineEdit::textEdited, m_timer, qOverload<>(&QTimer::start));
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_cookbook.search(m_search->text());
        showList();
    });
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        // A word typed just before Enter is searched for at once.
        const bool pending = m_timer->isActive();
        m_timer->stop();
        if (m_cookbook.enterInSearch(m_search->text())) {
            mirror();
        } else if (pending) {
            m_cookbook.search(m_search->text());
            showList();
        }
        if (m_list->count() > 0) {
            m_list->setCurrentRow(0);
            m_list->setFocus();
        }
    });
    // The list's pop-up menu is the main food list's: its items act on the
    // entry under the mouse and open the same windows.
    auto* popup = new FoodListMenu(m_program.foodSearch(), this);
    popup->setObjectName(u"PopupMenuLivs"_s);
    if (FoodSearchPanel* panel = m_main.searchPanel()) {
        connect(popup, &FoodListMenu::nutrientViewRequested, panel, &FoodSearchPanel::nutrientViewRequested);
        connect(popup, &FoodListMenu::tableEditRequested, panel, &FoodSearchPanel::tableEditRequested);
        connect(popup, &FoodListMenu::standardWeightsRequested, panel,
                &FoodSearchPanel::standardWeightsRequested);
    }
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, [this, popup](const QPoint& pos) {
        const int row = m_list->indexAt(pos).row();
        // Only while the main list still holds the same entry there.
        const FoodList& main = m_program.foodSearch().list();
        if (row >= 0 && main.at(row) == m_cookbook.list().at(row))
            popup->openAt(row, m_list->viewport()->mapToGlobal(pos));
    });
    connect(ok, &QPushButton::clicked, this, &CookbookWindow::addSelectedItem);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CookbookWindow::addSelectedItem);
    m_list->installEventFilter(this);

    // The grid: the current cell is the meal's, a typed cell is committed.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (m_updating || row < 0)
            return;
        m_cookbook.selectCell(row + 1, column);
        if (m_cookbook.panel() == Cookbook::Panel::Nutrients)
            showPanel();
    });
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (m_updating)
            return;
        m_pendingCell = PendingCell{item->row() + 1, item->column(), item->text()};
        // The commit rewrites the grid: it runs once the editor is gone.
        QTimer::singleShot(0, this, [this] {
            if (!m_pendingCell)
                return;
            commitPendingCell();
            m_search->setFocus();
            m_search->selectAll();
        });
    });
    connect(m_grid, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const int row = m_grid->rowAt(pos.y());
        if (row >= 0)
            showUnitList(row + 1, pos);
    });
    connect(m_units, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int line = m_units->row(item);
        m_units->hide();
        m_cookbook.chooseUnit(m_unitRow, line);
    });
    connect(plus, &QPushButton::clicked, this, [this] {
        commitPendingCell();
        m_cookbook.plus();
    });
    connect(minus, &QPushButton::clicked, this, [this] {
        commitPendingCell();
        m_cookbook.minus();
    });
    connect(deleteRow, &QPushButton::clicked, this, [this] {
        commitPendingCell();
        m_cookbook.deleteRow();
    });
    connect(emptyRow, &QPushButton::clicked, this, &CookbookWindow::emptyRow);

    // The fields are the cookbook's as soon as they are typed.
    const auto take = [this] {
        if (m_updating)
            return;
        m_cookbook.editForm({m_title->text(), m_group1->text(), m_group2->text(), m_portions->text(),
                             m_extra1->text(), m_method->toPlainText()});
    };
    for (QLineEdit* e : {m_title, m_group1, m_group2, m_portions, m_extra1})
        connect(e, &QLineEdit::textChanged, this, take);
    connect(m_method, &QPlainTextEdit::textChanged, this, take);
    // The portions change the weight per portion.
    connect(m_portions, &QLineEdit::textChanged, this, [this] {
        if (!m_updating)
            mirror();
    });

    // The recipe list: a click on a column title orders it, a double-click loads.
    connect(m_recipeGrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { m_recipes->setOrder(RecipeListModel::Order(std::clamp(column, 0, 2))); });
    connect(m_recipeGrid, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { loadRecipe(index.row()); });
    connect(&m_program, &Program::catalogueChanged, m_recipes, &RecipeListModel::reload);

    connect(save, &QPushButton::clicked, this, &CookbookWindow::save);
    connect(newRecipe, &QPushButton::clicked, this, &CookbookWindow::newRecipe);
    connect(remove, &QPushButton::clicked, this, &CookbookWindow::deleteRecipe);
    connect(print, &QPushButton::clicked, this, &CookbookWindow::startPrint);
    connect(nutrients, &QPushButton::clicked, this, &CookbookWindow::showNutrients);
    connect(method, &QPushButton::clicked, this, &CookbookWindow::showMethod);
    connect(large, &QPushButton::clicked, this, [this] {
        m_largeTable->show();
        m_largeTable->raise();
    });
    connect(registerList, &QPushButton::clicked, this, &CookbookWindow::writeRegisterList);
    connect(allow, &QPushButton::clicked, this, &CookbookWindow::allowMainWindow);

    // Every change to the meal shows in the cookbook.
    connect(&m_program, &Program::mealGridRefresh, this, [this] {
        if (m_cookbook.isOpen())
            mirror();
    });
}

void CookbookWindow::commitPendingCell()
{
    if (!m_pendingCell)
        return;
    const PendingCell cell = *m_pendingCell;
    m_pendingCell.reset();
    m_cookbook.commitCell(cell.row, cell.column, cell.text);
}

void CookbookWindow::setMainWindowUsable(bool usable)
{
    // The main window's own controls and menus; the cookbook and the other
    // windows stay usable.
    if (QWidget* central = m_main.centralWidget())
        central->setEnabled(usable);
    m_main.menuBar()->setEnabled(usable);
}

void CookbookWindow::openCookbook()
{
    if (m_cookbook.isOpen()) {
        show();
        raise();
        return;
    }
    if (m_cookbook.mainWindowLocked())
        setMainWindowUsable(false);
    if (!m_cookbook.open()) {
        setMainWindowUsable(true);
        return;
    }
    show();
    raise();
    activateWindow();
    showForm();
    showList();
    showPanel();
    mirror();
    m_search->setFocus();
    m_search->selectAll();
}

void CookbookWindow::closeEvent(QCloseEvent* event)
{
    commitPendingCell();
    if (!m_cookbook.close()) {
        event->ignore();
        return;
    }
    showForm();
    m_printChoice->hide();
    m_largeTable->hide();
    setMainWindowUsable(true);
    m_main.show();
    m_main.raise();
    event->accept();
}

void CookbookWindow::showList()
{
    m_list->clear();
    for (const FoodListItem& item : m_cookbook.list().items())
        m_list->addItem(item.text);
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

void CookbookWindow::showForm()
{
    m_updating = true;
    const CookbookForm& f = m_cookbook.form;
    m_title->setText(f.title);
    m_group1->setText(f.group1);
    m_group2->setText(f.group2);
    m_portions->setText(f.portions);
    m_extra1->setText(f.extra1);
    if (m_method->toPlainText() != f.method)
        m_method->setPlainText(f.method);
    m_updating = false;
}

void CookbookWindow::showPanel()
{
    const bool numbers = m_cookbook.panel() == Cookbook::Panel::Nutrients;
    m_method->setVisible(!numbers);
    m_extra1->setVisible(!numbers);
    m_extraLabel->setVisible(!numbers);
    m_nutrients->setVisible(numbers);
    m_methodLabel->setText(
        languageText(m_program.language(), numbers ? u"Näring per portion"_s : u"Arbetsgång"_s));
    if (!numbers)
        return;
    const Cookbook::NutrientTable table = m_cookbook.nutrientsPerPortion();
    if (table.rows.empty())
        return;
    const auto& title = table.rows.front();
    m_nutrients->setHorizontalHeaderLabels({title[0], title[1], title[2]});
    m_nutrients->setRowCount(int(table.rows.size()) - 1);
    for (std::size_t r = 1; r < table.rows.size(); ++r) {
        for (int c = 0; c < 3; ++c) {
            QTableWidgetItem* item = m_nutrients->item(int(r) - 1, c);
            if (!item) {
                item = new QTableWidgetItem;
                if (c > 0)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                m_nutrients->setItem(int(r) - 1, c, item);
            }
            item->setText(table.rows[r][std::size_t(c)]);
        }
    }
}

void CookbookWindow::mirror()
{
    const Registration& reg = m_program.registration();
    m_updating = true;
    const Registration::MealBlock& rows = reg.meal(reg.currentDay, reg.currentMeal);
    for (int r = Registration::FirstRow; r <= Registration::LastRow; ++r) {
        for (int c = 0; c < MealGridText::ColumnCount; ++c) {
            QTableWidgetItem* item = m_grid->item(r - 1, c);
            const QString text = MealGridText::cell(rows[std::size_t(r)], c);
            if (item->text() != text)
                item->setText(text);
        }
    }
    if (reg.currentRow >= Registration::FirstRow && reg.currentRow <= Registration::LastRow)
        m_grid->setCurrentCell(reg.currentRow - 1,
                               std::clamp(reg.currentColumn, 0, MealGridText::ColumnCount - 1));
    m_updating = false;
    m_weight->setText(m_cookbook.weightLabel());
    if (m_cookbook.panel() == Cookbook::Panel::Nutrients)
        showPanel();
}

void CookbookWindow::addSelectedItem()
{
    commitPendingCell();
    if (m_cookbook.addItem(m_list->currentRow())) {
        showForm();
        mirror();
    }
}

void CookbookWindow::save()
{
    commitPendingCell();
    if (m_cookbook.save()) {
        m_list->clear();
        m_recipes->setOrder(RecipeListModel::Order::Title);
        m_largeTable->model()->setOrder(RecipeListModel::Order::Title);
    }
    m_recipeWindow.showForm();
}

void CookbookWindow::newRecipe()
{
    commitPendingCell();
    if (m_cookbook.newRecipe()) {
        showForm();
        mirror();
    }
}

void CookbookWindow::deleteRecipe()
{
    commitPendingCell();
    m_cookbook.deleteRecipe();
    m_recipeWindow.showForm();
    m_recipeWindow.hide();
    showForm();
    mirror();
    m_recipes->setOrder(RecipeListModel::Order::Title);
}

void CookbookWindow::loadRecipe(int listRow)
{
    loadTitle(m_recipes->titleAt(listRow), Cookbook::saveQuestion());
}

void CookbookWindow::loadTitle(const QString& title, const QString& question)
{
    if (title.isEmpty() || !m_cookbook.isOpen())
        return;
    commitPendingCell();
    m_cookbook.loadRecipe(title, question);
    showForm();
    mirror();
}

void CookbookWindow::showNutrients()
{
    commitPendingCell();
    m_printChoice->hide();
    m_cookbook.showNutrients();
    showPanel();
}

void CookbookWindow::showMethod()
{
    m_cookbook.showMethod();
    showPanel();
}

void CookbookWindow::startPrint()
{
    commitPendingCell();
    m_cookbook.startPrint();
    showPanel();
    m_printChoice->show();
}

void CookbookWindow::choosePrint(int item)
{
    static const std::array<Cookbook::PrintTarget, 3> targets = {
        Cookbook::PrintTarget::Paper, Cookbook::PrintTarget::Pdf, Cookbook::PrintTarget::Word};
    static const std::array<RecipeOutput, 3> outputs = {RecipeOutput::Preview, RecipeOutput::Pdf,
                                                        RecipeOutput::Rtf};
    m_printChoice->hide();
    const bool print = m_cookbook.choosePrint(
        item >= 0 && item < 3 ? std::optional(targets[std::size_t(item)]) : std::nullopt);
    if (!print)
        return;
    // The recipe print is the recipe window's: it prints the fields handed
    // to it (now in the program's recipe fields) and the meal.
    m_recipeWindow.showForm();
    m_recipeWindow.printer()->print(outputs[std::size_t(item)]);
}

void CookbookWindow::writeRegisterList()
{
    QList<QStringList> rows;
    for (const RecipeListModel::Row& r : m_recipes->rows())
        rows.append({r.title, r.group1, r.group2});
    m_cookbook.writeRegisterList(rows);
}

void CookbookWindow::allowMainWindow()
{
    if (m_cookbook.allowMainWindow()) {
        setMainWindowUsable(true);
        m_main.show();
    }
}

void CookbookWindow::emptyRow()
{
    commitPendingCell();
    m_cookbook.emptyRow();
    m_search->setFocus();
}

void CookbookWindow::showUnitList(int row, const QPoint& viewportPos)
{
    const QStringList lines = m_cookbook.unitLines(row);
    if (lines.isEmpty())
        return;
    m_unitRow = row;
    m_units->clear();
    m_units->addItems(lines);
    m_units->move(m_grid->viewport()->mapToGlobal(viewportPos + QPoint(0, 44)));
    m_units->resize(240, std::min(300, 20 * int(lines.size()) + 8));
    m_units->show();
}

bool CookbookWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            addSelectedItem();
            return true;
        }
    }
    if (watched == m_grid->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            if (drag->source() == m_list) {
                drag->acceptProposedAction();
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (drop->source() != m_list)
                break;
            const int row = m_grid->rowAt(drop->position().toPoint().y());
            drop->acceptProposedAction();
            if (row >= 0 && m_cookbook.addItem(m_list->currentRow(), row + 1, true)) {
                showForm();
                mirror();
            }
            return true;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
