/*
 * Settles on a display name by trying sources in turn and taking the first that is not blank: get
 * asks the environment and then the password database, and fromAccount chooses between the
 * account's two strings.
 */
#include "PersonName.h"

#include <QCoreApplication>

#include <pwd.h>
#include <unistd.h>

QString PersonName::get()
{
    const QString chosen = qEnvironmentVariable("SIXTYFOUR_PLAYER_NAME").trimmed();
    if (!chosen.isEmpty())
        return chosen;
    const passwd* account = ::getpwuid(::getuid());
    // A user id without an account passes null strings, which lead fromAccount to its last
    // fallback.
    if (!account)
        return fromAccount(QString(), QString());
    return fromAccount(QString::fromLocal8Bit(account->pw_gecos), QString::fromLocal8Bit(account->pw_name));
}

QString PersonName::fromAccount(const QString& gecos, const QString& userName)
{
    // The other fields of the comment are the office and telephone numbers.
    const QString fullName = gecos.section(QLatin1Char(','), 0, 0).trimmed();
    if (!fullName.isEmpty())
        return fullName;
    if (!userName.trimmed().isEmpty())
        return userName.trimmed();
    return QCoreApplication::translate("GameWording", "Player");
}
