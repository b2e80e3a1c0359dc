#include "settings/SettingsWindow.h"

#include "base/Dialogs.h"
#include "catalogue/SearchSettingsFile.h"
#include "program/Program.h"
#include "program/WidgetNames.h"
#include "settings/InstSettings.h"
#include "surveys/DietSurvey.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{

QTableWidget* makeGrid(QWidget* parent, const QString& name, const QString& header, const QStringList& labels)
{
    auto* g = new QTableWidget(int(labels.size()), 2, parent);
    g->setObjectName(name);
    g->setHorizontalHeaderLabels({QString(), header});
    g->verticalHeader()->hide();
    for (int r = 0; r < labels.size(); ++r) {
        auto* label = new QTableWidgetItem(labels.at(r));
        label->setFlags(label->flags() & ~Qt::ItemIsEditable);
        g->setItem(r, 0, label);
        g->setItem(r, 1, new QTableWidgetItem);
    }
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return g;
}

} // namespace

SettingsWindow::SettingsWindow(Program& program, QWidget* parent) : QDialog(parent), m_program(program)
{
    setObjectName(u"FormInst"_s);
    setWindowTitle(u"Inställningar"_s);
    auto* layout = new QVBoxLayout(this);

    auto* grids = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(named(new QLabel(u"Önskad fördelning av näringsintag\nför dagens måltider i %."_s, this),
                          u"LabelOnskadFordelningAv"_s));
    m_stringGrid1 = makeGrid(this, u"StringGrid1"_s, u"% av dagbehovet"_s, InstSettings::mealLabels());
    left->addWidget(m_stringGrid1);
    grids->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(
        named(new QLabel(u"Ideal energifördelning i %"_s, this), u"LabelIdealEnergifordelningI"_s));
    m_stringGrid2 = makeGrid(this, u"StringGrid2"_s, u"Ideal energi%"_s, InstSettings::idealLabels());
    right->addWidget(m_stringGrid2);
    right->addWidget(
        named(new QLabel(u"Ideal energifördelning följer normerna \noch ändras när du byter norm."_s, this),
              u"LabelIdealEnergifordelningFoljer"_s));
    grids->addLayout(right);
    layout->addLayout(grids);

    auto* split = new QGroupBox(u"Ska dagen delas upp i måltider?"_s, this);
    split->setObjectName(u"RadioGroup1"_s);
    auto* splitLayout = new QHBoxLayout(split);
    m_yes = new QRadioButton(u"Ja"_s, split);
    m_yes->setObjectName(u"RadioJa"_s);
    m_no = new QRadioButton(u"Nej"_s, split);
    m_no->setObjectName(u"RadioNej"_s);
    splitLayout->addWidget(m_yes);
    splitLayout->addWidget(m_no);
    layout->addWidget(split);

    // The edition of the norms every norm is taken from; stored at once.
    auto* edition = new QGroupBox(u"Normtabell"_s, this);
    edition->setObjectName(u"RadioGroupNormtabell"_s);
    auto* editionLayout = new QHBoxLayout(edition);
    m_nnr2023 = new QRadioButton(NormEditions::label(NormEdition::Nnr2023), edition);
    m_nnr2023->setObjectName(u"RadioNNR2023"_s);
    m_nnr2012 = new QRadioButton(NormEditions::label(NormEdition::Nnr2012), edition);
    m_nnr2012->setObjectName(u"RadioNNR2012"_s);
    editionLayout->addWidget(m_nnr2023);
    editionLayout->addWidget(m_nnr2012);
    layout->addWidget(edition);

    m_simpleFirst = new QCheckBox(u"Enkla livsmedel först"_s, this);
    m_simpleFirst->setObjectName(u"CheckBoxEnklaForst"_s);
    m_simpleFirst->setToolTip(
        u"Namnsökningen visar först livsmedel vars namn börjar med sökorden som hela ord "
        "och har färst ord (Potatis kokt före Potatis Asterix kokt m. skal). Sökorden "
        "matchar bara i början av ord."_s);
    layout->addWidget(m_simpleFirst);
    // The diet survey is a research tool: its menu item shows only on request.
    auto* surveys = new QCheckBox(u"Visa kostundersökningar"_s, this);
    surveys->setObjectName(u"CheckBoxKostundersokningar"_s);
    surveys->setChecked(m_program.dietSurvey().menuShown());
    connect(surveys, &QCheckBox::toggled, this, [this](bool on) { m_program.dietSurvey().setMenuShown(on); });
    connect(&m_program.dietSurvey(), &DietSurvey::menuShownChanged, surveys, [surveys](bool on) {
        const QSignalBlocker block(surveys);
        surveys->setChecked(on);
    });
    layout->addWidget(surveys);

    auto* buttons = new QHBoxLayout;
    m_apply = new QPushButton(u"Verkställ"_s, this);
    m_apply->setObjectName(u"ButtonVerkstall"_s);
    m_clearSearches = new QPushButton(u"Radera gamla sökningar på namn."_s, this);
    m_clearSearches->setObjectName(u"ButtonRaderaSokningar"_s);
    buttons->addWidget(m_apply);
    buttons->addWidget(m_clearSearches);
    layout->addLayout(buttons);

    connect(m_stringGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_updating && item->column() == 1)
            m_program.instSettings().setMealShareText(item->row(), item->text());
    });
    connect(m_stringGrid2, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_updating && item->column() == 1)
            m_program.instSettings().setIdealText(item->row(), item->text());
    });
    connect(m_yes, &QRadioButton::toggled, this, [this](bool on) {
        if (!m_updating && on)
            m_program.setSplitIntoMeals(true);
    });
    connect(m_no, &QRadioButton::toggled, this, [this](bool on) {
        if (!m_updating && on)
            m_program.setSplitIntoMeals(false);
    });
    const auto chooseEdition = [this](QRadioButton* button, NormEdition edition) {
        connect(button, &QRadioButton::toggled, this, [this, edition](bool on) {
            if (m_updating || !on)
                return;
            // A switch that cannot be stored (the user has been told) shows the edition in force again.
            if (!m_program.setNormEdition(edition))
                showSettings();
        });
    };
    chooseEdition(m_nnr2023, NormEdition::Nnr2023);
    chooseEdition(m_nnr2012, NormEdition::Nnr2012);
    connect(m_simpleFirst, &QCheckBox::toggled, this, [this](bool on) {
        if (m_updating)
            return;
        m_program.foodSearch().setSimpleFirst(on);
        // Kept for the next run at once, like the choice itself.
        const QString path = m_program.filePath(QString::fromLatin1(SearchSettingsFile::FileName));
        if (!SearchSettingsFile::writeSimpleFirst(path, on))
            m_program.dialogs().message(u"Filen %1 kan inte skrivas."_s.arg(QDir::toNativeSeparators(path)));
    });
    connect(m_apply, &QPushButton::clicked, this, [this] { m_program.applyAndSaveSettings(); });
    connect(m_clearSearches, &QPushButton::clicked, this, [this] { m_program.clearOldNameSearches(); });
    showSettings();
}

void SettingsWindow::showSettings()
{
    m_updating = true;
    const InstSettings& s = m_program.instSettings();
    for (int r = 0; r < InstSettings::MealCount; ++r)
        m_stringGrid1->item(r, 1)->setText(s.mealShareText(r));
    for (int r = 0; r < InstSettings::IdealCount; ++r)
        m_stringGrid2->item(r, 1)->setText(s.idealText(r));
    const bool split = !m_program.registration().wholeDay;
    m_yes->setChecked(split);
    m_no->setChecked(!split);
    m_simpleFirst->setChecked(m_program.filters().simpleFirst);
    m_nnr2023->setChecked(m_program.normEdition() == NormEdition::Nnr2023);
    m_nnr2012->setChecked(m_program.normEdition() == NormEdition::Nnr2012);
    m_updating = false;
}

void SettingsWindow::showEvent(QShowEvent* event)
{
    showSettings();
    QDialog::showEvent(event);
}
