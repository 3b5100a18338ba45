#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// Asks where to save a game. A name typed without an extension gets ".chess"
// from the dialog itself, so that the dialog's question before replacing a
// file is about the file that will be written. A name with another extension
// (or ".CHESS") gets ".chess" appended afterwards, and is asked about here
// when that file exists.
class SaveFileChooser
{
    Q_DECLARE_TR_FUNCTIONS(SaveFileChooser)

public:
    // The path to write, or empty when the person cancelled or would not
    // replace the file.
    static QString choose(QWidget* pParent, const QString& proposed);

private:
    static bool confirmReplacing(QWidget* pParent, const QString& path);
};
