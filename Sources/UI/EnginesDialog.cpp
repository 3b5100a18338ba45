#include "EnginesDialog.h"

#include "Controlers/QtUciHandshake.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

EnginesDialog::EnginesDialog(QWidget* pParent)
    : QDialog(pParent), m_engines(EngineCatalog::getAdded()), m_handshake(new QtUciHandshake(this))
{
    setObjectName(QStringLiteral("EnginesDialog"));
    setWindowTitle(tr("Engines"));
    resize(520, 300);

    auto* intro = new QLabel(tr("GNU Chess and Stockfish are offered when installed. "
                                "Add any other engine that speaks UCI:"),
                             this);
    intro->setWordWrap(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("engineList"));
    m_addButton = new QPushButton(tr("&Add…"), this);
    m_addButton->setObjectName(QStringLiteral("addEngine"));
    m_removeButton = new QPushButton(tr("&Remove"), this);
    m_removeButton->setObjectName(QStringLiteral("removeEngine"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("engineStatus"));
    m_status->setWordWrap(true);
    auto* buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, this);

    auto* buttons = new QVBoxLayout();
    buttons->addWidget(m_addButton);
    buttons->addWidget(m_removeButton);
    buttons->addStretch(1);
    auto* listRow = new QHBoxLayout();
    listRow->addWidget(m_list, 1);
    listRow->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(listRow, 1);
    layout->addWidget(m_status);
    layout->addWidget(buttonBox);

    connect(m_addButton, &QPushButton::clicked, this, &EnginesDialog::chooseEngine);
    connect(m_removeButton, &QPushButton::clicked, this, &EnginesDialog::removeEngine);
    connect(m_list, &QListWidget::currentRowChanged, this,
            [this](int row) { m_removeButton->setEnabled(row >= 0); });
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_handshake, &QtUciHandshake::accepted, this, &EnginesDialog::addCheckedEngine);
    connect(m_handshake, &QtUciHandshake::refused, this,
            [this](const QString&, const QString& reason) { refuse(reason); });
    showEngines();
}

void EnginesDialog::addEngine(const QString& program)
{
    const QString path = QFileInfo(program).absoluteFilePath();
    for (const EngineChoice& engine : m_engines) {
        if (engine.program == path) {
            refuse(tr("%1 is already listed as %2.").arg(path, engine.name));
            return;
        }
    }
    m_addButton->setEnabled(false);
    m_status->setText(tr("Checking %1…").arg(path));
    m_handshake->check(path);
}

void EnginesDialog::setCheckTimeout(int milliseconds)
{
    m_handshake->setTimeout(milliseconds);
}

void EnginesDialog::chooseEngine()
{
    const QString program = QFileDialog::getOpenFileName(this, tr("Add a UCI engine"), QStringLiteral("/usr/games"));
    if (!program.isEmpty())
        addEngine(program);
}

void EnginesDialog::removeEngine()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_engines.size())
        return;
    m_status->setText(tr("Removed %1.").arg(m_engines[row].name));
    m_engines.removeAt(row);
    EngineCatalog::setAdded(m_engines);
    showEngines();
}

void EnginesDialog::addCheckedEngine(const QString& program, const QString& name)
{
    const QString unique = getUniqueName(name);
    m_engines.append({unique, unique, program});
    EngineCatalog::setAdded(m_engines);
    showEngines();
    m_status->setText(tr("Added %1: it answered the UCI handshake.").arg(unique));
    m_addButton->setEnabled(true);
    emit checked();
}

void EnginesDialog::refuse(const QString& reason)
{
    m_status->setText(tr("Not added: %1").arg(reason));
    m_addButton->setEnabled(true);
    emit checked();
}

void EnginesDialog::showEngines()
{
    m_list->clear();
    for (const EngineChoice& engine : m_engines)
        m_list->addItem(tr("%1 — %2").arg(engine.name, engine.program));
    m_removeButton->setEnabled(m_list->currentRow() >= 0);
}

QString EnginesDialog::getUniqueName(const QString& name) const
{
    QStringList taken{QStringLiteral("Player"), EngineCatalog::gnuChess().entry, QStringLiteral("Stockfish")};
    for (const EngineChoice& engine : m_engines)
        taken.append(engine.entry);
    QString unique = name;
    for (int number = 2; taken.contains(unique); ++number)
        unique = QStringLiteral("%1 (%2)").arg(name, QString::number(number));
    return unique;
}
