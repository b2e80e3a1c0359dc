#pragma once

#include <QObject>
#include <array>

class ActivitiesWindow;
class HarrisWindow;
class KetogenicWindow;
class MainWindow;
class NormTools;
class NormToolWindow;
class OwnEnergyNormWindow;
class PerKgNormWindow;
class PersonalNormWindow;
class Program;

// The windows of the norm tools, created once with the main window and shown
// from the menu "Normer". The tools are the program's; opening a registration
// shows the inputs it brought.
class NormToolWindows : public QObject
{
    Q_OBJECT
public:
    NormToolWindows(Program& program, MainWindow& main);
    ~NormToolWindows() override;

    NormTools& tools();
    PersonalNormWindow* personal() const { return m_personal; }
    OwnEnergyNormWindow* own() const { return m_own; }
    HarrisWindow* harris() const { return m_harris; }
    ActivitiesWindow* activities() const { return m_activities; }
    PerKgNormWindow* perKg() const { return m_perKg; }
    KetogenicWindow* ketogenic() const { return m_ketogenic; }

    // Every visible window shows its model again.
    void showInputs();

private:
    Program& m_program;
    PersonalNormWindow* m_personal;
    OwnEnergyNormWindow* m_own;
    HarrisWindow* m_harris;
    ActivitiesWindow* m_activities;
    PerKgNormWindow* m_perKg;
    KetogenicWindow* m_ketogenic;
    std::array<NormToolWindow*, 6> m_all;
};
