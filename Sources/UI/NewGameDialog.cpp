#include "NewGameDialog.h"

#include "Controlers/QtGNUChessControler.h"
#include "TimeControlChooser.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const char* const engineEntry = "GNUChess";
const char* const personEntry = "Player";

}

NewGameDialog::NewGameDialog(QWidget* pParent) : QDialog(pParent)
{
    buildForm();
    m_gameTypeCombo->addItem(QStringLiteral("Chess"));
    updatePlayers(GameFactory::chess);
}

GameType NewGameDialog::getGameType() const
{
    return m_gameTypeCombo->currentIndex();
}

QList<int> NewGameDialog::getPlayers() const
{
    QList<int> players;
    for (const QComboBox* combo : getPlayerCombos())
        players.append(combo->currentText() == QLatin1String(engineEntry) ? EnginePlayer : PersonPlayer);
    return players;
}

TimeControl NewGameDialog::getTimeControl() const
{
    return m_timeControl->getTimeControl();
}

QList<QComboBox*> NewGameDialog::getPlayerCombos() const
{
    QList<QComboBox*> combos;
    for (int i = 0; i < m_playersLayout->count(); ++i) {
        auto* row = qobject_cast<QHBoxLayout*>(m_playersLayout->itemAt(i)->layout());
        if (!row || row->count() < 2)
            continue;
        if (auto* combo = qobject_cast<QComboBox*>(row->itemAt(1)->widget()))
            combos.append(combo);
    }
    return combos;
}

void NewGameDialog::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("NewGameDialog"));
    resize(480, 310);
    setWindowTitle(tr("New Game"));

    auto* buttonBox = new QDialogButtonBox(this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setGeometry(10, 272, 461, 32);
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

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
    connect(buttonBox, &QDialogButtonBox::accepted, m_timeControl, &TimeControlChooser::remember);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void NewGameDialog::updatePlayers(GameType type)
{
    const int count = GameFactory::getPlayerCount(type);
    while (m_playersLayout->count() < count) {
        auto* row = new QHBoxLayout();
        auto* label = new QLabel(QStringLiteral("Player %1 :").arg(m_playersLayout->count() + 1), m_playersWidget);
        label->setObjectName(QStringLiteral("label_2"));
        auto* combo = new QComboBox(m_playersWidget);
        combo->setObjectName(QStringLiteral("comboBox_2"));
        fillPlayerCombo(combo);
        row->addWidget(label);
        row->addWidget(combo);
        m_playersLayout->addLayout(row);
    }
}

void NewGameDialog::fillPlayerCombo(QComboBox* pCombo)
{
    if (QtGNUChessControler::isEngineAvailable())
        pCombo->addItem(QLatin1String(engineEntry));
    pCombo->addItem(QLatin1String(personEntry));
}
