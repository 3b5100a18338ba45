/*
 * Shows what an engine makes of the current position: the score in large type, the depth and speed
 * of the search, and its lines in SAN. PositionAnalysis does the work and this dock listens to it:
 * a new position blanks the texts, a report with lines overwrites them, and a failure puts its
 * reason in their place. In the other direction, the dock tells it which engine is chosen and
 * whether the dock can be seen.
 */
#include "AnalysisDock.h"

#include "CoreWording.h"
#include "Game/SanLine.h"
#include "PositionAnalysis.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Enough of a line to see the idea; three whole lines would not fit beside the board.
constexpr std::size_t shownPlies = 10;

// Millions keep one decimal, while thousands are divided as integers and lose the rest: 2540000
// gives "2.5 M nodes/s", but 1999 gives "1 k nodes/s".
QString speedText(long long nodesPerSecond)
{
    if (nodesPerSecond >= 1000000)
        return AnalysisDock::tr("%1 M nodes/s").arg(nodesPerSecond / 1e6, 0, 'f', 1);
    if (nodesPerSecond >= 1000)
        return AnalysisDock::tr("%1 k nodes/s").arg(nodesPerSecond / 1000);
    return AnalysisDock::tr("%1 nodes/s").arg(nodesPerSecond);
}
}

AnalysisDock::AnalysisDock(PositionAnalysis* pAnalysis, const QList<EngineChoice>& engines, QWidget* pParent)
    : QDockWidget(tr("Analysis"), pParent), m_analysis(pAnalysis), m_engines(engines),
      m_engineBox(new QComboBox(this)), m_score(new QLabel(this)), m_search(new QLabel(this)),
      m_lines(new QLabel(this))
{
    setObjectName(QStringLiteral("analysisDock"));
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetClosable);
    m_engineBox->setObjectName(QStringLiteral("analysisEngine"));
    m_score->setObjectName(QStringLiteral("analysisScore"));
    m_search->setObjectName(QStringLiteral("analysisSearch"));
    m_lines->setObjectName(QStringLiteral("analysisLines"));
    QFont scoreFont = m_score->font();
    scoreFont.setPointSizeF(scoreFont.pointSizeF() * 1.6);
    scoreFont.setBold(true);
    m_score->setFont(scoreFont);
    m_lines->setWordWrap(true);
    m_lines->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lines->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lines->setMinimumHeight(m_lines->fontMetrics().lineSpacing() * 7);
    // Filled before currentIndexChanged is connected: the first item added becomes current at
    // once, and that change goes unheard here.
    for (const EngineChoice& engine : engines)
        m_engineBox->addItem(engine.name);
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(m_engineBox);
    layout->addWidget(m_score);
    layout->addWidget(m_search);
    layout->addWidget(m_lines, 1);
    setWidget(content);

    connect(m_engineBox, &QComboBox::currentIndexChanged, this, &AnalysisDock::chooseEngine);
    connect(pAnalysis, &PositionAnalysis::positionChanged, this, &AnalysisDock::clear);
    connect(pAnalysis, &PositionAnalysis::analysed, this, &AnalysisDock::showAnalysis);
    connect(pAnalysis, &PositionAnalysis::failed, this, &AnalysisDock::showFailure);
    // Qt also sends this when the dock is one of several tabs and its tab is selected or left, so
    // a dock behind another counts as not shown.
    connect(this, &QDockWidget::visibilityChanged, this,
            [this](bool isVisible) { m_analysis->setViewerShown(this, isVisible); });
    // Comes before the engine check, as it would otherwise wipe the message set there.
    clear();
    if (engines.isEmpty())
        m_score->setText(tr("No chess engine is installed: install Stockfish or GNU Chess for analysis."));
    else
        chooseEngine(0);
}

QString AnalysisDock::describeSearch(const UciAnalysis& analysis)
{
    // A part without data is left out: depth 18 at 1500000 nodes per second gives "Depth 18 · 1.5
    // M nodes/s", and with neither lines nor speed the text is empty.
    QStringList parts;
    if (!analysis.lines.empty())
        parts.append(tr("Depth %1").arg(analysis.lines.front().depth));
    if (analysis.progress.nodesPerSecond > 0)
        parts.append(speedText(analysis.progress.nodesPerSecond));
    return parts.join(QStringLiteral(" · "));
}

void AnalysisDock::chooseEngine(int index)
{
    // The box lists the engines in the order of m_engines, so one index fits both. QComboBox
    // reports -1 when nothing is selected.
    if (index >= 0 && index < m_engines.size())
        m_analysis->setEngine(m_engines[index]);
}

void AnalysisDock::clear()
{
    m_score->setText(QStringLiteral("…"));
    m_search->clear();
    m_lines->clear();
}

void AnalysisDock::showAnalysis(const UciAnalysis& analysis)
{
    const std::optional<FenPosition>& position = m_analysis->getPosition();
    // Without a position to read the moves from, or without lines, the texts stay as they are.
    if (!position || analysis.lines.empty())
        return;
    // UCI engines score for the side to move, so that side is needed to turn each score into
    // White's.
    const int sideToMove = position->m_sideToMove;
    m_score->setText(CoreWording::translate(writeScore(whiteScoreOf(analysis.lines.front(), sideToMove))));
    m_search->setText(describeSearch(analysis));
    QStringList lines;
    for (const EngineEvaluation& line : analysis.lines) {
        const QString score = CoreWording::translate(writeScore(whiteScoreOf(line, sideToMove)));
        // A line of 24 plies is cut to its first 10 and one of 3 is kept whole; without the
        // minimum, the range would run past the end of a short line.
        const std::vector<std::string> shown(line.pv.begin(), line.pv.begin() + std::min(line.pv.size(), shownPlies));
        lines.append(score + QStringLiteral("  ") + QString::fromStdString(writeSanLine(*position, shown)));
    }
    m_lines->setText(lines.join('\n'));
}

void AnalysisDock::showFailure(const QString& reason)
{
    // Has to come first, since it writes to the same labels; it also removes the depth and speed
    // of the last report.
    clear();
    m_score->setText(tr("No analysis"));
    m_lines->setText(reason);
}
