#pragma once

#include "norms/NormToolWindow.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Personlig norm": age, weight, height, sex, healthy or ill; work and
// leisure or the illness level; the energy need and the BMI on its scale.
class PersonalNormWindow : public NormToolWindow
{
    Q_OBJECT
public:
    PersonalNormWindow(Program& program, NormTools& tools, QWidget* parent = nullptr);

    void showInputs() override;
    void accept();

private:
    void readInputs();
    void refresh();

    QLineEdit* m_age;
    QLineEdit* m_weight;
    QLineEdit* m_height;
    QLineEdit* m_healthyBmr;
    QLineEdit* m_special;
    QButtonGroup* m_sex;
    QButtonGroup* m_sick;
    QButtonGroup* m_work;
    QButtonGroup* m_leisure;
    QButtonGroup* m_sickLevel;
    QGroupBox* m_workBox;
    QGroupBox* m_leisureBox;
    QGroupBox* m_sickBox;
    QWidget* m_healthyBmrRow;
    QLineEdit* m_energy;
    QPushButton* m_bmi;
    bool m_filling = false;
};
