#include "program/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QStringList>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace
{

// Qt 6 asks for the standard button texts ("&Yes", "Cancel") in the context
// QPlatformTheme; translation files that predate it carry the same texts
// under QDialogButtonBox. This looks there when the first context is missing.
class ButtonTextBridge : public QTranslator
{
public:
    ButtonTextBridge(QTranslator* catalogue, QObject* parent) : QTranslator(parent), m_catalogue(catalogue) {}

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        if (!m_catalogue || qstrcmp(context, "QPlatformTheme") != 0)
            return {};
        const QString own = m_catalogue->translate(context, sourceText, disambiguation, n);
        if (!own.isEmpty())
            return own;
        return m_catalogue->translate("QDialogButtonBox", sourceText, disambiguation, n);
    }
    bool isEmpty() const override { return false; }

private:
    QPointer<QTranslator> m_catalogue;
};

QPointer<QTranslator> g_catalogue;
QPointer<QTranslator> g_bridge;

QStringList fileLanguages(const QString& language)
{
    // Norwegian Bokmål may be shipped as "nb" or "no"; Nynorsk is the closest left.
    if (language == u"nb"_s)
        return {u"nb"_s, u"no"_s, u"nn"_s};
    return {language};
}

} // namespace

namespace QtTranslations
{

QString languageOfCountry(QChar countryCode)
{
    switch (countryCode.toUpper().unicode()) {
    case u'D':
        return u"da"_s;
    case u'N':
        return u"nb"_s;
    case u'E':
        return u"en"_s;
    default:
        return u"sv"_s;
    }
}

QString folder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool install(const QString& language)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    for (QPointer<QTranslator>* t : {&g_bridge, &g_catalogue}) {
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete t->data();
        }
    }
    if (language == u"en"_s)
        return true;

    auto* catalogue = new QTranslator(app);
    bool loaded = false;
    for (const QString& lang : fileLanguages(language)) {
        // "qt_xx" is the whole of Qt's texts, or a small file naming the
        // module files ("qtbase_xx") that the translator then loads too.
        for (const QString& base : {u"qt_"_s, u"qtbase_"_s}) {
            if (catalogue->load(base + lang, folder())) {
                loaded = true;
                break;
            }
        }
        if (loaded)
            break;
    }
    if (!loaded) {
        delete catalogue;
        return false;
    }
    QCoreApplication::installTranslator(catalogue);
    g_catalogue = catalogue;
    g_bridge = new ButtonTextBridge(catalogue, app);
    QCoreApplication::installTranslator(g_bridge);
    return true;
}

} // namespace QtTranslations
