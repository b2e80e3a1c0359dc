#include "notes/NotesWindow.h"

#include "program/Program.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace
{
QStringList linesOf(const QString& text)
{
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}
} // namespace

NotesWindow::NotesWindow(Program& program, QWidget* parent) : QDialog(parent), m_program(program)
{
    setObjectName(u"FormInfo"_s);
    setWindowTitle(u"Info"_s);
    auto* layout = new QVBoxLayout(this);
    auto* label =
        new QLabel(u"Här kan du skriva uppgifter som du vill  knyta tilll denna beräkning."_s, this);
    label->setObjectName(u"Label1"_s);
    layout->addWidget(label);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(u"MemoInfo"_s);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(m_memo);
    resize(520, 360);

    connect(m_memo, &QPlainTextEdit::textChanged, this, [this] {
        m_program.registrationFile().infoLines = linesOf(m_memo->toPlainText());
        m_program.registration().modified = true;
    });
    // Every recalculation ends here too: opening a file or a new calculation
    // changes the notes under the window.
    connect(&m_program, &Program::titleRefresh, this, &NotesWindow::showNotes);
    showNotes();
}

void NotesWindow::showNotes()
{
    const QStringList& lines = m_program.registrationFile().infoLines;
    if (linesOf(m_memo->toPlainText()) == lines)
        return;
    const QSignalBlocker block(m_memo);
    m_memo->setPlainText(lines.join(u'\n'));
}
