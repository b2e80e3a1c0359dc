#pragma once

#include <QWidget>

// The small loading window shown while the program starts: product name,
// version, the owner's organisation and the sources of the tables.
class LoadingWindow : public QWidget
{
    Q_OBJECT
public:
    // `ownerText` is the first line of "velkora.ini"; empty shows the maker's line.
    explicit LoadingWindow(const QString& ownerText, QWidget* parent = nullptr);
};
