#pragma once

#include <QObject>

class Program;
class QListWidget;
class QPushButton;

// The recent-files list of "Tidigare beräkningar" with its "Close" button:
// shown on demand, hidden again by "Close", by its own close entry, by any
// main-menu command and once a file is chosen.
class RecentFilesView : public QObject
{
    Q_OBJECT
public:
    RecentFilesView(Program& program, QListWidget* list, QPushButton* close, QObject* parent = nullptr);

    void show();
    void hide();

signals:
    // An entry was chosen: the registration is opened without a file dialog.
    void fileChosen(const QString& fileName);

private:
    void choose(int row);

    Program& m_program;
    QListWidget* m_list;
    QPushButton* m_close;
};
