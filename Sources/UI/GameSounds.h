#pragma once

#include "SoundEvents.h"
#include "SoundSink.h"

#include <QObject>
#include <QPointer>

#include <memory>

class GameClock;
class GameSession;

// The sounds of the game in the window: each move the board accepts, the
// end of the game and a clock falling under ten seconds, played through a
// sink (the speakers unless replaced) while sounds are on. The moves a
// loaded game or a take-back replays before the session is followed are
// not heard.
class GameSounds : public QObject
{
    Q_OBJECT

public:
    explicit GameSounds(QObject* pParent = nullptr);
    ~GameSounds() override;

    // The session whose game is heard; none when it is gone. Not owned.
    void follow(GameSession* pSession);
    void setEnabled(bool isEnabled) { m_isEnabled = isEnabled; }
    bool isEnabled() const { return m_isEnabled; }
    void setSink(std::unique_ptr<SoundSink> pSink);

private:
    void play(const std::optional<Sound>& sound);
    void readClock(bool isHeard);

    std::unique_ptr<SoundSink> m_sink;
    bool m_isEnabled = true;
    SoundEvents m_events;
    QPointer<GameSession> m_session;
    QPointer<GameClock> m_clock;
    QList<QMetaObject::Connection> m_connections;
};
