#include "mail/MailWindow.h"

#include "lang/LanguageText.h"
#include "base/Dialogs.h"
#include "program/Program.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

MailWindow::MailWindow(Program& program, QWidget* parent) : QDialog(parent), m_program(program)
{
    setObjectName(u"FormMail"_s);
    setWindowTitle(u"Maila beräkning"_s);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(mailText(), this);
    text->setObjectName(u"LabelMailText"_s);
    text->setWordWrap(true);
    layout->addWidget(text);
    m_file = new QLabel(this);
    m_file->setObjectName(u"LabelFile"_s);
    m_file->setWordWrap(true);
    layout->addWidget(m_file);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    m_openFolder = buttons->addButton(u"Öppna mappen med beräkningen"_s, QDialogButtonBox::ActionRole);
    m_openFolder->setObjectName(u"ButtonOppnaMapp"_s);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::hide);

    openFolder = [](const QString& folder) { return QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); };
    connect(m_openFolder, &QPushButton::clicked, this, [this] {
        const QString folder = registrationFileFolder();
        if (!openFolder(folder))
            m_program.dialogs().message(
                u"Mappen %1 kunde inte öppnas."_s.arg(QDir::toNativeSeparators(folder)));
    });
}

QString MailWindow::mailText()
{
    return u"För att maila en beräkning, sparar du den först under ett namn, t.ex. KALLE. Därefter startar "
           u"du "
           u"ditt mailprogram och mailar filen KALLE.DIET till mottagaren."_s;
}

QString MailWindow::registrationFileFolder() const
{
    const QString& file = m_program.registrationFile().fileName;
    if (!file.isEmpty() && QFileInfo(file).isAbsolute())
        return QFileInfo(file).absolutePath();
    return QDir(m_program.registrationFolder()).absolutePath();
}

void MailWindow::showForRegistration()
{
    // The explanation in the current language (the packs' "Mailtext").
    if (auto* text = findChild<QLabel*>(u"LabelMailText"_s))
        text->setText(languageText(m_program.language(), u"Mailtext"_s, mailText()));
    const QString& file = m_program.registrationFile().fileName;
    m_file->setText(file.isEmpty() ? u"Beräkningen är inte sparad ännu."_s
                                   : u"Sparad som %1"_s.arg(QDir::toNativeSeparators(file)));
    show();
    raise();
}
