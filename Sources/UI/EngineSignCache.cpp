/*
 * Keeps the verdicts of the sifting in a text file, in two tables. The constructor fills m_known
 * from the file and find() answers from it alone; insert() fills m_sifted, and save() writes that
 * table alone. A verdict that find() returned must therefore be inserted again before save(), or
 * the new file lacks it.
 */
#include "EngineSignCache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

QString EngineSignCache::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/engine-signs");
}

EngineSignCache::EngineSignCache(QString path) : m_path(std::move(path))
{
    QFile file(m_path);
    if (m_path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // One program a line: "1 SIZE MODIFIED PATH", the first word 1 when it shows the sign.
    QTextStream lines(&file);
    while (!lines.atEnd()) {
        const QStringList fields = lines.readLine().split(QLatin1Char(' '));
        if (fields.size() < 4)
            continue;
        bool isSize = false, isTime = false;
        const Entry entry{fields[1].toLongLong(&isSize), fields[2].toLongLong(&isTime), fields[0] == QLatin1String("1")};
        if (isSize && isTime)
            m_known.insert(fields.mid(3).join(QLatin1Char(' ')), entry);
    }
}

std::optional<bool> EngineSignCache::find(const QFileInfo& file) const
{
    // The key is the path with links resolved, so several links to one program share one entry.
    const auto found = m_known.constFind(file.canonicalFilePath());
    if (found == m_known.cend())
        return std::nullopt;
    const Entry now = entryOf(file, false);
    if (found->size != now.size || found->modified != now.modified)
        return std::nullopt;
    return found->hasSign;
}

void EngineSignCache::insert(const QFileInfo& file, bool hasSign)
{
    m_sifted.insert(file.canonicalFilePath(), entryOf(file, hasSign));
}

bool EngineSignCache::save() const
{
    if (m_path.isEmpty() || !QDir().mkpath(QFileInfo(m_path).path()))
        return false;
    // QSaveFile writes to a temporary file and replaces the old one at commit(), so a failed write
    // leaves the earlier verdicts in place.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream lines(&file);
    for (auto it = m_sifted.cbegin(); it != m_sifted.cend(); ++it)
        lines << (it->hasSign ? 1 : 0) << ' ' << it->size << ' ' << it->modified << ' ' << it.key() << '\n';
    // The stream buffers its text; it must reach the file before commit() closes it.
    lines.flush();
    return file.commit();
}

EngineSignCache::Entry EngineSignCache::entryOf(const QFileInfo& file, bool hasSign)
{
    const QFileInfo real(file.canonicalFilePath());
    return {real.size(), real.lastModified().toMSecsSinceEpoch(), hasSign};
}
