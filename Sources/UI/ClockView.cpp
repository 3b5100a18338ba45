/*
 * Displays the two clocks of a game and lights the one that runs. follow() swaps the clock
 * watched; from then on its changed signal calls showTimes(), which rewrites both labels and moves
 * the highlight. The highlight is a dynamic property on the label that the widget's style sheet
 * selects on, and isHighlighted() reads that same property back.
 */
#include "ClockView.h"

#include "Game/Boards/ChessBoard.h"
#include "GameClock.h"

#include <QGridLayout>
#include <QLabel>
#include <QStyle>

namespace
{
// Must stay the same as the property named in the style sheet's selector, or no label lights up.
const char* const highlightProperty = "running";
}

ClockView::ClockView(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("clockView"));
    auto* layout = new QGridLayout(this);
    const QString names[2] = {tr("White"), tr("Black")};
    const char* const objectNames[2] = {"whiteClock", "blackClock"};
    QFont timeFont = font();
    timeFont.setPointSizeF(timeFont.pointSizeF() * 1.8);
    timeFont.setStyleHint(QFont::Monospace);
    // The side doubles as array index and as grid row.
    for (int side : {White, Black}) {
        m_times[side] = new QLabel(this);
        m_times[side]->setObjectName(QLatin1String(objectNames[side]));
        m_times[side]->setFont(timeFont);
        m_times[side]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_times[side]->setMargin(4);
        m_times[side]->setProperty(highlightProperty, false);
        layout->addWidget(new QLabel(names[side], this), side, 0);
        layout->addWidget(m_times[side], side, 1);
    }
    // The side to move's clock stands out as a lit clock face does.
    setStyleSheet(QStringLiteral("QLabel[running=\"true\"] { background: #f3d36b; color: black; font-weight: bold; }"));
    hide();
}

// The old clock is disconnected first, or it would go on refreshing this view, and following one
// clock twice would connect it twice. The times are shown at once rather than at the next change.
void ClockView::follow(GameClock* pClock)
{
    if (m_clock)
        disconnect(m_clock, nullptr, this, nullptr);
    m_clock = pClock;
    setVisible(pClock != nullptr);
    if (!pClock)
        return;
    connect(pClock, &GameClock::changed, this, &ClockView::showTimes);
    showTimes();
}

// Fractions are cut, not rounded: 9,950 ms gives 99 tenths, "9.9", and 10,000 ms gives "0:10".
// From an hour on the minutes are padded: 3,900,000 ms is 3900 s, whose "5:00" becomes "05:00" and
// then "1:05:00".
QString ClockView::format(ChessClock::Duration remaining)
{
    const long long tenths = remaining.count() / 100;
    if (tenths < 100)
        return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
    const long long seconds = remaining.count() / 1000;
    const QString minutesAndSeconds = QStringLiteral("%1:%2").arg(seconds / 60 % 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (seconds < 3600)
        return minutesAndSeconds;
    return QStringLiteral("%1:%2").arg(seconds / 3600).arg(minutesAndSeconds.rightJustified(5, QLatin1Char('0')));
}

QLabel* ClockView::getTimeLabel(int side) const
{
    return m_times[side];
}

bool ClockView::isHighlighted(int side) const
{
    return m_times[side]->property(highlightProperty).toBool();
}

void ClockView::showTimes()
{
    // The guarded pointer turns null by itself when the clock is destroyed.
    if (!m_clock)
        return;
    for (int side : {White, Black}) {
        m_times[side]->setText(format(m_clock->getRemaining(side)));
        const bool isRunning = m_clock->getRunningSide() == side;
        // Restyling a label is costly next to setting its text, so it is done just when the
        // highlight changes.
        if (isHighlighted(side) != isRunning) {
            m_times[side]->setProperty(highlightProperty, isRunning);
            // A property selector is read again only when the style is.
            m_times[side]->style()->unpolish(m_times[side]);
            m_times[side]->style()->polish(m_times[side]);
        }
    }
}
