#include "program/LoadingWindow.h"

#include "program/DataSources.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

LoadingWindow::LoadingWindow(const QString& ownerText, QWidget* parent) : QWidget(parent, Qt::SplashScreen)
{
    setObjectName(u"FormLadda"_s);
    setWindowTitle(u"Loading"_s);
    auto* layout = new QVBoxLayout(this);
    auto* product = new QLabel(u"Velkora"_s, this);
    product->setObjectName(u"LabelProdukt"_s);
    QFont f = product->font();
    f.setPointSize(f.pointSize() * 2);
    f.setBold(true);
    product->setFont(f);
    product->setAlignment(Qt::AlignCenter);
    layout->addWidget(product);
    auto* version = new QLabel(u"Version %1"_s.arg(QApplication::applicationVersion()), this);
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(version);
    auto* owner = new QLabel(
        ownerText.isEmpty() ? u"Velkora – kostregistrering och näringsberäkning"_s : ownerText, this);
    owner->setObjectName(u"LabelAgare"_s);
    owner->setAlignment(Qt::AlignCenter);
    owner->setStyleSheet(u"color: red;"_s);
    layout->addWidget(owner);
    for (const QString& line : DataSources::lines()) {
        auto* l = new QLabel(line, this);
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
    }
    layout->addWidget(new QLabel(DataSources::licence(), this));
    setMinimumWidth(460);
}
