#include "registration/MealPanel.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{
// Meal buttons in meal order: the object names keep the numbering of the
// original layout (1-4, then 12-16).
constexpr std::array<int, MealPanel::MealCount> MealButtonNumbers = {1, 2, 3, 4, 12, 13, 14, 15, 16};
} // namespace

MealPanel::MealPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"MealPanel"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* meals = new QHBoxLayout;
    const QStringList captions = {u"Frukost"_s, u"Lunch"_s, u"Middag"_s, u"Mm1"_s, u"Mm2"_s,
                                  u"Mm3"_s,     u"Mm4"_s,   u"Mm5"_s,    u"Mm6"_s};
    for (int m = 0; m < MealCount; ++m) {
        auto* b = new QToolButton(this);
        b->setObjectName(u"SpeedButton%1"_s.arg(MealButtonNumbers[std::size_t(m)]));
        b->setText(captions.value(m));
        b->setCheckable(true);
        b->setAutoExclusive(true);
        m_mealButtons[std::size_t(m)] = b;
        meals->addWidget(b);
    }
    m_mealButtons[0]->setChecked(true);
    m_comboBox1 = new QComboBox(this);
    m_comboBox1->setObjectName(u"ComboBox1"_s);
    for (int d = 1; d <= 21; ++d)
        m_comboBox1->addItem(u"dag%1"_s.arg(d));
    meals->addWidget(m_comboBox1);
    meals->addStretch(1);
    layout->addLayout(meals);

    m_grid = new QTableWidget(200, 5, this);
    m_grid->setObjectName(u"StringGridMaltid"_s);
    m_grid->verticalHeader()->hide();
    m_grid->setToolTip(u"Högerklick visar enhetsvikter. Skriv gram, antal eller klockslag+ Enter"_s);
    layout->addWidget(m_grid, 1);

    auto* rowButtons = new QHBoxLayout;
    auto add = [&](QPushButton*& b, const QString& caption, const QString& name) {
        b = new QPushButton(caption, this);
        b->setObjectName(name);
        rowButtons->addWidget(b);
    };
    add(m_button3, u"OK"_s, u"Button3"_s);
    add(m_button4, u"+"_s, u"Button4"_s);
    add(m_button5, u"-"_s, u"Button5"_s);
    add(m_button6, u"Ta bort rad"_s, u"Button6"_s);
    add(m_buttonBytAlla, u"Byt alla"_s, u"ButtonBytAlla"_s);
    add(m_buttonAngra, u"Ångra"_s, u"ButtonAngra"_s);
    rowButtons->addStretch(1);
    layout->addLayout(rowButtons);

    // The unit-weight list floats over the grid below the pointer.
    m_listBoxVikter = new QListWidget(this);
    m_listBoxVikter->setObjectName(u"ListBoxVikter"_s);
    m_listBoxVikter->setToolTip(u"Klicka på önskad enhet"_s);
    m_listBoxVikter->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_listBoxVikter->setStyleSheet(u"QListWidget { background: #a6caf0; }"_s);
    m_listBoxVikter->resize(220, 180);
    m_listBoxVikter->hide();
    m_buttonFlyttaEnhet = new QPushButton(u"Flytta enhet"_s, this);
    m_buttonFlyttaEnhet->setObjectName(u"buttonflyttaenhet"_s);
    m_buttonFlyttaEnhet->hide();
    layout->addWidget(m_buttonFlyttaEnhet);
}

void MealPanel::setBreakfastName(const QString& shortName)
{
    m_mealButtons[0]->setText(shortName);
}
