/*
 * Turns signals of the followed session into sounds. Accepted moves, the end of the game and clock
 * changes each lead to play(), which drops the sound while sounds are off or there is no sink. The
 * clocks need one silent reading before the first heard one.
 */
#include "GameSounds.h"

#include "GameClock.h"
#include "GameSession.h"
#include "QtSoundSink.h"
#include "Renderers/Qt2DDisplay.h"

GameSounds::GameSounds(QObject* pParent) : QObject(pParent), m_sink(std::make_unique<QtSoundSink>())
{
    setObjectName(QStringLiteral("gameSounds"));
}

GameSounds::~GameSounds() = default;

void GameSounds::follow(GameSession* pSession)
{
    // The same session is followed again when its view is replaced; connections left over would
    // play its end twice.
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_session = pSession;
    m_clock = pSession ? pSession->getClock() : nullptr;
    m_events = SoundEvents();
    if (!pSession)
        return;
    m_connections.append(connect(pSession->getView(), &Qt2DDisplay::moveAccepted, this,
                                 [this](const CMove& move, const ChessBoard& before, const ChessBoard&,
                                        const GameState& state) { play(SoundEvents::forMove(before, move, state)); }));
    m_connections.append(connect(pSession, &GameSession::ended, this, [this] { play(Sound::End); }));
    if (m_clock) {
        // The clocks as they stand now are not news.
        readClock(false);
        m_connections.append(connect(m_clock, &GameClock::changed, this, [this] { readClock(true); }));
    }
}

void GameSounds::setSink(std::unique_ptr<SoundSink> pSink)
{
    m_sink = std::move(pSink);
}

void GameSounds::play(const std::optional<Sound>& sound)
{
    if (sound && m_isEnabled && m_sink)
        m_sink->play(*sound);
}

void GameSounds::readClock(bool isHeard)
{
    for (int side : {White, Black}) {
        // Asked on the silent pass too, so m_events has met both clocks before the first change is
        // heard.
        const std::optional<Sound> sound = m_events.forClock(side, m_clock->getRemaining(side));
        if (isHeard)
            play(sound);
    }
}
