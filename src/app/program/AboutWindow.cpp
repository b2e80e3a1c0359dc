#include "program/AboutWindow.h"

#include "program/DataSources.h"
#include "program/Program.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QStringList AboutWindow::texts(const QString& version)
{
    QStringList t;
    t << u"Velkora version %1"_s.arg(version);
    t << u"Livsmedelstabellerna och normerna bygger på:"_s;
    t << DataSources::lines();
    t << DataSources::licence();
    t << u"Livsmedelsdata från Livsmedelsverket, återgivna med ändrad layout (se data/README.md)."_s;
    t << u"Normerna följer Nordiska näringsrekommendationer 2023 (NNR 2023; Nordiska ministerrådet, "
         u"Nord 2023:003), som Livsmedelsverket antagit som Sveriges officiella näringsrekommendationer. "
         u"Källan till varje värde i NNR 2023-tabellen står värde för värde i data/norms-2023; "
         u"energin för 15-17 år saknas där och visas som saknad."_s;
    t << u"Den tidigare utgåvan, Nordiska näringsrekommendationer 2012 (NNR 2012), kan väljas under "
         u"Inställningar, Normtabell; vilka celler som är kontrollerade mot boken står i "
         u"data/norms/README.md."_s;
    t << u"Licens för programmet: GNU General Public License version 3 eller senare (GPL-3.0-or-later). "
         u"Programmet lämnas utan garantier."_s;
    return t;
}

AboutWindow::AboutWindow(const Program& program, QWidget* parent) : QDialog(parent)
{
    setObjectName(u"FormOm"_s);
    setWindowTitle(u"Om Velkora"_s);
    auto* layout = new QVBoxLayout(this);
    const QStringList lines = texts(QApplication::applicationVersion());
    for (int i = 0; i < lines.size(); ++i) {
        auto* label = new QLabel(i == 0 ? u"<b>%1</b>"_s.arg(lines[i].toHtmlEscaped()) : lines[i], this);
        label->setObjectName(u"LabelOm%1"_s.arg(i));
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    if (!program.settings().ownerText.isEmpty()) {
        auto* owner = new QLabel(u"Organisation: "_s + program.settings().ownerText, this);
        owner->setObjectName(u"LabelOwner"_s);
        layout->addWidget(owner);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}
