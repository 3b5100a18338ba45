/*
 * Keeps the sifting's verdicts in a text file, one line a program, keyed by canonical path. The
 * constructor loads the earlier verdicts into m_known, which find() consults; insert() collects
 * the new ones in m_sifted, which save() writes. The two never mix, so an inserted verdict is
 * found only by a cache loaded after the save.
 */
#include "EngineSignCache.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include <utility>

namespace {

// Each sign's first word in the file; "1", the first kept, stands for both.
const QList<std::pair<EngineSign, QLatin1String>> signWords = {{EngineSign::None, QLatin1String("0")},
                                                               {EngineSign::Both, QLatin1String("1")},
                                                               {EngineSign::Uci, QLatin1String("u")},
                                                               {EngineSign::Xboard, QLatin1String("x")}};

std::optional<EngineSign> signOf(const QString& word)
{
    for (const auto& [sign, text] : signWords) {
        if (word == text)
            return sign;
    }
    return std::nullopt;
}

QLatin1String wordOf(EngineSign sign)
{
    for (const auto& [known, text] : signWords) {
        if (known == sign)
            return text;
    }
    return QLatin1String("0");
}

}

QString EngineSignCache::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/engine-signs");
}

EngineSignCache::EngineSignCache(QString path) : m_path(std::move(path))
{
    QFile file(m_path);
    if (m_path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // One program a line: "SIGN SIZE MODIFIED PATH", see signWords.
    QTextStream lines(&file);
    while (!lines.atEnd()) {
        // A path may hold spaces, so everything from the fourth field on is joined again: "u 900
        // 5000 /opt/my engine" splits into five fields and gives the key "/opt/my engine". A line
        // with a bad number or an unknown sign is skipped, and its program is simply read again.
        const QStringList fields = lines.readLine().split(QLatin1Char(' '));
        if (fields.size() < 4)
            continue;
        bool isSize = false, isTime = false;
        const std::optional<EngineSign> sign = signOf(fields[0]);
        const Entry entry{fields[1].toLongLong(&isSize), fields[2].toLongLong(&isTime), sign.value_or(EngineSign::None)};
        if (isSize && isTime && sign)
            m_known.insert(fields.mid(3).join(QLatin1Char(' ')), entry);
    }
}

std::optional<EngineSign> EngineSignCache::find(const QFileInfo& file) const
{
    const auto found = m_known.constFind(file.canonicalFilePath());
    if (found == m_known.cend())
        return std::nullopt;
    // The sign given here is only a filler; size and time alone are compared.
    const Entry now = entryOf(file, EngineSign::None);
    if (found->size != now.size || found->modified != now.modified)
        return std::nullopt;
    return found->sign;
}

void EngineSignCache::insert(const QFileInfo& file, EngineSign sign)
{
    m_sifted.insert(file.canonicalFilePath(), entryOf(file, sign));
}

bool EngineSignCache::save() const
{
    if (m_path.isEmpty() || !QDir().mkpath(QFileInfo(m_path).path()))
        return false;
    // QSaveFile puts the new file in place at commit(), so a failed write leaves the earlier cache
    // whole.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream lines(&file);
    for (auto it = m_sifted.cbegin(); it != m_sifted.cend(); ++it)
        lines << wordOf(it->sign) << ' ' << it->size << ' ' << it->modified << ' ' << it.key() << '\n';
    // The stream buffers its text, which has to reach the file before commit().
    lines.flush();
    return file.commit();
}

EngineSignCache::Entry EngineSignCache::entryOf(const QFileInfo& file, EngineSign sign)
{
    // Looks at the canonical path afresh, so a link and its target give the same entry.
    const QFileInfo real(file.canonicalFilePath());
    return {real.size(), real.lastModified().toMSecsSinceEpoch(), sign};
}
