#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The program's words, and Qt's own for its standard buttons and dialogs, in
// the first of the desktop's languages the program is translated into. The
// program is written in English, so an English preference ahead of the
// others keeps it so.
class Translation
{
public:
    Translation();
    ~Translation();
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    // Installs into the running application the first of the languages,
    // most preferred first ("de-AT", "fr"), that has a translation; false
    // when the words stay English.
    bool install(const QStringList& languages = QLocale::system().uiLanguages());
    // The language installed, e.g. "de"; empty for English.
    QString getLanguage() const { return m_language; }

private:
    void remove();

    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
    QString m_language;
};
