#pragma once

#include <QDialog>

class Program;
class QCheckBox;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Inställningar": the meal shares, the ideal energy distribution, whether
// the day is split into meals and the edition of the norm table. It shows the program's settings
// model and passes every edit to it; "Verkställ" applies and stores them.
class SettingsWindow : public QDialog
{
    Q_OBJECT
public:
    explicit SettingsWindow(Program& program, QWidget* parent = nullptr);

    QTableWidget* mealGrid() const { return m_stringGrid1; }
    QTableWidget* idealGrid() const { return m_stringGrid2; }
    QRadioButton* yes() const { return m_yes; }
    QRadioButton* no() const { return m_no; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* clearSearchesButton() const { return m_clearSearches; }
    QCheckBox* simpleFirst() const { return m_simpleFirst; }
    // "Normtabell": NNR 2023 or NNR 2012.
    QRadioButton* nnr2023() const { return m_nnr2023; }
    QRadioButton* nnr2012() const { return m_nnr2012; }

    // Shows the model's values (also the whole-day choice of a loaded registration).
    void showSettings();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Program& m_program;
    QTableWidget* m_stringGrid1;
    QTableWidget* m_stringGrid2;
    QRadioButton* m_yes;
    QRadioButton* m_no;
    QPushButton* m_apply;
    QPushButton* m_clearSearches;
    QCheckBox* m_simpleFirst;
    QRadioButton* m_nnr2023;
    QRadioButton* m_nnr2012;
    bool m_updating = false;
};
