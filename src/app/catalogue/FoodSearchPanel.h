#pragma once

#include <QWidget>

class FoodListMenu;
class Program;
class QCheckBox;
class QTimer;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// The right-hand side of the main window where the user finds a food: the
// search box, the food list, the group selector and the filters.
class FoodSearchPanel : public QWidget
{
    Q_OBJECT
public:
    explicit FoodSearchPanel(QWidget* parent = nullptr);

    QLineEdit* searchBox() const { return m_edit1; }
    QListWidget* foodList() const { return m_listBoxLivs; }
    QComboBox* groupSelector() const { return m_comboBoxSLVgrupp; }
    QCheckBox* swedish() const { return m_checkBoxSvensk; }
    QCheckBox* norwegian() const { return m_checkBoxNorsk; }
    QCheckBox* danish() const { return m_checkBoxDansk; }
    QCheckBox* smart() const { return m_smartSoekBox; }
    QCheckBox* dabas() const { return m_checkBoxDabas; }
    QComboBox* companySelector() const { return m_comboBoxDabas; }
    QPushButton* favouritesButton() const { return m_buttonFavoriter; }
    QPushButton* recentButton() const { return m_buttonSenaste; }
    FoodListMenu* popupMenu() const { return m_popup; }
    QTimer* searchTimer() const { return m_timer1; }

    // Connects the widgets to the program's search model and shows its state.
    void attach(Program& program);

    // Gives the search box the focus with its text selected, so that the
    // next word typed replaces the last one.
    void focusSearchBox();

public slots:
    // Letters typed in the meal grid: they become the search text, the focus
    // moves to the search box and the search runs half a second later, so
    // that a few quick letters give one search.
    void startDelayedSearch(const QString& letters);

signals:
    // The user picked a food-list entry (double-click or Enter): its
    // `FoodListLine`, for the add operation.
    void foodChosen(const QString& foodListLine);
    // Pop-up menu items whose windows belong to other parts of the program.
    void nutrientViewRequested(const QString& code);
    void tableEditRequested(const QString& code);
    void standardWeightsRequested(const QString& code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showList();
    void showGroups();
    void showCompanies();
    void showFilters();
    void chooseCurrent();

    Program* m_program = nullptr;
    FoodListMenu* m_popup = nullptr;
    QTimer* m_timer1;
    QTimer* m_timerDabas;

    QLineEdit* m_edit1;
    QListWidget* m_listBoxLivs;
    QComboBox* m_comboBoxSLVgrupp;
    QCheckBox* m_checkBoxSvensk;
    QCheckBox* m_checkBoxNorsk;
    QCheckBox* m_checkBoxDansk;
    QCheckBox* m_smartSoekBox;
    QCheckBox* m_checkBoxDabas;
    QComboBox* m_comboBoxDabas;
    QPushButton* m_buttonFavoriter;
    QPushButton* m_buttonSenaste;
};
