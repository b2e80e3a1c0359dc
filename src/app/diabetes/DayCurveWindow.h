#pragma once

#include <QWidget>
#include <vector>

class DiabetesTools;
class Dialogs;
class QAreaSeries;
class QChart;
class QChartView;
class QCheckBox;
class QGraphicsSimpleTextItem;
class QLabel;
class QLineSeries;
class QListWidget;
class QPushButton;
class QValueAxis;
class QAbstractSeries;

// "Näringen under dygnet": how the current day's total of one nutrient is
// spread over the day by the times typed in the meal grid, with the insulin
// doses the hourly carbohydrate factors give and the glucose readings.
class DayCurveWindow : public QWidget
{
    Q_OBJECT
public:
    DayCurveWindow(DiabetesTools& tools, Dialogs& dialogs, QWidget* parent = nullptr);

    QChartView* chartView() const { return m_view; }
    QListWidget* nutrientList() const { return m_list; }
    QAreaSeries* foodSeries() const { return m_food; }
    QAreaSeries* insulinSeries() const { return m_insulin; }
    QLineSeries* glucoseSeries() const { return m_glucose; }
    // The mark texts shown now, per series ("Mat", "Insulin", "Blodsocker").
    QStringList markTexts(const QString& series) const;

    // Shows the last computed curve.
    void refresh();
    // The curve as a picture: PNG and SVG files, and the clipboard.
    bool savePng(const QString& fileName);
    bool saveSvg(const QString& fileName);
    void copyToClipboard();

signals:
    // "Visa blodsocker" and "Förslag insulindos" show or hide these windows;
    // the insulin table is shown by its button.
    void glucoseWindowWanted(bool shown);
    void factorWindowWanted(bool shown);
    void insulinWindowWanted();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Marks {
        QAbstractSeries* series = nullptr;
        std::vector<QGraphicsSimpleTextItem*> items;
        std::vector<QPointF> at;
        QCheckBox* shown = nullptr;
    };
    void setMarks(Marks& marks, const std::vector<std::pair<QPointF, QString>>& texts);
    void placeMarks();
    void saveAs(const QString& title, const QString& filter, bool svg);

    DiabetesTools& m_tools;
    Dialogs& m_dialogs;
    QListWidget* m_list;
    QPushButton* m_nvButton;
    QLabel* m_nutrientLabel;
    QChart* m_chart;
    QChartView* m_view;
    QValueAxis* m_axisY;
    QLineSeries* m_foodUpper;
    QAreaSeries* m_food;
    QLineSeries* m_insulinUpper;
    QAreaSeries* m_insulin;
    QLineSeries* m_glucose;
    Marks m_foodMarks;
    Marks m_insulinMarks;
    Marks m_glucoseMarks;
    QCheckBox* m_showGlucose;
    QCheckBox* m_suggestInsulin;
    QPushButton* m_scaleUp;
    QPushButton* m_scaleDown;
};
