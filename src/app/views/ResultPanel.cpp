#include "views/ResultPanel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ResultPanel::ResultPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"ResultPanel"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    auto addTool = [&](const QString& caption, const QString& name, bool checkable) {
        auto* b = new QToolButton(this);
        b->setText(caption);
        b->setObjectName(name);
        b->setCheckable(checkable);
        buttons->addWidget(b);
        return b;
    };
    addTool(u"Måltid"_s, u"SpeedButton9"_s, true)->setChecked(true);
    addTool(u"Dag"_s, u"SpeedButton10"_s, true);
    addTool(u"Dagar"_s, u"SpeedButton11"_s, true);
    buttons->addSpacing(12);
    addTool(u"Staplar"_s, u"SpeedButton5"_s, true)->setChecked(true);
    addTool(u"Energicirklar"_s, u"SpeedButton6"_s, true);
    addTool(u"Saknade värden"_s, u"SpeedButton8"_s, true);
    buttons->addStretch(1);
    auto* alcohol = new QCheckBox(u"Räkna med Alkohol"_s, this);
    alcohol->setObjectName(u"CheckboxAlkohol"_s);
    alcohol->setChecked(true);
    alcohol->hide(); // shown in the pies mode only
    buttons->addWidget(alcohol);
    layout->addLayout(buttons);

    m_chartArea = new QWidget(this);
    m_chartArea->setObjectName(u"ChartArea"_s);
    m_chartArea->setMinimumHeight(240);
    layout->addWidget(m_chartArea, 1);

    auto* controls = new QHBoxLayout;
    auto addButton = [&](const QString& caption, const QString& name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        controls->addWidget(b);
    };
    addButton(u"Zoom -"_s, u"Button1"_s);
    addButton(u"Zoom +"_s, u"Button2"_s);
    addButton(u"%"_s, u"ButtonProcent"_s);
    auto* spin = new QSpinBox(this);
    spin->setObjectName(u"SpinButton1"_s);
    controls->addWidget(spin);
    controls->addStretch(1);
    layout->addLayout(controls);
}
