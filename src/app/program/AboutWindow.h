#pragma once

#include <QDialog>

class Program;

// The about window: the program's version and licence, the food tables' and
// norms' sources with their editions and licences.
class AboutWindow : public QDialog
{
    Q_OBJECT
public:
    explicit AboutWindow(const Program& program, QWidget* parent = nullptr);

    // The texts shown, in order.
    static QStringList texts(const QString& version);
};
