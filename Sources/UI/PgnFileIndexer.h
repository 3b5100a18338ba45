#pragma once

#include <QCoreApplication>
#include <QString>

class PgnReader;
class QWidget;

// Indexes a PGN file on a thread of its own while the window goes on
// drawing itself. When the reading takes more than a moment, a progress bar
// with Cancel shows over the window, whose other commands wait meanwhile;
// Cancel stops the reading within a block of the file and keeps nothing.
class PgnFileIndexer
{
    Q_DECLARE_TR_FUNCTIONS(PgnFileIndexer)

public:
    // False when the file cannot be read or holds no sound game, error then
    // saying why, or when the person cancelled, error then empty.
    static bool index(PgnReader& reader, const QString& path, QWidget* pParent, QString& error);
};
