#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>

// The chess core words its refusals, reading errors and scores in English
// without Qt. This table knows their shapes, so the window shows them in the
// reader's language: a text is matched whole against each shape, and the
// parts a shape leaves open are worded again in turn.
class CoreWording
{
    Q_DECLARE_TR_FUNCTIONS(CoreWording)

public:
    // The text in the installed language; as it came when no shape fits.
    static QString translate(const QString& text);
    static QString translate(const std::string& text);
    // Whether some shape fits the whole text.
    static bool isKnown(const QString& text);
};
