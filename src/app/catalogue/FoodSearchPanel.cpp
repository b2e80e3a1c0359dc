#include "catalogue/FoodSearchPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
template <typename W> W* named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}
} // namespace

FoodSearchPanel::FoodSearchPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"FoodSearchPanel"_s);
    m_edit1 = named(new QLineEdit(this), u"Edit1"_s);
    m_edit1->setText(u"Sök"_s);
    m_listBoxLivs = named(new QListWidget(this), u"ListBoxLivs"_s);
    m_listBoxLivs->setMinimumWidth(300);
    m_comboBoxSLVgrupp = named(new QComboBox(this), u"ComboBoxSLVgrupp"_s);
    m_checkBoxSvensk = named(new QCheckBox(u"Svensk mat"_s, this), u"CheckBoxSvensk"_s);
    m_checkBoxNorsk = named(new QCheckBox(u"Norsk mat"_s, this), u"CheckBoxNorsk"_s);
    m_checkBoxDansk = named(new QCheckBox(u"Dansk mat"_s, this), u"CheckBoxDansk"_s);
    m_smartSoekBox = named(new QCheckBox(u"Smart"_s, this), u"SmartSoekBox"_s);
    m_checkBoxDabas = named(new QCheckBox(u"DABAS"_s, this), u"CheckBoxDabas"_s);
    m_comboBoxDabas = named(new QComboBox(this), u"ComboBoxDabas"_s);
    m_comboBoxDabas->hide();
    m_buttonFavoriter = named(new QPushButton(u"Favoriter"_s, this), u"ButtonFavoriter"_s);
    m_buttonSenaste = named(new QPushButton(u"Senaste"_s, this), u"ButtonSenaste"_s);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(m_edit1, 1);
    searchRow->addWidget(m_smartSoekBox);
    layout->addLayout(searchRow);
    layout->addWidget(m_listBoxLivs, 1);
    layout->addWidget(m_comboBoxSLVgrupp);
    auto* countries = new QHBoxLayout;
    countries->addWidget(m_checkBoxSvensk);
    countries->addWidget(m_checkBoxNorsk);
    countries->addWidget(m_checkBoxDansk);
    layout->addLayout(countries);
    auto* dabasRow = new QHBoxLayout;
    dabasRow->addWidget(m_checkBoxDabas);
    dabasRow->addWidget(m_comboBoxDabas, 1);
    layout->addLayout(dabasRow);
    auto* lists = new QHBoxLayout;
    lists->addWidget(m_buttonFavoriter);
    lists->addWidget(m_buttonSenaste);
    layout->addLayout(lists);
}
