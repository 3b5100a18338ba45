#pragma once

#include <QString>

// The name of the person at the board, as the system knows them: the
// variable SIXTYFOUR_PLAYER_NAME when set, else the login's full name, else
// its user name, else "Player".
class PersonName
{
public:
    static QString get();
    // From the account's comment field (the full name up to its first comma)
    // and its user name.
    static QString fromAccount(const QString& gecos, const QString& userName);
};
