#include "diabetes/DayCurveWindow.h"

#include "diabetes/DayCurveSvg.h"
#include "diabetes/DiabetesTools.h"
#include "diabetes/DoseText.h"
#include "base/Dialogs.h"

#include <QAreaSeries>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QGraphicsSimpleTextItem>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <QValueAxis>

using namespace Qt::StringLiterals;

namespace
{

constexpr double FoodWidth = 0.2;    // hours
constexpr double InsulinWidth = 0.3; // hours

// Bars at hours x with heights h, as one outline that an area series fills.
QList<QPointF> barOutline(const std::vector<DayCurvePlot::Bar>& bars, double width)
{
    QList<QPointF> points;
    points.reserve(qsizetype(bars.size()) * 4);
    for (const DayCurvePlot::Bar& b : bars) {
        const double x0 = b.x - width / 2;
        const double x1 = b.x + width / 2;
        points << QPointF(x0, 0) << QPointF(x0, b.height) << QPointF(x1, b.height) << QPointF(x1, 0);
    }
    return points;
}

QCheckBox* ticked(const QString& caption, const QString& name, bool on, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(on);
    return box;
}

} // namespace

DayCurveWindow::DayCurveWindow(DiabetesTools& tools, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), m_tools(tools), m_dialogs(dialogs)
{
    setObjectName(u"FormDygn"_s);
    setWindowTitle(u"Näringen under dygnet"_s);
    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    m_list = new QListWidget(this);
    m_list->setObjectName(u"ListBox1"_s);
    m_list->addItems(m_tools.nutrientItems());
    m_list->setCurrentRow(DayCurvePlot::itemOfNutrientNumber(m_tools.nutrientNumber()));
    m_list->setMaximumWidth(170);
    left->addWidget(m_list, 1);
    layout->addLayout(left);

    auto* middle = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    m_nvButton = new QPushButton(m_tools.nutrientName(), this);
    m_nvButton->setObjectName(u"ButtonNv"_s);
    m_nutrientLabel = new QLabel(m_tools.nutrientName(), this);
    m_nutrientLabel->setObjectName(u"LabelNv"_s);
    top->addWidget(m_nvButton);
    top->addWidget(m_nutrientLabel, 1);
    middle->addLayout(top);

    m_chart = new QChart;
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    auto* axisX = new QValueAxis(m_chart);
    axisX->setRange(0, 24);
    axisX->setTickCount(13);
    axisX->setLabelFormat(u"%d"_s);
    axisX->setTitleText(u"Klockan"_s);
    m_axisY = new QValueAxis(m_chart);
    m_axisY->setRange(0, DayCurvePlot::AxisTop);
    m_axisY->setTickCount(11);
    m_axisY->setLabelFormat(u"%d"_s);
    m_chart->addAxis(axisX, Qt::AlignBottom);
    m_chart->addAxis(m_axisY, Qt::AlignLeft);

    m_foodUpper = new QLineSeries(m_chart);
    m_food = new QAreaSeries(m_foodUpper);
    m_food->setName(u"Mat"_s);
    m_food->setColor(QColor(0x20, 0x60, 0xc0));
    m_food->setPen(Qt::NoPen);
    m_insulinUpper = new QLineSeries(m_chart);
    m_insulin = new QAreaSeries(m_insulinUpper);
    m_insulin->setName(u"Insulin"_s);
    m_insulin->setColor(QColor(0xc0, 0x30, 0x30));
    m_insulin->setPen(Qt::NoPen);
    m_glucose = new QLineSeries(m_chart);
    m_glucose->setName(u"Blodsocker"_s);
    m_glucose->setPen(QPen(QColor(0x20, 0x80, 0x20), 2));
    m_glucose->setPointsVisible(true);
    m_glucose->setMarkerSize(8);
    for (QAbstractSeries* s :
         {static_cast<QAbstractSeries*>(m_food), static_cast<QAbstractSeries*>(m_insulin),
          static_cast<QAbstractSeries*>(m_glucose)}) {
        m_chart->addSeries(s);
        s->attachAxis(axisX);
        s->attachAxis(m_axisY);
    }
    m_view = new QChartView(m_chart, this);
    m_view->setObjectName(u"Chart1"_s);
    // The bars are upright rectangles: smoothing their edges gains nothing
    // and costs most of a redraw.
    m_view->setRenderHint(QPainter::Antialiasing, false);
    m_view->setMinimumSize(560, 360);
    middle->addWidget(m_view, 1);

    auto* note = new QLabel(u"När kolumnen klockan i måltiden är ifylld med ett klockslag visas här hur "
                            "näringen fördelar sig under dygnet."_s,
                            this);
    note->setObjectName(u"LabelNot"_s);
    note->setWordWrap(true);
    middle->addWidget(note);
    auto* calculated = new QLabel(DoseText::calculationNote(), this);
    calculated->setObjectName(u"LabelBeraknat"_s);
    calculated->setStyleSheet(u"color: maroon;"_s);
    calculated->hide();
    middle->addWidget(calculated);
    layout->addLayout(middle, 1);

    auto* right = new QVBoxLayout;
    auto* labels = new QGroupBox(u"Etikett"_s, this);
    labels->setObjectName(u"GroupBoxEtikett"_s);
    auto* labelsLayout = new QVBoxLayout(labels);
    m_foodMarks.shown = ticked(u"Mat"_s, u"CheckBoxEtikettMat"_s, true, labels);
    m_glucoseMarks.shown = ticked(u"Blodsocker"_s, u"CheckBoxEtikettBlodsocker"_s, true, labels);
    m_insulinMarks.shown = ticked(u"Insulin"_s, u"CheckBoxEtikettInsulin"_s, true, labels);
    for (QCheckBox* b : {m_foodMarks.shown, m_glucoseMarks.shown, m_insulinMarks.shown}) {
        labelsLayout->addWidget(b);
        connect(b, &QCheckBox::toggled, this, &DayCurveWindow::placeMarks);
    }
    right->addWidget(labels);
    m_foodMarks.series = m_food;
    m_insulinMarks.series = m_insulin;
    m_glucoseMarks.series = m_glucose;

    m_showGlucose =
        ticked(u"Visa blodsocker"_s, u"CheckBoxVisaBlodsocker"_s, m_tools.curveOptions().showGlucose, this);
    m_suggestInsulin =
        ticked(u"Förslag insulindos"_s, u"CheckBoxForslag"_s, m_tools.curveOptions().suggestInsulin, this);
    right->addWidget(m_showGlucose);
    right->addWidget(m_suggestInsulin);
    m_scaleUp = new QPushButton(u"Skala +"_s, this);
    m_scaleUp->setObjectName(u"ButtonSkalaPlus"_s);
    m_scaleDown = new QPushButton(u"Skala -"_s, this);
    m_scaleDown->setObjectName(u"ButtonSkalaMinus"_s);
    m_scaleUp->setVisible(m_suggestInsulin->isChecked());
    m_scaleDown->setVisible(m_suggestInsulin->isChecked());
    right->addWidget(m_scaleUp);
    right->addWidget(m_scaleDown);
    auto* insulinTable = new QPushButton(u"Insulintabell"_s, this);
    insulinTable->setObjectName(u"ButtonInsulintabell"_s);
    right->addWidget(insulinTable);
    right->addStretch(1);
    auto* png = new QPushButton(u"Spara som PNG"_s, this);
    png->setObjectName(u"ButtonSparaPng"_s);
    auto* svg = new QPushButton(u"Spara som SVG"_s, this);
    svg->setObjectName(u"ButtonSparaSvg"_s);
    auto* copy = new QPushButton(u"Kopiera bild"_s, this);
    copy->setObjectName(u"ButtonKopieraBild"_s);
    right->addWidget(png);
    right->addWidget(svg);
    right->addWidget(copy);
    layout->addLayout(right);

    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { m_tools.chooseNutrientItem(m_list->row(item)); });
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && DayCurvePlot::nutrientNumberOfItem(row) != m_tools.nutrientNumber())
            m_tools.chooseNutrientItem(row);
    });
    connect(m_nvButton, &QPushButton::clicked, &m_tools, &DiabetesTools::explainNutrientButton);
    connect(m_scaleUp, &QPushButton::clicked, &m_tools, &DiabetesTools::scaleUp);
    connect(m_scaleDown, &QPushButton::clicked, &m_tools, &DiabetesTools::scaleDown);
    connect(m_showGlucose, &QCheckBox::toggled, this, [this](bool on) {
        emit glucoseWindowWanted(on);
        m_tools.setShowGlucose(on);
    });
    connect(m_suggestInsulin, &QCheckBox::toggled, this, [this, calculated](bool on) {
        emit factorWindowWanted(on);
        m_scaleUp->setVisible(on);
        m_scaleDown->setVisible(on);
        calculated->setVisible(on);
        m_tools.setSuggestInsulin(on);
    });
    connect(insulinTable, &QPushButton::clicked, this, &DayCurveWindow::insulinWindowWanted);
    connect(png, &QPushButton::clicked, this,
            [this] { saveAs(u"Spara diagrammet som bild"_s, u"PNG-bild (*.png)"_s, false); });
    connect(svg, &QPushButton::clicked, this,
            [this] { saveAs(u"Spara diagrammet som SVG"_s, u"SVG-bild (*.svg)"_s, true); });
    connect(copy, &QPushButton::clicked, this, &DayCurveWindow::copyToClipboard);
    connect(m_chart, &QChart::plotAreaChanged, this, &DayCurveWindow::placeMarks);
    connect(&m_tools, &DiabetesTools::curveChanged, this, &DayCurveWindow::refresh);
    resize(1000, 620);
    refresh();
}

void DayCurveWindow::refresh()
{
    const DayCurvePlot::Data& d = m_tools.curve();
    if (!d.title.isEmpty())
        setWindowTitle(d.title);
    const QString name = m_tools.nutrientName();
    m_nvButton->setText(name);
    m_nutrientLabel->setText(name);
    const int item = DayCurvePlot::itemOfNutrientNumber(m_tools.nutrientNumber());
    if (item >= 0 && m_list->currentRow() != item) {
        const QSignalBlocker block(m_list);
        m_list->setCurrentRow(item);
    }
    if (m_axisY->max() != d.axisTop)
        m_axisY->setRange(0, d.axisTop);

    m_foodUpper->replace(barOutline(d.food, FoodWidth));
    m_insulinUpper->replace(barOutline(d.insulin, InsulinWidth));
    QList<QPointF> line;
    line.reserve(qsizetype(d.glucose.size()));
    for (const DayCurvePlot::Point& p : d.glucose)
        line << QPointF(p.x, p.y);
    m_glucose->replace(line);

    std::vector<std::pair<QPointF, QString>> texts;
    texts.reserve(d.food.size());
    for (const DayCurvePlot::Bar& b : d.food)
        texts.emplace_back(QPointF(b.x, b.height), b.mark);
    setMarks(m_foodMarks, texts);
    texts.clear();
    for (const DayCurvePlot::Bar& b : d.insulin)
        texts.emplace_back(QPointF(b.x, b.height), b.mark);
    setMarks(m_insulinMarks, texts);
    texts.clear();
    for (const DayCurvePlot::Point& p : d.glucose)
        texts.emplace_back(QPointF(p.x, p.y), p.mark);
    setMarks(m_glucoseMarks, texts);
    placeMarks();
}

void DayCurveWindow::setMarks(Marks& marks, const std::vector<std::pair<QPointF, QString>>& texts)
{
    // Mark items are kept and reused: a redraw after each commit creates none.
    while (marks.items.size() < texts.size()) {
        auto* item = new QGraphicsSimpleTextItem(m_chart);
        item->setZValue(10);
        marks.items.push_back(item);
    }
    marks.at.resize(texts.size());
    for (std::size_t i = 0; i < marks.items.size(); ++i) {
        if (i < texts.size()) {
            if (marks.items[i]->text() != texts[i].second)
                marks.items[i]->setText(texts[i].second);
            marks.at[i] = texts[i].first;
        }
    }
}

void DayCurveWindow::placeMarks()
{
    for (Marks* marks : {&m_foodMarks, &m_insulinMarks, &m_glucoseMarks}) {
        const bool shown = marks->shown->isChecked();
        for (std::size_t i = 0; i < marks->items.size(); ++i) {
            QGraphicsSimpleTextItem* item = marks->items[i];
            const bool used = i < marks->at.size();
            item->setVisible(shown && used);
            if (!shown || !used)
                continue;
            const QPointF p = m_chart->mapToPosition(marks->at[i], marks->series);
            const QRectF r = item->boundingRect();
            item->setPos(p.x() - r.width() / 2, p.y() - r.height() - 2);
        }
    }
}

QStringList DayCurveWindow::markTexts(const QString& series) const
{
    const Marks& marks = series == u"Mat"_s       ? m_foodMarks
                         : series == u"Insulin"_s ? m_insulinMarks
                                                  : m_glucoseMarks;
    QStringList texts;
    for (std::size_t i = 0; i < marks.at.size() && i < marks.items.size(); ++i) {
        if (marks.items[i]->isVisible())
            texts << marks.items[i]->text();
    }
    return texts;
}

void DayCurveWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeMarks();
}

bool DayCurveWindow::savePng(const QString& fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!m_view->grab().save(&file, "PNG"))
        return false;
    return file.commit();
}

bool DayCurveWindow::saveSvg(const QString& fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    DayCurveSvg::Marks marks;
    marks.food = m_foodMarks.shown->isChecked();
    marks.glucose = m_glucoseMarks.shown->isChecked();
    marks.insulin = m_insulinMarks.shown->isChecked();
    const QByteArray bytes = DayCurveSvg::write(m_tools.curve(), marks);
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

void DayCurveWindow::copyToClipboard()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setPixmap(m_view->grab());
}

void DayCurveWindow::saveAs(const QString& title, const QString& filter, bool svg)
{
    QString name = m_dialogs.saveFileName({title, filter, QString(), QString()});
    if (name.isEmpty())
        return;
    const QString extension = svg ? u".svg"_s : u".png"_s;
    if (!name.endsWith(extension, Qt::CaseInsensitive))
        name += extension;
    const bool saved = svg ? saveSvg(name) : savePng(name);
    if (!saved)
        m_dialogs.message(u"Kan ej spara filen %1"_s.arg(name));
}
