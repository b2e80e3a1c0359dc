#include "program/QtDialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QStatusBar>

using namespace Qt::StringLiterals;

void QtDialogs::message(const QString& text)
{
    QMessageBox::information(m_parent, QApplication::applicationDisplayName(), text);
}

Dialogs::Answer QtDialogs::askYesNo(const QString& text)
{
    const auto b = QMessageBox::question(m_parent, QApplication::applicationDisplayName(), text,
                                         QMessageBox::Yes | QMessageBox::No);
    return b == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

Dialogs::Answer QtDialogs::askYesNoCancel(const QString& text)
{
    const auto b = QMessageBox::question(m_parent, QApplication::applicationDisplayName(), text,
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (b == QMessageBox::Yes)
        return Answer::Yes;
    if (b == QMessageBox::No)
        return Answer::No;
    return Answer::Cancel;
}

std::optional<QString> QtDialogs::input(const QString& caption, const QString& prompt, const QString& initial,
                                        bool masked)
{
    bool ok = false;
    const QString s = QInputDialog::getText(m_parent, caption, prompt,
                                            masked ? QLineEdit::Password : QLineEdit::Normal, initial, &ok);
    if (!ok)
        return std::nullopt;
    return s;
}

QString QtDialogs::openFileName(const FileRequest& r)
{
    QString start = r.folder;
    if (!r.fileName.isEmpty())
        start = r.folder.isEmpty() ? r.fileName : r.folder + u'/' + r.fileName;
    if (r.defaultSuffix.isEmpty())
        return QFileDialog::getOpenFileName(m_parent, r.title, start, r.filter);
    QFileDialog dialog(m_parent, r.title, start, r.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(r.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

QString QtDialogs::saveFileName(const FileRequest& r)
{
    QString start = r.folder;
    if (!r.fileName.isEmpty())
        start = r.folder.isEmpty() ? r.fileName : r.folder + u'/' + r.fileName;
    return QFileDialog::getSaveFileName(m_parent, r.title, start, r.filter, nullptr,
                                        r.confirmOverwrite ? QFileDialog::Options()
                                                           : QFileDialog::DontConfirmOverwrite);
}

QString QtDialogs::folderName(const QString& title, const QString& folder)
{
    return QFileDialog::getExistingDirectory(m_parent, title, folder);
}

bool QtDialogs::openUrl(const QUrl& url)
{
    // Only web addresses and local pages are handed to the system: any other
    // "file:" address or scheme could start a program.
    if (!url.isValid())
        return false;
    if (url.isLocalFile()) {
        const QFileInfo page(url.toLocalFile());
        const QString suffix = page.suffix().toLower();
        if (!page.isFile() || (suffix != u"html"_s && suffix != u"htm"_s))
            return false;
    } else if ((url.scheme() != u"http"_s && url.scheme() != u"https"_s) || url.host().isEmpty()) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}

void QtDialogs::beep()
{
    QApplication::beep();
}

void QtDialogs::status(const QString& text)
{
    if (!m_statusBar)
        return;
    if (text.isEmpty())
        m_statusBar->clearMessage();
    else
        m_statusBar->showMessage(text);
    // Long loads report progress from inside one call: paint it now.
    m_statusBar->repaint();
}
