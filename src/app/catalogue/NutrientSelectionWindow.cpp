#include "catalogue/NutrientSelectionWindow.h"

#include "program/Program.h"
#include "program/WidgetNames.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

NutrientSelectionWindow::NutrientSelectionWindow(Program& program, QWidget* parent)
    : QDialog(parent), m_program(program), m_form(program.selection(), program.dialogs())
{
    setObjectName(u"formnvval"_s);
    setWindowTitle(u"Val av näringämnen"_s);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(u"Markera de näringsämnen du vill räkna med"_s, this);
    heading->setObjectName(u"LabelMarkeraDeNaringsamnen"_s);
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
    layout->addWidget(heading);

    auto* grid = new QGridLayout;
    const NutrientList& names = program.nutrients();
    int row = 0;
    int column = 0;
    auto place = [&](QWidget* w) {
        grid->addWidget(w, row, column);
        if (++row == 18) {
            row = 0;
            ++column;
        }
    };
    for (int n = Nutrient::FirstNumber; n <= Nutrient::LastNumber; ++n) {
        if (!NutrientSelectionForm::hasBox(n))
            continue;
        if (n == NutrientSelection::FirstAminoNumber) {
            // The amino acids start a column of their own under their heading.
            if (row != 0) {
                row = 0;
                ++column;
            }
            m_aminoHeading = new QLabel(u"Aminosyror"_s, this);
            m_aminoHeading->setObjectName(u"LabelAminosyror"_s);
            place(m_aminoHeading);
        }
        auto* box = new QCheckBox(NutrientSelectionForm::caption(n, names), this);
        box->setObjectName(u"cbox%1"_s.arg(n));
        m_boxes.insert(n, box);
        place(box);
    }
    m_aminoHeading->setVisible(NutrientSelectionForm::aminoHeadingVisible(names));
    layout->addLayout(grid);
    layout->addWidget(named(new QLabel(u"Endast artiklar med * har\nuppgift om aminosyror"_s, this),
                            u"LabelEndastArtiklarMed"_s));

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"ButtonOK"_s);
    auto* save = new QPushButton(u"Spara"_s, this);
    save->setObjectName(u"ButtonSpara"_s);
    auto* open = new QPushButton(u"Hämta"_s, this);
    open->setObjectName(u"ButtonHamta"_s);
    buttons->addWidget(ok);
    buttons->addWidget(save);
    buttons->addWidget(open);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, [this] {
        confirm();
        hide();
    });
    connect(save, &QPushButton::clicked, this, [this] {
        takeBoxes();
        if (m_form.saveAs(m_program.registrationFolder()))
            emit m_program.selectionChanged();
    });
    connect(open, &QPushButton::clicked, this, [this] {
        if (m_form.open(m_program.registrationFolder())) {
            showSelection();
            emit m_program.selectionChanged();
        }
    });
    showSelection();
}

void NutrientSelectionWindow::showSelection()
{
    m_form.tickFromSelection();
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setChecked(m_form.isTicked(it.key()));
}

void NutrientSelectionWindow::takeBoxes()
{
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        m_form.setTicked(it.key(), it.value()->isChecked());
}

void NutrientSelectionWindow::confirm()
{
    takeBoxes();
    m_form.confirm(m_program.registrationFolder());
    emit m_program.selectionChanged();
}

void NutrientSelectionWindow::closeEvent(QCloseEvent* event)
{
    // Closing the window keeps the ticks the user made, as OK does.
    confirm();
    QDialog::closeEvent(event);
}
