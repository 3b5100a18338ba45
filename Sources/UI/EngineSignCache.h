#pragma once

#include <QFileInfo>
#include <QHash>
#include <QString>

#include <optional>

// The protocol words a program's file holds: "uciok" for UCI, "protover"
// for xboard; an engine is tried first in the protocol its file names.
enum class EngineSign { None, Uci, Xboard, Both };

// What the sifting for engines found in each program's file last time, so
// that a program unchanged since (same size, same time of change) is not
// read again: a folder like /usr/bin holds gigabytes. Kept in a file of
// its own; without one, nothing is kept.
class EngineSignCache
{
public:
    // ~/.cache/sixtyfour/engine-signs
    static QString defaultPath();

    // Reads what the file holds, if any.
    explicit EngineSignCache(QString path = QString());

    // The verdict kept for the program, if its file has not changed since.
    std::optional<EngineSign> find(const QFileInfo& file) const;
    void insert(const QFileInfo& file, EngineSign sign);
    // Writes the verdicts of this sifting only, so that programs gone are forgotten.
    bool save() const;

private:
    struct Entry
    {
        qint64 size = 0;
        qint64 modified = 0;
        EngineSign sign = EngineSign::None;
    };

    static Entry entryOf(const QFileInfo& file, EngineSign sign);

    QString m_path;
    QHash<QString, Entry> m_known;
    QHash<QString, Entry> m_sifted;
};
