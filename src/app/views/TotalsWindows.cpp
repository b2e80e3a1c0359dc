#include "views/TotalsWindows.h"

#include "program/WidgetNames.h"
#include "views/AnalysisViews.h"
#include "views/EnergyPieView.h"

#include <QChart>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

RowNutrientsWindow::RowNutrientsWindow(AnalysisViews& views, QWidget* mainWindow)
    : AnalysisWindow(u"Formsiffror"_s, u"Klicka på en rad i måltiden för att se radens näring."_s, mainWindow)
{
    auto* layout = new QVBoxLayout(this);
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(u"StringGrid1"_s);
    prepareGrid(m_grid, 100, RowViews::RowNutrientColumns);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_grid);
    resize(820, 480);
    connect(&views, &AnalysisViews::rowNutrientsRefreshed, this, [this, &views] {
        const auto& rows = views.rowNutrients().rows;
        showTable(m_grid, rows);
        // The day's total tells how complete it is.
        for (std::size_t i = 1; i < rows.size() && int(i) < m_grid->rowCount(); ++i)
            m_grid->item(int(i), 3)->setToolTip(rows[i][6]);
    });
}

PerKgWindow::PerKgWindow(AnalysisViews& views, QWidget* mainWindow)
    : AnalysisWindow(u"FormNvPerKg"_s, u"Näring per kg kroppsvikt"_s, mainWindow)
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(named(new QLabel(u"Kroppsvikt, kg"_s, this), u"LabelKroppsviktKg"_s));
    m_weight = new QLineEdit(views.bodyWeightText(), this);
    m_weight->setObjectName(u"Editkg"_s);
    row->addWidget(m_weight);
    row->addStretch(1);
    layout->addLayout(row);
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(u"StringGrid1"_s);
    prepareGrid(m_grid, 100, RowViews::PerKgColumns);
    layout->addWidget(m_grid);
    resize(640, 480);
    connect(m_weight, &QLineEdit::textEdited, this,
            [&views](const QString& t) { views.setBodyWeightText(t); });
    connect(&views, &AnalysisViews::perKgRefreshed, this,
            [this, &views] { showTable(m_grid, views.perKg().rows); });
}

MealPer100gWindow::MealPer100gWindow(AnalysisViews& views, QWidget* mainWindow)
    : AnalysisWindow(u"FormNvPer100g"_s, u"Måltidens näring per 100 gram"_s, mainWindow)
{
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(u"Här visas näringen för en måltid/recept per 100 gram.\n"
                            u"Om vikten har ändrats vid tillagningen skriver du den\n"
                            u"nya vikten i \"Korrigerad vikt\"."_s,
                            this);
    note->setObjectName(u"Memo1"_s);
    layout->addWidget(note);
    auto* fields = new QGridLayout;
    fields->addWidget(named(new QLabel(u"Vikt, gram"_s, this), u"LabelViktGram"_s), 0, 0);
    m_mealWeight = new QLineEdit(this);
    m_mealWeight->setObjectName(u"EditGram"_s);
    m_mealWeight->setReadOnly(true);
    fields->addWidget(m_mealWeight, 0, 1);
    fields->addWidget(named(new QLabel(u"Korrigerad vikt"_s, this), u"LabelKorrigeradVikt"_s), 1, 0);
    m_corrected = new QLineEdit(views.correctedWeightText(), this);
    m_corrected->setObjectName(u"EditKorrigeradVikt"_s);
    fields->addWidget(m_corrected, 1, 1);
    layout->addLayout(fields);
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(u"StringGrid1"_s);
    prepareGrid(m_grid, 100, 2);
    layout->addWidget(m_grid, 1);
    auto* print = new QPushButton(u"Utskrift"_s, this);
    print->setObjectName(u"ButtonUtskrift"_s);
    layout->addWidget(print);
    resize(360, 560);
    connect(m_corrected, &QLineEdit::textEdited, this,
            [&views](const QString& t) { views.setCorrectedWeightText(t); });
    connect(print, &QPushButton::clicked, this, [&views] { views.exportMealPer100g(); });
    connect(&views, &AnalysisViews::mealPer100gRefreshed, this, [this, &views] {
        const RowViews::MealPer100g& v = views.mealPer100g();
        if (m_mealWeight->text() != v.mealWeightText)
            m_mealWeight->setText(v.mealWeightText);
        showTable(m_grid, v.lines.rows);
    });
}

EnergyCircleWindow::EnergyCircleWindow(AnalysisViews& views, QWidget* mainWindow)
    : AnalysisWindow(u"FormEnergiCirkel"_s, u"Energifördelning"_s, mainWindow)
{
    auto* layout = new QVBoxLayout(this);
    m_pie = new EnergyPieView(QString(), this);
    m_pie->setObjectName(u"PieSeries1"_s);
    layout->addWidget(m_pie);
    resize(360, 320);
    connect(&views, &AnalysisViews::energyCircleRefreshed, this, [this, &views] {
        m_pie->chart()->setTitle(views.energyCircleTitle());
        m_pie->setSlices(views.energyCircle());
    });
}

SaltWindow::SaltWindow(AnalysisViews& views, QWidget* mainWindow)
    : AnalysisWindow(u"FormSalt"_s, u"Salt (NaCl) i förhållande till behovet"_s, mainWindow)
{
    auto* layout = new QGridLayout(this);
    // The advice as a fixed scale beside the bar of the user's own intake.
    const std::array<std::array<const char16_t*, 4>, 2> scale = {{
        {u"< 4 g  För lite", u"5 - 6 g", u"7 g", u"> 7 gram   För mycket"},
        {u"< 4 g För lite", u"5 - 7 g", u"8 g", u"> 8 gram   För mycket"},
    }};
    const std::array<const char16_t*, 2> who = {u"Kvinna", u"Man"};
    for (int r = 0; r < 2; ++r) {
        layout->addWidget(
            named(new QLabel(QString::fromUtf16(who[std::size_t(r)]), this), u"LabelVem%1"_s.arg(r)), r, 0);
        for (int c = 0; c < 4; ++c)
            layout->addWidget(
                named(new QLabel(QString::fromUtf16(scale[std::size_t(r)][std::size_t(c)]), this),
                      u"LabelSkala%1%2"_s.arg(r).arg(c)),
                r, c + 1);
    }
    layout->addWidget(named(new QLabel(u"Du"_s, this), u"LabelDu"_s), 2, 0);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(u"ProgressBar1"_s);
    m_bar->setRange(0, SaltView::BarMaximum);
    m_bar->setFormat(u"%v g"_s);
    layout->addWidget(m_bar, 2, 1, 1, 4);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(u"Memo1"_s);
    m_memo->setReadOnly(true);
    layout->addWidget(m_memo, 3, 0, 1, 5);
    resize(620, 260);
    connect(&views, &AnalysisViews::saltRefreshed, this, [this, &views] {
        const SaltView::Display& s = views.salt();
        m_bar->setValue(s.barPosition);
        const QString text = s.memo.join(u'\n');
        if (m_memo->toPlainText() != text)
            m_memo->setPlainText(text);
    });
}
