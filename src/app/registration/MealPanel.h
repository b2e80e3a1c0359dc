#pragma once

#include <QWidget>
#include <array>

class QComboBox;
class QListWidget;
class QPushButton;
class QTableWidget;
class QToolButton;

// The meal side of the main window: the nine meal buttons, the day selector,
// the meal grid and its row buttons, and the unit-weight list.
class MealPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MealCount = 9;

    explicit MealPanel(QWidget* parent = nullptr);

    QToolButton* mealButton(int meal) const { return m_mealButtons[std::size_t(meal)]; }
    QComboBox* daySelector() const { return m_comboBox1; }
    QTableWidget* grid() const { return m_grid; }
    QPushButton* okButton() const { return m_button3; }
    QPushButton* plusButton() const { return m_button4; }
    QPushButton* minusButton() const { return m_button5; }
    QPushButton* deleteRowButton() const { return m_button6; }
    QPushButton* replaceAllButton() const { return m_buttonBytAlla; }
    QPushButton* undoButton() const { return m_buttonAngra; }
    QListWidget* unitWeights() const { return m_listBoxVikter; }
    QPushButton* moveUnitButton() const { return m_buttonFlyttaEnhet; }

    // Captions of the meal buttons; the first depends on the country.
    void setBreakfastName(const QString& shortName);

private:
    std::array<QToolButton*, MealCount> m_mealButtons{};
    QComboBox* m_comboBox1;
    QTableWidget* m_grid;
    QPushButton* m_button3;
    QPushButton* m_button4;
    QPushButton* m_button5;
    QPushButton* m_button6;
    QPushButton* m_buttonBytAlla;
    QPushButton* m_buttonAngra;
    QListWidget* m_listBoxVikter;
    QPushButton* m_buttonFlyttaEnhet;
};
