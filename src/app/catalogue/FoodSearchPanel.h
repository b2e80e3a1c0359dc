#pragma once

#include <QWidget>

class QCheckBox;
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

private:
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
