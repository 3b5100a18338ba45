/*
 * Picks one language for the whole application and keeps at most one choice in force. install()
 * first undoes the previous choice through remove(), then walks the preference list until a
 * catalogue of the program loads.
 */
#include "Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

Translation::Translation() : m_program(std::make_unique<QTranslator>()), m_qt(std::make_unique<QTranslator>())
{
}

Translation::~Translation()
{
    remove();
}

bool Translation::install(const QStringList& languages)
{
    remove();
    for (const QString& name : languages) {
        const QLocale::Language language = QLocale(name).language();
        // English ends the search instead of being skipped: "en", "fr" stays English, while "fr",
        // "en" tries French first.
        if (language == QLocale::English || language == QLocale::C)
            return false;
        // The region is dropped here, so "de-AT" and "de-DE" both look for "de".
        const QString code = QLocale::languageToCode(language);
        if (!m_program->load(QStringLiteral(":/i18n/sixtyfour_") + code))
            continue;
        QCoreApplication::installTranslator(m_program.get());
        // Without Qt's own file the standard buttons stay English; the
        // program's words still change.
        if (m_qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(m_qt.get());
        m_language = code;
        return true;
    }
    return false;
}

void Translation::remove()
{
    QCoreApplication::removeTranslator(m_program.get());
    QCoreApplication::removeTranslator(m_qt.get());
    m_language.clear();
}
