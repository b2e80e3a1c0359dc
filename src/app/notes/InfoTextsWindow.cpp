#include "notes/InfoTextsWindow.h"

#include "base/Dialogs.h"
#include "program/Program.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

InfoTextsWindow::InfoTextsWindow(Program& program, QWidget* parent) : QDialog(parent), m_program(program)
{
    setObjectName(u"FormInfotext"_s);
    setWindowTitle(u"Klicka på SPARA INFOTEXTER när du ändrat texterna!"_s);
    auto* layout = new QVBoxLayout(this);
    m_choice = new QComboBox(this);
    m_choice->setObjectName(u"ComboBox1"_s);
    m_choice->addItems(InfoTexts::captions());
    layout->addWidget(m_choice);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(u"Memo1"_s);
    layout->addWidget(m_memo);
    m_save = new QPushButton(u"Spara infotexter"_s, this);
    m_save->setObjectName(u"ButtonSpara"_s);
    layout->addWidget(m_save);

    // A missing file is no reason to stop: the texts are only edited here.
    if (!m_texts.read(m_program.filePath(QString::fromLatin1(InfoTexts::FileName))))
        m_program.dialogs().message(InfoTexts::missingFileMessage());
    m_memo->setPlainText(m_texts.text(1).join(u'\n'));

    connect(m_choice, &QComboBox::currentIndexChanged, this, [this](int index) {
        keepShownText();
        m_shown = index + 1;
        m_memo->setPlainText(m_texts.text(m_shown).join(u'\n'));
    });
    connect(m_save, &QPushButton::clicked, this, &InfoTextsWindow::save);
}

void InfoTextsWindow::keepShownText()
{
    const QString text = m_memo->toPlainText();
    m_texts.setText(m_shown, text.isEmpty() ? QStringList() : text.split(u'\n'));
}

bool InfoTextsWindow::save()
{
    keepShownText();
    if (!m_texts.write(m_program.filePath(QString::fromLatin1(InfoTexts::FileName)))) {
        m_program.dialogs().message(InfoTexts::saveFailedMessage());
        return false;
    }
    return true;
}
