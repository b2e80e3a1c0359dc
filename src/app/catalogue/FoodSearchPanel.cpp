#include "catalogue/FoodSearchPanel.h"

#include "catalogue/FoodListMenu.h"
#include "catalogue/FoodSearch.h"
#include "program/Program.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{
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
    m_edit1->setToolTip(u"Skriv sökord här."_s);
    m_listBoxLivs = named(new QListWidget(this), u"ListBoxLivs"_s);
    m_listBoxLivs->setMinimumWidth(300);
    m_comboBoxSLVgrupp = named(new QComboBox(this), u"ComboBoxSLVgrupp"_s);
    m_checkBoxSvensk = named(new QCheckBox(u"Svensk mat"_s, this), u"CheckBoxSvensk"_s);
    m_checkBoxNorsk = named(new QCheckBox(u"Norsk mat"_s, this), u"CheckBoxNorsk"_s);
    m_checkBoxDansk = named(new QCheckBox(u"Dansk mat"_s, this), u"CheckBoxDansk"_s);
    m_smartSoekBox = named(new QCheckBox(u"Smart"_s, this), u"SmartSoekBox"_s);
    m_smartSoekBox->setToolTip(u"Kommer ihåg tidigare sökningar"_s);
    m_checkBoxDabas = named(new QCheckBox(u"DABAS"_s, this), u"CheckBoxDabas"_s);
    m_checkBoxDabas->setToolTip(
        u"Register med ca 8000 produkter, ofta deklarerade enbart för kcal, kJ, prot, fett "
        "och kohydrater"_s);
    m_comboBoxDabas = named(new QComboBox(this), u"ComboBoxDabas"_s);
    m_comboBoxDabas->hide();
    m_buttonFavoriter = named(new QPushButton(u"Favoriter"_s, this), u"ButtonFavoriter"_s);
    m_buttonSenaste = named(new QPushButton(u"Senaste"_s, this), u"ButtonSenaste"_s);

    m_timer1 = named(new QTimer(this), u"Timer1"_s);
    m_timer1->setSingleShot(true);
    m_timer1->setInterval(500);
    // Loading the commercial articles waits until the status line has painted.
    m_timerDabas = named(new QTimer(this), u"TimerDabasInlasning"_s);
    m_timerDabas->setSingleShot(true);
    m_timerDabas->setInterval(50);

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

void FoodSearchPanel::attach(Program& program)
{
    m_program = &program;
    FoodSearch& search = program.foodSearch();

    m_popup = new FoodListMenu(search, this);
    connect(m_popup, &FoodListMenu::nutrientViewRequested, this, &FoodSearchPanel::nutrientViewRequested);
    connect(m_popup, &FoodListMenu::tableEditRequested, this, &FoodSearchPanel::tableEditRequested);
    connect(m_popup, &FoodListMenu::standardWeightsRequested, this,
            &FoodSearchPanel::standardWeightsRequested);
    m_listBoxLivs->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_listBoxLivs, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        m_popup->openAt(m_listBoxLivs->indexAt(pos).row(), m_listBoxLivs->viewport()->mapToGlobal(pos));
    });

    // The model is the one state; the widgets follow it.
    connect(&search, &FoodSearch::listChanged, this, &FoodSearchPanel::showList);
    connect(&search, &FoodSearch::currentRowChanged, this, [this](int row) {
        const QSignalBlocker block(m_listBoxLivs);
        m_listBoxLivs->setCurrentRow(row);
    });
    connect(&search, &FoodSearch::searchTextChanged, this, [this](const QString& text) {
        if (m_edit1->text() != text)
            m_edit1->setText(text);
    });
    connect(&search, &FoodSearch::groupsChanged, this, &FoodSearchPanel::showGroups);
    connect(&search, &FoodSearch::companiesChanged, this, &FoodSearchPanel::showCompanies);
    connect(&search, &FoodSearch::filtersChanged, this, &FoodSearchPanel::showFilters);
    connect(&search, &FoodSearch::focusRequested, this, [this](SearchFocus focus) {
        if (focus == SearchFocus::SearchBox)
            focusSearchBox();
        else
            m_listBoxLivs->setFocus();
    });
    // Letters typed in the grid search half a second later, unless another
    // search (Enter above all) comes first.
    connect(&search, &FoodSearch::typeAheadStarted, m_timer1, qOverload<>(&QTimer::start));
    connect(&search, &FoodSearch::typeAheadCancelled, m_timer1, &QTimer::stop);
    connect(&search, &FoodSearch::commercialLoadRequested, m_timerDabas, qOverload<>(&QTimer::start));

    // The user's actions go to the model.
    connect(m_edit1, &QLineEdit::textChanged, &search, &FoodSearch::setSearchText);
    connect(m_edit1, &QLineEdit::returnPressed, this, [this] {
        m_timer1->stop();
        m_program->enterInSearchBox();
    });
    connect(m_listBoxLivs, &QListWidget::currentRowChanged, &search, &FoodSearch::setCurrentRow);
    connect(m_listBoxLivs, &QListWidget::itemDoubleClicked, this, [this] { chooseCurrent(); });
    m_listBoxLivs->installEventFilter(this);
    connect(m_comboBoxSLVgrupp, &QComboBox::activated, &search, &FoodSearch::chooseGroup);
    connect(m_comboBoxDabas, &QComboBox::activated, &search, &FoodSearch::chooseCompany);
    connect(m_checkBoxSvensk, &QCheckBox::clicked, &search,
            [&search](bool on) { search.setCountry(FoodSearch::Country::Swedish, on); });
    connect(m_checkBoxNorsk, &QCheckBox::clicked, &search,
            [&search](bool on) { search.setCountry(FoodSearch::Country::Norwegian, on); });
    connect(m_checkBoxDansk, &QCheckBox::clicked, &search,
            [&search](bool on) { search.setCountry(FoodSearch::Country::Danish, on); });
    connect(m_smartSoekBox, &QCheckBox::clicked, &search, &FoodSearch::setSmart);
    connect(m_checkBoxDabas, &QCheckBox::clicked, &search, &FoodSearch::clickDabas);
    connect(m_buttonFavoriter, &QPushButton::clicked, &search, &FoodSearch::showFavourites);
    connect(m_buttonSenaste, &QPushButton::clicked, &search, &FoodSearch::showRecentFoods);
    connect(m_timer1, &QTimer::timeout, &search, &FoodSearch::searchAfterTyping);
    connect(m_timerDabas, &QTimer::timeout, &search, &FoodSearch::loadCommercialNow);

    search.setSearchText(m_edit1->text());
    showList();
    showGroups();
    showCompanies();
    showFilters();
}

void FoodSearchPanel::showList()
{
    const FoodSearch& search = m_program->foodSearch();
    const QSignalBlocker block(m_listBoxLivs);
    m_listBoxLivs->setUpdatesEnabled(false);
    m_listBoxLivs->clear();
    QStringList texts;
    texts.reserve(search.list().size());
    for (const FoodListItem& item : search.list().items())
        texts.append(item.text);
    m_listBoxLivs->addItems(texts);
    // Each entry carries its hidden companion line.
    const auto& items = search.list().items();
    for (int i = 0; i < int(items.size()); ++i)
        m_listBoxLivs->item(i)->setData(Qt::UserRole, items[std::size_t(i)].line);
    m_listBoxLivs->setCurrentRow(search.currentRow());
    m_listBoxLivs->setUpdatesEnabled(true);
}

void FoodSearchPanel::showGroups()
{
    const FoodSearch& search = m_program->foodSearch();
    const QSignalBlocker block(m_comboBoxSLVgrupp);
    if (m_comboBoxSLVgrupp->count() != search.groupItems().size()) {
        m_comboBoxSLVgrupp->clear();
        m_comboBoxSLVgrupp->addItems(search.groupItems());
    } else {
        for (int i = 0; i < m_comboBoxSLVgrupp->count(); ++i)
            m_comboBoxSLVgrupp->setItemText(i, search.groupItems()[i]);
    }
    m_comboBoxSLVgrupp->setCurrentIndex(search.groupIndex());
}

void FoodSearchPanel::showCompanies()
{
    const FoodSearch& search = m_program->foodSearch();
    const QSignalBlocker block(m_comboBoxDabas);
    if (m_comboBoxDabas->count() != search.companyItems().size()) {
        m_comboBoxDabas->clear();
        m_comboBoxDabas->addItems(search.companyItems());
    }
    m_comboBoxDabas->setCurrentIndex(search.companyIndex());
    m_comboBoxDabas->setVisible(search.companySelectorVisible());
}

void FoodSearchPanel::showFilters()
{
    const SearchFilters& f = m_program->foodSearch().filters();
    const std::pair<QCheckBox*, bool> boxes[] = {{m_checkBoxSvensk, f.swedish},
                                                 {m_checkBoxNorsk, f.norwegian},
                                                 {m_checkBoxDansk, f.danish},
                                                 {m_smartSoekBox, f.smart},
                                                 {m_checkBoxDabas, f.dabas}};
    for (const auto& [box, on] : boxes) {
        const QSignalBlocker block(box);
        box->setChecked(on);
    }
}

void FoodSearchPanel::chooseCurrent()
{
    const int row = m_listBoxLivs->currentRow();
    if (row < 0)
        return;
    emit foodChosen(m_listBoxLivs->item(row)->data(Qt::UserRole).toString());
}

void FoodSearchPanel::startDelayedSearch(const QString& letters)
{
    m_edit1->setFocus();
    if (m_program)
        m_program->foodSearch().startTypeAhead(letters);
    // The letters are the start of a word: the next ones go after them.
    m_edit1->setText(letters);
    m_edit1->deselect();
    m_edit1->end(false);
    if (!m_program)
        m_timer1->start();
}

void FoodSearchPanel::focusSearchBox()
{
    m_edit1->setFocus();
    m_edit1->selectAll();
}

bool FoodSearchPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_listBoxLivs && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseCurrent();
            return true;
        }
        if (key == Qt::Key_Escape) {
            focusSearchBox();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
