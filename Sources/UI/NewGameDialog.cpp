/*
 * Builds a hand-placed form for starting a game and hands back what was chosen in it. The
 * constructor lays out the form, adds a row of controls per side, then fills them from the
 * settings; setPlayers and askStartPosition adapt the finished form. Combo rows line up with
 * m_engines, which is how findEngine tells an engine from a person. accept draws the colours and
 * stores the choices. getPlayers and getEngines both read the rows through getSidesInPlay, so they
 * agree on the order drawn.
 */
#include "NewGameDialog.h"

#include "Coach.h"
#include "FenField.h"
#include "GameSettings.h"
#include "TimeControlChooser.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace {

// A person at the board, in the player lists.
QString personEntry()
{
    // This text is also a lookup key: setPlayers and restoreChoices find the person's row by it,
    // so it must match what fillPlayerCombo added.
    return QCoreApplication::translate("NewGameDialog", "Player");
}

// Indexed by row number, like settingGroups and the defaults in restoreChoices: a game type with
// more than two players needs more entries in all three.
const char* const sideLabels[] = {QT_TRANSLATE_NOOP("NewGameDialog", "White:"),
                                   QT_TRANSLATE_NOOP("NewGameDialog", "Black:")};
// Where each side's choice is kept, by side.
const char* const settingGroups[] = {"newGame/white", "newGame/black"};
const char* const randomColoursKey = "newGame/randomColours";
// An engine thinking longer over a move would leave a person waiting.
constexpr int maxThinkingSeconds = 120;

}

NewGameDialog::NewGameDialog(QWidget* pParent) : NewGameDialog(EngineCatalog(), pParent)
{
}

NewGameDialog::NewGameDialog(const EngineCatalog& catalog, QWidget* pParent)
    : QDialog(pParent), m_engines(catalog.getEngines())
{
    // The order matters: updatePlayers adds its rows to the layout made by buildForm, and
    // restoreChoices fills the rows and check boxes made by updatePlayers.
    buildForm();
    m_gameTypeCombo->addItem(tr("Chess"));
    updatePlayers(GameFactory::chess);
    restoreChoices();
}

GameType NewGameDialog::getGameType() const
{
    // The row number in the combo is the game type itself, so entries have to be added in the
    // order of the GameType values.
    return m_gameTypeCombo->currentIndex();
}

QList<int> NewGameDialog::getPlayers() const
{
    QList<int> players;
    for (const Side& side : getSidesInPlay())
        players.append(findEngine(side.players) ? EnginePlayer : PersonPlayer);
    return players;
}

TimeControl NewGameDialog::getTimeControl() const
{
    return m_timeControl->getTimeControl();
}

void NewGameDialog::setPlayers(const QList<int>& players)
{
    // accept then skips rememberChoices.
    m_isRemembering = false;
    // A loaded game is played without a clock.
    m_timeControl->parentWidget()->hide();
    // Unticked as well as hidden, because accept reads the box even when it cannot be seen; a tick
    // restored from the settings could otherwise swap the sides.
    m_randomColours->setChecked(false);
    m_randomColours->hide();
    m_coach->hide();
    for (int i = 0; i < m_sides.size() && i < players.size(); ++i) {
        QComboBox* combo = m_sides[i].players;
        // With no engine to offer, an engine side falls back to the person's entry. Otherwise row
        // 0 is the first engine, since fillPlayerCombo adds the engines before the person.
        const bool isEngine = players[i] == EnginePlayer && !m_engines.isEmpty();
        combo->setCurrentIndex(isEngine ? 0 : combo->findText(personEntry()));
    }
}

QList<EngineChoice> NewGameDialog::getEngines() const
{
    QList<EngineChoice> engines;
    for (const Side& side : getSidesInPlay()) {
        EngineChoice engine;
        if (const EngineChoice* chosen = findEngine(side.players)) {
            // A copy, so the level and time set here leave the entry in m_engines as it was.
            engine = *chosen;
            engine.level = side.level->value();
            // The box counts seconds and the result is a thousand times that: 5 becomes 5000,
            // while 0 stays 0 and still means "by level".
            engine.thinkingTime = side.thinkingTime->value() * 1000;
        }
        // A person's side adds an untouched EngineChoice, which keeps this list in step with
        // getPlayers, index for index.
        engines.append(engine);
    }
    return engines;
}

void NewGameDialog::askStartPosition()
{
    setWindowTitle(tr("New Game From Position"));
    // The form is laid out by hand: everything moves down to make room.
    constexpr int groupHeight = 80;
    // Only direct children are moved, as nested widgets travel with their parents; the players
    // group goes from y 60 to 140. The new group is created after this loop, or it would be pushed
    // down too.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->move(child->x(), child->y() + groupHeight);
    resize(width(), height() + groupHeight);
    auto* group = new QGroupBox(tr("Position"), this);
    group->setObjectName(QStringLiteral("positionGroup"));
    group->setGeometry(0, 0, 471, groupHeight - 6);
    m_startPosition = new FenField(group);
    m_startPosition->setGeometry(20, 22, 441, groupHeight - 30);
    // Qt leaves a child added to a window already on screen hidden until it is shown explicitly.
    group->show();
    QPushButton* ok = m_buttonBox->button(QDialogButtonBox::Ok);
    connect(m_startPosition, &FenField::positionChanged, ok, &QPushButton::setEnabled);
    // The connection and this disabling both come before the prefill, so a positionChanged raised
    // by setText decides the state of OK.
    ok->setEnabled(false);
    const QString pasted = QGuiApplication::clipboard()->text();
    if (FenField::read(pasted))
        m_startPosition->setText(pasted.trimmed());
}

bool NewGameDialog::isCoachChosen() const
{
    return m_coach->isChecked();
}

std::optional<FenPosition> NewGameDialog::getStartPosition() const
{
    return m_startPosition ? m_startPosition->getPosition() : std::nullopt;
}

void NewGameDialog::accept()
{
    // bounded(2) gives 0 or 1, an even chance of a swap. The draw is made once here and kept in a
    // member, so that the getters give the same answer each time they are called afterwards.
    m_areColoursSwapped = m_randomColours->isChecked() && QRandomGenerator::global()->bounded(2) == 1;
    if (m_isRemembering)
        rememberChoices();
    // Comes last, because it closes the dialog and emits accepted, whose receivers may already ask
    // for the players.
    QDialog::accept();
}

// Creates the fixed parts of the form. The players group gets only an empty layout, which
// updatePlayers fills with rows.
void NewGameDialog::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("NewGameDialog"));
    resize(480, 310);
    setWindowTitle(tr("New Game"));

    m_buttonBox = new QDialogButtonBox(this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->setGeometry(10, 272, 461, 32);
    m_buttonBox->setOrientation(Qt::Horizontal);
    m_buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    auto* gameTypeGroup = new QGroupBox(tr("Game type"), this);
    gameTypeGroup->setObjectName(QStringLiteral("gameTypeGroup"));
    gameTypeGroup->setGeometry(0, 0, 471, 51);
    auto* gameTypeWidget = new QWidget(gameTypeGroup);
    gameTypeWidget->setObjectName(QStringLiteral("verticalLayoutWidget_2"));
    gameTypeWidget->setGeometry(20, 20, 441, 31);
    auto* gameTypeLayout = new QVBoxLayout(gameTypeWidget);
    gameTypeLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    gameTypeLayout->setContentsMargins(0, 0, 0, 0);
    m_gameTypeCombo = new QComboBox(gameTypeWidget);
    m_gameTypeCombo->setObjectName(QStringLiteral("gameTypeCombo"));
    gameTypeLayout->addWidget(m_gameTypeCombo);

    auto* playersGroup = new QGroupBox(tr("Players"), this);
    playersGroup->setObjectName(QStringLiteral("playersGroup"));
    playersGroup->setGeometry(0, 60, 471, 151);
    m_playersWidget = new QWidget(playersGroup);
    m_playersWidget->setObjectName(QStringLiteral("verticalLayoutWidget"));
    m_playersWidget->setGeometry(20, 30, 441, 111);
    m_playersLayout = new QVBoxLayout(m_playersWidget);
    m_playersLayout->setObjectName(QStringLiteral("playersVLayout"));
    m_playersLayout->setContentsMargins(0, 0, 0, 0);

    auto* clockGroup = new QGroupBox(tr("Clock"), this);
    clockGroup->setGeometry(0, 212, 471, 58);
    m_timeControl = new TimeControlChooser(clockGroup);
    m_timeControl->setGeometry(20, 24, 441, 28);
    // Qt calls slots in the order they were connected, so the clock is remembered before the
    // dialog is accepted.
    connect(m_buttonBox, &QDialogButtonBox::accepted, m_timeControl, &TimeControlChooser::remember);
    // QDialog::accept is virtual, so this connection reaches the override in this class, with its
    // draw of colours and its saving.
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Adds rows until there is one per player of the game type; rows beyond that count are not
// removed.
void NewGameDialog::updatePlayers(GameType type)
{
    const int count = GameFactory::getPlayerCount(type);
    // The size of m_sides is also the index of the row being built, and it grows only when the
    // finished row is appended at the end of the pass.
    while (m_sides.size() < count) {
        auto* row = new QHBoxLayout();
        auto* label = new QLabel(tr(sideLabels[m_sides.size()]), m_playersWidget);
        label->setObjectName(QStringLiteral("label_2"));
        label->setMinimumWidth(60);
        Side side;
        side.players = new QComboBox(m_playersWidget);
        side.players->setObjectName(QStringLiteral("comboBox_2"));
        // Filled before any signal is connected, so the first entry becoming current triggers
        // nothing; showLevel is called by hand below to set the first state.
        fillPlayerCombo(side.players);
        auto* levelLabel = new QLabel(tr("Level:"), m_playersWidget);
        side.level = new QSpinBox(m_playersWidget);
        side.level->setObjectName(QStringLiteral("levelSpin"));
        side.level->setRange(EngineChoice::weakestLevel, EngineChoice::strongestLevel);
        side.level->setValue(EngineChoice::firstLevel);
        side.level->setToolTip(tr("1: a beginner can win; 10: the engine's full strength"));
        levelLabel->setBuddy(side.level);
        auto* timeLabel = new QLabel(tr("Time:"), m_playersWidget);
        side.thinkingTime = new QSpinBox(m_playersWidget);
        side.thinkingTime->setObjectName(QStringLiteral("thinkingTimeSpin"));
        side.thinkingTime->setRange(0, maxThinkingSeconds);
        side.thinkingTime->setSuffix(tr(" s"));
        // Qt shows the special text in place of the minimum, so 0 reads "By level" rather than "0
        // s".
        side.thinkingTime->setSpecialValueText(tr("By level"));
        side.thinkingTime->setToolTip(tr("How long the engine thinks over a move in a game without a clock"));
        timeLabel->setBuddy(side.thinkingTime);
        // A level and a thinking time mean nothing for a person.
        const auto showLevel = [this, side, levelLabel, timeLabel] {
            // side is captured by value because the local variable ends with this pass of the
            // loop, while the widgets it points to live on under m_playersWidget.
            const bool isEngine = findEngine(side.players) != nullptr;
            for (QWidget* widget : std::initializer_list<QWidget*>{side.level, levelLabel, side.thinkingTime, timeLabel})
                widget->setEnabled(isEngine);
        };
        connect(side.players, &QComboBox::currentIndexChanged, this, showLevel);
        connect(side.players, &QComboBox::currentIndexChanged, this, &NewGameDialog::offerCoach);
        showLevel();
        row->addWidget(label);
        row->addWidget(side.players, 1);
        row->addWidget(levelLabel);
        row->addWidget(side.level);
        row->addWidget(timeLabel);
        row->addWidget(side.thinkingTime);
        m_playersLayout->addLayout(row);
        m_sides.append(side);
    }
    // The two check boxes are made once, below the rows, however many times this method runs.
    if (!m_randomColours) {
        auto* row = new QHBoxLayout();
        m_randomColours = new QCheckBox(tr("Random colours"), m_playersWidget);
        m_randomColours->setObjectName(QStringLiteral("randomColours"));
        m_randomColours->setToolTip(tr("The two players above draw who plays White"));
        row->addWidget(m_randomColours);
        m_coach = new QCheckBox(tr("Coach"), m_playersWidget);
        m_coach->setObjectName(QStringLiteral("coach"));
        m_coach->setToolTip(tr("After each of your moves, an engine tells you of a mistake or a blunder"));
        row->addWidget(m_coach, 1);
        m_playersLayout->addLayout(row);
    }
    offerCoach();
}

void NewGameDialog::offerCoach()
{
    // The check boxes are created after the rows, so m_coach can still be null while those are
    // being built. Disabling leaves the tick alone.
    if (m_coach)
        m_coach->setEnabled(Coach::isOffered(getPlayers()));
}

void NewGameDialog::fillPlayerCombo(QComboBox* pCombo) const
{
    // Row i must be m_engines[i], with the person last: given two engines, rows 0 and 1 are
    // engines and row 2 is the person. findEngine relies on this order.
    for (const EngineChoice& engine : m_engines)
        pCombo->addItem(engine.entry);
    pCombo->addItem(personEntry());
}

QList<NewGameDialog::Side> NewGameDialog::getSidesInPlay() const
{
    // Works on a copy, so m_sides keeps the order on screen and rememberChoices stores the rows as
    // the person set them. If the rows hold a person and then an engine, a swap yields the engine
    // as White.
    QList<Side> sides = m_sides;
    if (m_areColoursSwapped)
        std::reverse(sides.begin(), sides.end());
    return sides;
}

const EngineChoice* NewGameDialog::findEngine(const QComboBox* pCombo) const
{
    const int index = pCombo->currentIndex();
    // The person's row has an index equal to the number of engines, and an empty selection has -1;
    // both give null. The pointer leads into m_engines and holds only while that list is
    // unchanged.
    return index >= 0 && index < m_engines.size() ? &m_engines[index] : nullptr;
}

void NewGameDialog::restoreChoices()
{
    const GameSettings settings;
    const QString defaults[] = {personEntry(), EngineCatalog::gnuChess().entry};
    for (int i = 0; i < m_sides.size(); ++i) {
        const QString group = QLatin1String(settingGroups[i]);
        const Side& side = m_sides[i];
        // An engine removed since, or no longer installed, gives way to the default.
        int index = side.players->findText(settings.value(group + QStringLiteral("/player")).toString());
        if (index < 0)
            index = side.players->findText(defaults[i]);
        // The last resort is the person, who is in each combo: if neither the remembered entry nor
        // GNU Chess is listed for Black, Black becomes a person.
        side.players->setCurrentIndex(index < 0 ? side.players->findText(personEntry()) : index);
        // The spin box pulls a stored number into its range, so a level of 15 would show as 10.
        side.level->setValue(settings.value(group + QStringLiteral("/level"), EngineChoice::firstLevel).toInt());
        side.thinkingTime->setValue(settings.value(group + QStringLiteral("/thinkingTime"), 0).toInt());
    }
    m_randomColours->setChecked(settings.value(QLatin1String(randomColoursKey), false).toBool());
    m_coach->setChecked(Coach::isChosen());
}

void NewGameDialog::rememberChoices() const
{
    GameSettings settings;
    for (int i = 0; i < m_sides.size(); ++i) {
        const QString group = QLatin1String(settingGroups[i]);
        // The entry's text is stored rather than its row number, so the choice is still found
        // after engines are added to or removed from the list.
        settings.setValue(group + QStringLiteral("/player"), m_sides[i].players->currentText());
        settings.setValue(group + QStringLiteral("/level"), m_sides[i].level->value());
        settings.setValue(group + QStringLiteral("/thinkingTime"), m_sides[i].thinkingTime->value());
    }
    settings.setValue(QLatin1String(randomColoursKey), m_randomColours->isChecked());
}
