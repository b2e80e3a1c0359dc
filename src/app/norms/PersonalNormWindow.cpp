#include "norms/PersonalNormWindow.h"

#include "norms/NormTools.h"
#include "program/Program.h"
#include "program/WidgetNames.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{

QGroupBox* radioGroup(QWidget* parent, const QString& name, const QString& title, const QStringList& items,
                      QButtonGroup*& group)
{
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    auto* layout = new QVBoxLayout(box);
    group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], box);
        b->setObjectName(name + u'_' + QString::number(i));
        group->addButton(b, i);
        layout->addWidget(b);
    }
    return box;
}

QLineEdit* edit(QWidget* parent, const QString& name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

} // namespace

PersonalNormWindow::PersonalNormWindow(Program& program, NormTools& tools, QWidget* parent)
    : NormToolWindow(program, tools, u"FormPerson"_s, u"Personlig norm"_s, parent)
{
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    layout->addLayout(left);
    layout->addLayout(right);

    auto* form = new QFormLayout;
    m_age = edit(this, u"editage"_s);
    m_weight = edit(this, u"Editkg"_s);
    m_height = edit(this, u"EditLangd"_s);
    form->addRow(named(new QLabel(u"Ålder"_s, this), u"LabelAlder"_s), m_age);
    form->addRow(named(new QLabel(u"Vikt, kg"_s, this), u"LabelViktKg"_s), m_weight);
    form->addRow(named(new QLabel(u"Längd, cm"_s, this), u"LabelLangdCm"_s), m_height);
    left->addLayout(form);
    left->addWidget(radioGroup(this, u"RadioGroupSex"_s, QString(), {u"Kvinna"_s, u"Man"_s}, m_sex));
    left->addWidget(radioGroup(this, u"RadioGroupSjuk"_s, QString(), {u"Frisk"_s, u"Sjuk"_s}, m_sick));
    m_healthyBmrRow = new QWidget(this);
    auto* bmrForm = new QFormLayout(m_healthyBmrRow);
    m_healthyBmr = edit(m_healthyBmrRow, u"EditBMrFriska"_s);
    m_healthyBmr->setToolTip(u"Skriv önskad BMR här"_s);
    bmrForm->addRow(named(new QLabel(u"BMR friska vuxna, kJ/kg"_s, this), u"LabelBMRFriskaVuxna"_s),
                    m_healthyBmr);
    left->addWidget(m_healthyBmrRow);

    auto* energyBox = new QGroupBox(u"Energibehov/dag"_s, this);
    energyBox->setObjectName(u"GroupBoxEnergibehovDag"_s);
    auto* energyLayout = new QVBoxLayout(energyBox);
    m_energy = edit(energyBox, u"EditKcalBehov"_s);
    m_energy->setReadOnly(true);
    energyLayout->addWidget(m_energy);
    left->addWidget(energyBox);

    // The BMI scale: 18.5 at the left end, 35 at the right.
    auto* scale = new QWidget(this);
    scale->setMinimumSize(620, 60);
    auto* scaleLabel = new QLabel(u"Normalvikt 18.5 · · · 25 Övervikt · · · 30 Fetma · · · 35"_s, scale);
    scaleLabel->setObjectName(u"LabelNormalvikt185"_s);
    scaleLabel->setGeometry(277, 0, 320, 20);
    scaleLabel->setStyleSheet(u"background: qlineargradient(x1:0, x2:1, stop:0 #8c8, stop:0.4 #ee8, stop:0.7 "
                              u"#f96, stop:1 #f66);"_s);
    m_bmi = new QPushButton(scale);
    m_bmi->setObjectName(u"SpeedButtonBMI"_s);
    m_bmi->setGeometry(277, 24, 90, 24);
    left->addWidget(scale);

    auto* buttons = new QHBoxLayout;
    auto* ok = button(u"OK"_s, u"ButtonOK"_s);
    auto* cancel = button(u"Avbryt"_s, u"ButtonAvbryt"_s);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    left->addLayout(buttons);

    m_workBox = radioGroup(this, u"RGArbete"_s, u"Arbete (endast för vuxna)"_s,
                           {u"Stillasittande (skrivbordsarbete, monteringsarbete)"_s,
                            u"Stående (affärsbiträde,lärare, lätt industri)"_s,
                            u"Gående (brevbärare, vaktmästare, industriarbete)"_s,
                            u"Kroppsarbete (skogsarbete, lantbruk, fiske)"_s},
                           m_work);
    m_leisureBox = radioGroup(this, u"RGFritid"_s, u"Fritid (endast för vuxna)"_s,
                              {u"Nästan helt inaktiv (läsning, TV, bio, schack)"_s,
                               u"Någon aktivitet (cykling, promenader)"_s,
                               u"Regelbunden aktivitet (trädgård, gymnastik, golf)"_s,
                               u"Fysisk träning flera ggr/vecka (fotboll, löpning)"_s},
                              m_leisure);
    m_sickBox = radioGroup(this, u"RGSjuk"_s, u"Sjuka vuxna"_s,
                           {u"Sängliggande, BMR=120 kJ"_s, u"Icke sängbundna BMR=140 kJ"_s,
                            u"Återuppbyggnad BMR=170 kJ"_s, u"Special, BMR="_s},
                           m_sickLevel);
    m_special = edit(m_sickBox, u"EditSjuk"_s);
    m_sickBox->layout()->addWidget(m_special);
    right->addWidget(m_workBox);
    right->addWidget(m_leisureBox);
    right->addWidget(m_sickBox);
    right->addWidget(basisLabel(PersonalNorm::basisText()));
    right->addStretch(1);

    showInputs();
    for (QLineEdit* e : {m_age, m_weight, m_height, m_healthyBmr})
        connect(e, &QLineEdit::textEdited, this, &PersonalNormWindow::refresh);
    connect(m_special, &QLineEdit::textEdited, this, [this](const QString& t) {
        this->tools().personal.setSpecialBmr(t);
        m_sickLevel->button(3)->setChecked(true);
        refresh();
    });
    for (QButtonGroup* g : {m_sex, m_sick, m_sickLevel})
        connect(g, &QButtonGroup::idClicked, this, &PersonalNormWindow::refresh);
    for (QButtonGroup* g : {m_work, m_leisure}) {
        connect(g, &QButtonGroup::idClicked, this, [this, g] {
            if (!this->tools().personal.adultChoiceAllowed()) {
                // Put back the choice the model holds.
                const PersonalNorm::Inputs& in = this->tools().personal.inputs();
                g->button(g == m_work ? in.work : in.leisure)->setChecked(true);
                return;
            }
            refresh();
        });
    }
    connect(ok, &QPushButton::clicked, this, &PersonalNormWindow::accept);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    resize(1000, 520);
}

void PersonalNormWindow::readInputs()
{
    PersonalNorm::Inputs& in = this->tools().personal.inputs();
    in.age = m_age->text();
    in.weight = m_weight->text();
    in.height = m_height->text();
    in.healthyBmr = m_healthyBmr->text();
    in.specialBmr = m_special->text();
    in.sex = m_sex->checkedId() == 1 ? PersonalNorm::Sex::Male : PersonalNorm::Sex::Female;
    in.sick = m_sick->checkedId() == 1;
    in.work = std::max(0, m_work->checkedId());
    in.leisure = std::max(0, m_leisure->checkedId());
    in.sickLevel = std::max(0, m_sickLevel->checkedId());
}

void PersonalNormWindow::refresh()
{
    if (m_filling)
        return;
    readInputs();
    showInputs();
}

void PersonalNormWindow::showInputs()
{
    m_filling = true;
    const PersonalNorm::Inputs& in = this->tools().personal.inputs();
    const auto setText = [](QLineEdit* e, const QString& t) {
        if (e->text() != t)
            e->setText(t);
    };
    setText(m_age, in.age);
    setText(m_weight, in.weight);
    setText(m_height, in.height);
    setText(m_healthyBmr, in.healthyBmr);
    setText(m_special, in.specialBmr);
    m_sex->button(in.sex == PersonalNorm::Sex::Male ? 1 : 0)->setChecked(true);
    m_sick->button(in.sick ? 1 : 0)->setChecked(true);
    m_work->button(in.work)->setChecked(true);
    m_leisure->button(in.leisure)->setChecked(true);
    m_sickLevel->button(in.sickLevel)->setChecked(true);
    // Ill persons: the illness level instead of work, leisure and the healthy BMR.
    m_workBox->setVisible(!in.sick);
    m_leisureBox->setVisible(!in.sick);
    m_healthyBmrRow->setVisible(!in.sick);
    m_sickBox->setVisible(in.sick);

    const PersonalNorm::Display d = this->tools().personal.compute();
    m_workBox->setEnabled(d.adultChoices);
    m_leisureBox->setEnabled(d.adultChoices);
    m_energy->setText(d.energyText);
    m_bmi->setText(d.bmiText);
    m_bmi->move(d.bmiPosition - 45, m_bmi->y());
    m_filling = false;
}

void PersonalNormWindow::accept()
{
    readInputs();
    this->tools().personal.takeOver();
    // The window closes whether or not the norm was taken over.
    hide();
}
