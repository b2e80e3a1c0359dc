#pragma once

#include "printing/PrintSelection.h"

#include <QDialog>
#include <functional>

class Program;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPrinter;
class QPushButton;

// "Välj typ av utskrift": what to print, how detailed, and where to. The
// choices live in a PrintSelection for the program's run; "Skriv" builds the
// report and shows the preview or writes the chosen file.
class PrintSelectionWindow : public QDialog
{
    Q_OBJECT
public:
    explicit PrintSelectionWindow(Program& program, QWidget* parent = nullptr);

    const PrintSelection& selection() const { return m_selection; }
    QPushButton* writeButton() const { return m_write; }

    // "Skriv".
    void print();
    // Shows the report in the print preview, from where it can be printed.
    // Tests replace it.
    std::function<void(const ReportDocument&)> showPreview;
    // How the day curve window shows the curve now, for the "Dygnskurva"
    // pages; set by the diabetes windows (without it the curve is printed
    // as the window first shows it).
    std::function<DayCurvePlot::Options()> dayCurveView;

    // The report's print preview dialog, modal over `parent`; every report
    // of the program (also the recipe print) is previewed through it.
    static void previewDialog(const ReportDocument& document, QWidget* parent, const QString& title);
    // A4 without margins (the report draws its own), and the registration's
    // name with ".pdf" in its folder as the file a print to a file proposes.
    static void preparePrinter(QPrinter& printer, const ReportDocument& document);

private:
    void takeInputs();
    void showEnabling();

    Program& m_program;
    PrintSelection m_selection;
    QLineEdit* m_title;
    QButtonGroup* m_scope;
    QButtonGroup* m_level;
    QButtonGroup* m_fileType;
    QGroupBox* m_fileTypeBox;
    QCheckBox* m_energy;
    QCheckBox* m_bars;
    QCheckBox* m_toFile;
    QCheckBox* m_pies;
    QCheckBox* m_notes;
    QCheckBox* m_compact;
    QCheckBox* m_dayCurve;
    QCheckBox* m_summary;
    QPushButton* m_write;
};
