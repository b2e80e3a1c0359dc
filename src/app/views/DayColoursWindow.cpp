#include "views/DayColoursWindow.h"

#include "program/Program.h"
#include "program/WidgetNames.h"
#include "views/DayColours.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DayColoursWindow::DayColoursWindow(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_program(program)
{
    setObjectName(u"FormDagFarger"_s);
    setWindowTitle(u"Dagarnas färger"_s);
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(u"StringGrid1"_s);
    m_list->setToolTip(u"De dagar som ingår i summeringen markeras med *. Klicka för att ändra."_s);
    layout->addWidget(m_list, 1);
    layout->addWidget(
        named(new QLabel(u"* = dagar som summeras. Klick för ändring."_s, this), u"LabelDagarSomSummeras"_s));

    auto* box = new QGroupBox(u"Visa"_s, this);
    box->setObjectName(u"RadioGroup1"_s);
    auto* boxLayout = new QVBoxLayout(box);
    m_show = new QButtonGroup(this);
    const QStringList items = {u"Hela dagen"_s, u"Frukost"_s, u"Lunch"_s, u"Middag"_s, u"Mm1"_s,
                               u"Mm2"_s,        u"Mm3"_s,     u"Mm4"_s,   u"Mm5"_s,    u"Mm6"_s};
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], box);
        b->setObjectName(u"Visa%1"_s.arg(i));
        m_show->addButton(b, i);
        boxLayout->addWidget(b);
    }
    m_show->button(0)->setChecked(true);
    layout->addWidget(box);

    connect(m_show, &QButtonGroup::idClicked, this, &DayColoursWindow::shownItemChanged);
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { DayColours::toggleIncluded(m_program, m_list->row(item)); });
    connect(&m_program, &Program::chartsRefresh, this, [this] {
        if (isVisible())
            refresh();
    });
    resize(220, 620);
}

int DayColoursWindow::shownItem() const
{
    return m_show->checkedId();
}

void DayColoursWindow::refresh()
{
    const auto rows = DayColours::rows(m_program);
    if (m_list->count() != int(rows.size())) {
        m_list->clear();
        for (std::size_t i = 0; i < rows.size(); ++i)
            m_list->addItem(QString());
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QListWidgetItem* item = m_list->item(int(i));
        item->setText(rows[i].text);
        item->setForeground(QColor::fromRgb(rows[i].rgb));
        QFont f = item->font();
        f.setBold(rows[i].bold);
        item->setFont(f);
    }
}
