#pragma once

#include "files/StatisticsRun.h"

#include <QWidget>

class Program;
class RegistrationFiles;
class QButtonGroup;
class QFileSystemModel;
class QLineEdit;
class QListWidget;
class QTreeView;

// "Skapa statistikfil": a folder of registrations, the kind of statistics
// and, for the nutrient sources, the nutrient; "Skapa statistikfil" writes
// "statistik.skv" in the folder.
class StatisticsWindow : public QWidget
{
    Q_OBJECT
public:
    StatisticsWindow(Program& program, RegistrationFiles& files, QWidget* parent = nullptr);

    // A click on a folder: it becomes the folder of the run, and its
    // registrations are listed.
    void chooseFolder(const QString& folder);
    QString folder() const { return m_folder; }
    // The kind of statistics (0-3).
    void chooseKind(int kind);
    int kind() const;
    // "Skapa statistikfil".
    void createFile();

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Program& m_program;
    RegistrationFiles& m_files;
    QString m_folder;
    QFileSystemModel* m_folders;
    QTreeView* m_directoryList;
    QListWidget* m_fileList;
    QButtonGroup* m_kinds;
    QListWidget* m_nutrientList;
    QLineEdit* m_done;
};
