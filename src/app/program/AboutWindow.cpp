#include "program/AboutWindow.h"

#include "program/DataSources.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"FormOm"_s);
    setWindowTitle(u"Om Velkora"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(u"<b>Velkora</b> version %1"_s.arg(QApplication::applicationVersion()), this));
    layout->addWidget(new QLabel(u"Livsmedelstabellerna och normerna bygger på:"_s, this));
    for (const QString& line : DataSources::lines())
        layout->addWidget(new QLabel(line, this));
    layout->addWidget(new QLabel(DataSources::licence(), this));
    layout->addWidget(new QLabel(u"Licens för programmet: GPL-3.0-or-later"_s, this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}
