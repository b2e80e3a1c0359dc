#include "recipes/RecipeWindow.h"

#include "program/Program.h"
#include "program/ProgramRecipeWork.h"
#include "program/WidgetNames.h"
#include "recipes/RecipeEditing.h"
#include "recipes/RecipePrinter.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

using namespace Qt::StringLiterals;

namespace
{

QLineEdit* edit(QWidget* parent, const QString& objectName, int maxLength)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(objectName);
    e->setMaxLength(maxLength);
    return e;
}

QPushButton* button(QWidget* parent, const QString& caption, const QString& objectName)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(objectName);
    return b;
}

} // namespace

RecipeWindow::RecipeWindow(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_program(program)
{
    setObjectName(u"FormRecept"_s);
    setWindowTitle(u"Recept"_s);

    // The lengths of the recipe tables' fields.
    m_title = edit(this, u"EditRubrik"_s, RecipeEditing::MaxTitleLength);
    m_group1 = edit(this, u"EditGrupp1"_s, 30);
    m_group2 = edit(this, u"EditGrupp2"_s, 30);
    m_portions = edit(this, u"EditPort"_s, 6);
    m_extra1 = edit(this, u"EditExtra1"_s, 250);
    m_extra2 = edit(this, u"EditExtra2"_s, 50);
    m_method = new QPlainTextEdit(this);
    m_method->setObjectName(u"MemoIngred"_s);
    m_cooked = edit(this, u"EditFardigVikt"_s, 20);
    m_cooked->setToolTip(u"Vad hela rätten väger när den är färdiglagad, i gram"_s);
    m_weightChange = new QLabel(this);
    m_weightChange->setObjectName(u"LabelViktforandring"_s);
    m_printer = new RecipePrinter(program, this);

    auto* fields = new QFormLayout;
    fields->addRow(named(new QLabel(u"Rubrik"_s, this), u"LabelRubrik"_s), m_title);
    fields->addRow(named(new QLabel(u"Grupp1"_s, this), u"LabelGrupp1"_s), m_group1);
    fields->addRow(named(new QLabel(u"Grupp2"_s, this), u"LabelGrupp2"_s), m_group2);
    fields->addRow(named(new QLabel(u"Port-"_s, this), u"LabelPort"_s), m_portions);
    fields->addRow(named(new QLabel(u"Extra1"_s, this), u"LabelExtra1"_s), m_extra1);
    fields->addRow(named(new QLabel(u"Extra2"_s, this), u"LabelExtra2"_s), m_extra2);
    fields->addRow(named(new QLabel(u"Färdig vikt, g"_s, this), u"LabelFardigVikt"_s), m_cooked);
    fields->addRow(QString(), m_weightChange);

    QPushButton* save = button(this, u"Spara i egna recept"_s, u"ButtonSpara"_s);
    QPushButton* save2 = button(this, u"Spara i allmänna recept"_s, u"ButtonSpara2"_s);
    QPushButton* remove = button(this, u"Ta bort detta recept"_s, u"ButtonTaBort"_s);
    QPushButton* print = button(this, u"Skriv ut"_s, u"ButtonSkriv"_s);
    QPushButton* clear = button(this, u"Radera arbetsgång"_s, u"ButtonClear"_s);
    // "Skriv ut" offers the three outputs of the cookbook's print choice.
    auto* outputs = new QMenu(print);
    const std::array<std::tuple<QString, QString, RecipeOutput>, 3> choices = {
        {{u"Papper"_s, u"SkrivPapper"_s, RecipeOutput::Preview},
         {u"PDF"_s, u"SkrivPdf"_s, RecipeOutput::Pdf},
         {u"Word"_s, u"SkrivWord"_s, RecipeOutput::Rtf}}};
    for (const auto& [caption, name, output] : choices) {
        QAction* action = outputs->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, output] {
            takeForm();
            m_printer->print(output);
        });
    }
    print->setMenu(outputs);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {save, save2, remove, print, clear})
        buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(named(new QLabel(u"Arbetsgång:"_s, this), u"LabelArbetsgang"_s));
    layout->addWidget(m_method, 1);
    layout->addLayout(buttons);

    // Every edit goes into the program's fields at once, so that a refresh
    // after a load never loses what the user typed.
    for (QLineEdit* e : {m_title, m_group1, m_group2, m_portions, m_extra1, m_extra2, m_cooked})
        connect(e, &QLineEdit::textEdited, this, &RecipeWindow::takeForm);
    connect(m_cooked, &QLineEdit::textEdited, this, &RecipeWindow::showWeightChange);
    connect(m_method, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing)
            takeForm();
    });
    connect(save, &QPushButton::clicked, this, &RecipeWindow::saveOwn);
    connect(save2, &QPushButton::clicked, this, &RecipeWindow::saveGeneral);
    connect(remove, &QPushButton::clicked, this, &RecipeWindow::deleteRecipe);
    connect(clear, &QPushButton::clicked, this, [this] {
        m_method->clear();
        m_program.recipeState().recipe.form.method.clear();
    });
}

void RecipeWindow::showForm()
{
    const RecipeForm f = m_program.recipeState().recipe.form;
    m_showing = true;
    m_title->setText(f.title);
    m_group1->setText(f.group1);
    m_group2->setText(f.group2);
    m_portions->setText(f.portions);
    m_extra1->setText(f.extra1);
    m_extra2->setText(f.extra2);
    m_method->setPlainText(f.method);
    m_cooked->setText(f.cookedWeight);
    m_showing = false;
    showWeightChange();
    if (!f.title.isEmpty())
        setWindowTitle(f.title);
}

void RecipeWindow::takeForm()
{
    RecipeForm& f = m_program.recipeState().recipe.form;
    f.title = m_title->text();
    f.group1 = m_group1->text();
    f.group2 = m_group2->text();
    f.portions = m_portions->text();
    f.extra1 = m_extra1->text();
    f.extra2 = m_extra2->text();
    f.method = m_method->toPlainText();
    // A finished weight is weighed for the amounts of the meal shown: the
    // recipe belongs to that meal from now on.
    if (f.cookedWeight != m_cooked->text()) {
        f.cookedWeight = m_cooked->text();
        const Registration& reg = m_program.registration();
        m_program.recipeState().recipe.placeIn(reg.currentDay, reg.currentMeal);
    }
}

void RecipeWindow::showWeightChange()
{
    // The finished weight compares with the raw weight of its own meal only.
    const Registration& reg = m_program.registration();
    const RecipeUnderWork& recipe = m_program.recipeState().recipe;
    RecipeForm shown = recipe.form;
    if (!recipe.belongsTo(reg.currentDay, reg.currentMeal))
        shown.cookedWeight.clear();
    m_weightChange->setText(RecipeEditing::weightChangeText(reg, shown));
}

bool RecipeWindow::saveOwn()
{
    takeForm();
    return RecipeEditing::saveRecipe(recipeWork(m_program), RecipeEditing::Register::Own);
}

bool RecipeWindow::saveGeneral()
{
    takeForm();
    return RecipeEditing::saveRecipe(recipeWork(m_program), RecipeEditing::Register::General);
}

bool RecipeWindow::deleteRecipe()
{
    takeForm();
    const bool removed = RecipeEditing::deleteRecipe(recipeWork(m_program));
    // Once the user has confirmed, the title is emptied whether or not the
    // recipe was found, and the window closes.
    if (!m_program.recipeState().recipe.form.title.isEmpty())
        return false;
    showForm();
    setWindowTitle(u"Recept"_s);
    close();
    return removed;
}

void RecipeWindow::showEvent(QShowEvent* event)
{
    showForm();
    QWidget::showEvent(event);
}
