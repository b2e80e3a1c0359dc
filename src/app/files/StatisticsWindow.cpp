#include "files/StatisticsWindow.h"

#include "files/RegistrationFiles.h"
#include "lang/LanguageText.h"
#include "base/Dialogs.h"
#include "program/Program.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{

const char16_t* const Instructions =
    u"1. Samla de registreringar som ska ingå i en mapp, t.ex. c:\\velkora\\statistik.\n"
    u"2. Markera mappen till vänster; dess registreringar visas till höger.\n"
    u"3. Markera näringsämnena i fönstret för näringsämnen och tryck OK där (behövs inte för "
    u"näringskällor).\n"
    u"4. Välj typ av statistik.\n"
    u"5. Tryck på Skapa statistikfil.\n"
    u"6. Resultatet är den semikolonseparerade filen statistik.skv i registreringarnas mapp. Den kan läsas "
    u"in i ett kalkylprogram eller statistikprogram.";

} // namespace

StatisticsWindow::StatisticsWindow(Program& program, RegistrationFiles& files, QWidget* parent)
    : QWidget(parent, Qt::Window), m_program(program), m_files(files)
{
    setObjectName(u"FormStatistik"_s);
    setWindowTitle(u"Skapa statistikfil"_s);
    auto* layout = new QGridLayout(this);

    auto* memo = new QPlainTextEdit(QString::fromUtf16(Instructions), this);
    memo->setObjectName(u"Memo1"_s);
    memo->setReadOnly(true);
    layout->addWidget(memo, 0, 0, 1, 2);

    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folders->setRootPath(QString());
    m_directoryList = new QTreeView(this);
    m_directoryList->setObjectName(u"DirectoryListBox1"_s);
    m_directoryList->setModel(m_folders);
    for (int c = 1; c < m_folders->columnCount(); ++c)
        m_directoryList->hideColumn(c);
    m_directoryList->header()->hide();
    // The folder highlighted is the folder the run goes over, whether the
    // user clicked it, reached it by keyboard or left the registration
    // folder highlighted at the start.
    connect(m_directoryList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { chooseFolder(m_folders->filePath(index)); });
    layout->addWidget(m_directoryList, 1, 0);

    m_fileList = new QListWidget(this);
    m_fileList->setObjectName(u"ListBox1"_s);
    layout->addWidget(m_fileList, 1, 1);
    m_directoryList->setCurrentIndex(m_folders->index(m_files.registrationFolder()));
    chooseFolder(m_files.registrationFolder());

    auto* group = new QGroupBox(u"Typ av statistik"_s, this);
    group->setObjectName(u"rgrupp2"_s);
    auto* groupLayout = new QVBoxLayout(group);
    m_kinds = new QButtonGroup(this);
    const QStringList kinds = {u"Näringsvärden i detalj"_s, u"Näringsvärden summerat per dag"_s,
                               u"Dagsmedelvärden"_s,
                               u"Näringskällor (Vilka livsmedel näringen kommer ifrån)"_s};
    for (int i = 0; i < kinds.size(); ++i) {
        auto* b = new QRadioButton(kinds.at(i), group);
        b->setObjectName(u"rgrupp2_%1"_s.arg(i));
        m_kinds->addButton(b, i);
        groupLayout->addWidget(b);
    }
    m_kinds->button(StatisticsOptions::DaySums)->setChecked(true);
    connect(m_kinds, &QButtonGroup::idClicked, this, [this](int id) {
        chooseKind(id);
        if (id == StatisticsOptions::Sources)
            m_program.dialogs().message(languageText(
                m_program.language(), u"Statistiktext2"_s,
                u"I den röda rutan markerar du vilket näringsämne du vill räkna på. Klicka sedan på Skapa Statistikfil"_s));
    });
    layout->addWidget(group, 2, 0);

    m_nutrientList = new QListWidget(this);
    m_nutrientList->setObjectName(u"ListBoxNv"_s);
    m_nutrientList->setStyleSheet(u"QListWidget { border: 2px solid red; }"_s);
    m_nutrientList->setFlow(QListView::TopToBottom);
    m_nutrientList->setWrapping(true);
    m_nutrientList->addItems(StatisticsRun::sourceItems(m_program.nutrients()));
    m_nutrientList->setCurrentRow(4);
    m_nutrientList->hide();
    layout->addWidget(m_nutrientList, 2, 1);

    auto* run = new QPushButton(u"Skapa statistikfil"_s, this);
    run->setObjectName(u"Button2"_s);
    connect(run, &QPushButton::clicked, this, &StatisticsWindow::createFile);
    layout->addWidget(run, 3, 0);

    m_done = new QLineEdit(u"Klart. Statistiken finns i filen statistik.skv"_s, this);
    m_done->setObjectName(u"EditKlart"_s);
    m_done->setReadOnly(true);
    m_done->hide();
    layout->addWidget(m_done, 3, 1);
    resize(760, 620);
}

void StatisticsWindow::chooseFolder(const QString& folder)
{
    m_folder = folder;
    m_fileList->clear();
    m_fileList->addItems(StatisticsRun::dietFiles(folder));
}

void StatisticsWindow::chooseKind(int kind)
{
    if (QAbstractButton* b = m_kinds->button(kind))
        b->setChecked(true);
    m_nutrientList->setVisible(kind == StatisticsOptions::Sources);
}

int StatisticsWindow::kind() const
{
    return m_kinds->checkedId();
}

void StatisticsWindow::createFile()
{
    Dialogs& dialogs = m_program.dialogs();
    if (m_folder.isEmpty() || m_fileList->count() == 0) {
        dialogs.message(u"Välj först mappen med de sparade beräkningarna (.diet) i listan till vänster."_s);
        return;
    }
    StatisticsOptions options;
    options.kind = kind();
    options.selected = m_program.selection().indexFlags();
    options.sourceItem = std::max(0, m_nutrientList->currentRow());
    StatisticsRun::askQuestions(m_program, options);
    dialogs.message(languageText(
        m_program.language(), u"Statistiktext1"_s,
        u"När programmet slutat jobba finns statistiken i filen statistik.skv i samma mapp som registreringarna"_s));
    QStringList files;
    for (int i = 0; i < m_fileList->count(); ++i)
        files << m_fileList->item(i)->text();
    StatisticsRun run(m_program, m_files);
    run.onProgress = [](int, int, const QString&) {
        // Keeps the windows drawn between files of a long run.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const StatisticsRun::Result r = run.run(m_folder, files, options);
    if (!r.written)
        return;
    dialogs.beep();
    m_done->setText(r.completion);
    m_done->show();
}

void StatisticsWindow::showEvent(QShowEvent* event)
{
    // Registrations saved since the window was last shown are listed too.
    if (!m_folder.isEmpty())
        chooseFolder(m_folder);
    QWidget::showEvent(event);
}

void StatisticsWindow::hideEvent(QHideEvent* event)
{
    m_done->hide();
    QWidget::hideEvent(event);
}
