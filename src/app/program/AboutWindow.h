#pragma once

#include <QDialog>

// The about window: the food tables' and norms' sources and a version line.
class AboutWindow : public QDialog
{
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);
};
