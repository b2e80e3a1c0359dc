#include "program/WindowElements.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QtCharts/QChartView>

using namespace Qt::StringLiterals;

namespace WindowElements
{

namespace
{
bool hasLetter(const QString& s)
{
    for (const QChar c : s) {
        if (c.isLetter())
            return true;
    }
    return false;
}

// The column of a "column<N>" property, -1 for any other property.
int columnOf(const QString& property)
{
    if (!property.startsWith(u"column"_s))
        return -1;
    bool ok = false;
    const int c = property.mid(6).toInt(&ok);
    return ok && c >= 0 ? c : -1;
}
} // namespace

QWidget* ownerWindow(QObject* element)
{
    for (QObject* o = element; o; o = o->parent()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->isWindow() && !qobject_cast<QMenu*>(w))
            return w;
    }
    return nullptr;
}

QList<QWidget*> programWindows(QWidget* main)
{
    QList<QWidget*> windows{main};
    for (QWidget* w : main->findChildren<QWidget*>()) {
        if (w->isWindow() && !qobject_cast<QMenu*>(w) && !w->objectName().isEmpty())
            windows.append(w);
    }
    return windows;
}

QObject* find(QWidget* window, const QString& objectName)
{
    if (window->objectName() == objectName)
        return window;
    for (QObject* o : window->findChildren<QObject*>(objectName)) {
        if (ownerWindow(o) == window)
            return o;
    }
    return nullptr;
}

QString read(QObject* element, const QString& property)
{
    auto* widget = qobject_cast<QWidget*>(element);
    if (property == u"tooltip"_s)
        return widget ? widget->toolTip() : QString();
    if (const int c = columnOf(property); c >= 0) {
        auto* table = qobject_cast<QTableWidget*>(element);
        QTableWidgetItem* item = table && c < table->columnCount() ? table->horizontalHeaderItem(c) : nullptr;
        return item ? item->text() : QString();
    }
    if (property != u"text"_s)
        return {};
    if (auto* menu = qobject_cast<QMenu*>(element))
        return menu->title();
    if (auto* a = qobject_cast<QAction*>(element))
        return a->text();
    if (auto* b = qobject_cast<QAbstractButton*>(element))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(element))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(element))
        return g->title();
    if (auto* chart = qobject_cast<QChartView*>(element))
        return chart->chart() ? chart->chart()->title() : QString();
    if (widget && widget->isWindow())
        return widget->windowTitle();
    return {};
}

QList<Text> collect(QWidget* window)
{
    QList<Text> texts;
    const QString name = window->objectName();
    auto add = [&](QObject* o, const QString& property) {
        const QString t = read(o, property);
        if (hasLetter(t))
            texts.append({name, o->objectName(), property, t});
    };
    add(window, u"text"_s);
    for (QObject* o : window->findChildren<QObject*>()) {
        if (o->objectName().isEmpty() || ownerWindow(o) != window || o == window)
            continue;
        if (qobject_cast<QAction*>(o) || qobject_cast<QMenu*>(o)) {
            add(o, u"text"_s);
            continue;
        }
        auto* w = qobject_cast<QWidget*>(o);
        if (!w)
            continue;
        add(o, u"text"_s);
        add(o, u"tooltip"_s);
        if (auto* table = qobject_cast<QTableWidget*>(o)) {
            for (int c = 0; c < table->columnCount(); ++c)
                add(o, u"column"_s + QString::number(c));
        }
    }
    return texts;
}

bool set(QObject* element, const QString& property, const QString& value)
{
    auto* widget = qobject_cast<QWidget*>(element);
    if (property == u"visible"_s) {
        const bool shown = value == u"1"_s;
        if (auto* menu = qobject_cast<QMenu*>(element))
            menu->menuAction()->setVisible(shown);
        else if (auto* a = qobject_cast<QAction*>(element))
            a->setVisible(shown);
        else if (widget)
            widget->setVisible(shown);
        else
            return false;
        return true;
    }
    if (property == u"tooltip"_s) {
        if (auto* a = qobject_cast<QAction*>(element))
            a->setToolTip(value);
        else if (widget)
            widget->setToolTip(value);
        else
            return false;
        return true;
    }
    if (const int c = columnOf(property); c >= 0) {
        auto* table = qobject_cast<QTableWidget*>(element);
        if (!table || c >= table->columnCount())
            return false;
        if (QTableWidgetItem* item = table->horizontalHeaderItem(c))
            item->setText(value);
        else
            table->setHorizontalHeaderItem(c, new QTableWidgetItem(value));
        return true;
    }
    if (property != u"text"_s)
        return false;
    if (auto* menu = qobject_cast<QMenu*>(element))
        menu->setTitle(value);
    else if (auto* a = qobject_cast<QAction*>(element))
        a->setText(value);
    else if (auto* b = qobject_cast<QAbstractButton*>(element))
        b->setText(value);
    else if (auto* l = qobject_cast<QLabel*>(element))
        l->setText(value);
    else if (auto* g = qobject_cast<QGroupBox*>(element))
        g->setTitle(value);
    else if (auto* chart = qobject_cast<QChartView*>(element); chart && chart->chart())
        chart->chart()->setTitle(value);
    else if (widget && widget->isWindow())
        widget->setWindowTitle(value);
    else
        return false;
    return true;
}

} // namespace WindowElements
