#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// Asks where to save a game and in which kind of file (the proposed name's,
// unless the person picks the other). A name typed without an extension gets the chosen kind's
// from the dialog itself, so that the dialog's question before replacing a
// file is about the file that will be written. A name typed with ".chess" or
// ".pgn" is that kind of file. A name with another extension (or ".CHESS")
// gets the chosen kind's appended afterwards, and is asked about here when
// that file exists.
class SaveFileChooser
{
    Q_DECLARE_TR_FUNCTIONS(SaveFileChooser)

public:
    // The path to write, ending in ".chess" or ".pgn", or empty when the
    // person cancelled or would not replace the file.
    static QString choose(QWidget* pParent, const QString& proposed);

private:
    static bool confirmReplacing(QWidget* pParent, const QString& path);
};
