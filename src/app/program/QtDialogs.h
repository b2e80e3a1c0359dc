#pragma once

#include "base/Dialogs.h"

#include <QStatusBar>
#include <QWidget>

#include <QPointer>

// The desktop program's dialogs: Qt message boxes, input and file dialogs.
class QtDialogs : public Dialogs
{
public:
    explicit QtDialogs(QWidget* parent = nullptr) : m_parent(parent) {}

    void setParent(QWidget* parent) { m_parent = parent; }
    void setStatusBar(QStatusBar* bar) { m_statusBar = bar; }

    void message(const QString& text) override;
    Answer askYesNo(const QString& text) override;
    Answer askYesNoCancel(const QString& text) override;
    std::optional<QString> input(const QString& caption, const QString& prompt, const QString& initial,
                                 bool masked) override;
    QString openFileName(const FileRequest& request) override;
    QString saveFileName(const FileRequest& request) override;
    QString folderName(const QString& title, const QString& folder) override;
    bool openUrl(const QUrl& url) override;
    void beep() override;
    void status(const QString& text) override;

private:
    QPointer<QWidget> m_parent;
    QPointer<QStatusBar> m_statusBar;
};
