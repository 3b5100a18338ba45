/*
 * Lets the person add, remove and detect engines and set their options. An added program goes from
 * addEngine() to the probe, whose answer comes back later to addCheckedEngine() or refuse(); a
 * detection runs in an EngineDetector and ends in detectionFinished(). Changes to either list are
 * written through EngineCatalog at once, so closing the dialog has nothing left to save. Rows of
 * the two list widgets are used as indices into m_engines and m_detected, so each widget must be
 * refilled whenever its list changes. Both lists share one options area, which shows the latest
 * choice.
 */
#include "EnginesDialog.h"

#include "Controlers/QtEngineProbe.h"
#include "EngineDetector.h"
#include "EngineOptionsForm.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

EnginesDialog::EnginesDialog(QWidget* pParent)
    : QDialog(pParent), m_engines(EngineCatalog::getAdded()), m_probe(new QtEngineProbe(this))
{
    setObjectName(QStringLiteral("EnginesDialog"));
    setWindowTitle(tr("Engines"));
    resize(560, 640);

    auto* intro = new QLabel(tr("GNU Chess and Stockfish are offered when installed. "
                                "Add any other engine that speaks UCI or xboard:"),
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
    auto* detectedIntro = new QLabel(tr("Engines found on this computer:"), this);
    m_detectedList = new QListWidget(this);
    m_detectedList->setObjectName(QStringLiteral("detectedList"));
    m_detectButton = new QPushButton(tr("&Detect"), this);
    m_detectButton->setObjectName(QStringLiteral("detectEngines"));
    m_detectionReport = new QLabel(this);
    m_detectionReport->setObjectName(QStringLiteral("detectionReport"));
    m_detectionReport->setWordWrap(true);
    m_detectionReport->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_options = new QScrollArea(this);
    m_options->setObjectName(QStringLiteral("engineOptions"));
    m_options->setWidgetResizable(true);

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
    auto* detectedRow = new QHBoxLayout();
    detectedRow->addWidget(m_detectedList, 1);
    auto* detectButtons = new QVBoxLayout();
    detectButtons->addWidget(m_detectButton);
    detectButtons->addStretch(1);
    detectedRow->addLayout(detectButtons);
    layout->addWidget(detectedIntro);
    layout->addLayout(detectedRow, 1);
    layout->addWidget(m_detectionReport);
    layout->addWidget(m_options, 1);
    layout->addWidget(buttonBox);

    connect(m_addButton, &QPushButton::clicked, this, &EnginesDialog::chooseEngine);
    connect(m_detectButton, &QPushButton::clicked, this, &EnginesDialog::detect);
    connect(m_detectedList, &QListWidget::currentRowChanged, this, &EnginesDialog::showOptions);
    connect(m_removeButton, &QPushButton::clicked, this, &EnginesDialog::removeEngine);
    // Choosing a row does two things: it allows Remove and shows that engine's options. Row -1,
    // when nothing is chosen, disables the button.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        m_removeButton->setEnabled(row >= 0);
        showAddedOptions(row);
    });
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_probe, &QtEngineProbe::accepted, this, &EnginesDialog::addCheckedEngine);
    connect(m_probe, &QtEngineProbe::refused, this, [this](const QString&, const QString& reason) { refuse(reason); });
    // The lists are filled after the connections and once all the widgets exist, as filling them
    // touches the Remove button and the options area.
    showEngines();
    showDetected();
}

void EnginesDialog::addEngine(const QString& program)
{
    const QString path = QFileInfo(program).absoluteFilePath();
    // A program already listed is refused without being run. Paths are compared in their absolute
    // form, so a relative path to a listed program is recognised too.
    for (const EngineChoice& engine : m_engines) {
        if (engine.program == path) {
            refuse(tr("%1 is already listed as %2.").arg(path, engine.name));
            return;
        }
    }
    // There is one probe for all additions, so Add stays disabled until its answer arrives;
    // addCheckedEngine() and refuse() enable it again.
    m_addButton->setEnabled(false);
    m_status->setText(tr("Checking %1…").arg(path));
    m_probe->check(path);
}

void EnginesDialog::setCheckTimeout(int milliseconds)
{
    m_probe->setTimeout(milliseconds);
    // Remembered as well as applied, because the detector may not exist yet; setDetectionFolders()
    // passes the value on to each one it creates.
    m_checkTimeout = milliseconds;
    if (m_detector)
        m_detector->setTimeout(milliseconds);
}

void EnginesDialog::setDetectionFolders(const QStringList& folders)
{
    // The folders are fixed when a detector is built, so new ones need a new detector. Deleting
    // the old one stops its sifting and drops its connections.
    delete m_detector;
    m_detector = new EngineDetector(folders, this);
    if (m_checkTimeout > 0)
        m_detector->setTimeout(m_checkTimeout);
    connect(m_detector, &EngineDetector::finished, this, &EnginesDialog::detectionFinished);
}

void EnginesDialog::detect()
{
    // The detector is created at the first detection and kept for later ones. Only this path gives
    // it the sign cache; one set up by a direct call to setDetectionFolders() reads every program
    // anew.
    if (!m_detector) {
        setDetectionFolders(EngineDetector::usualFolders());
        m_detector->setSignCache(EngineSignCache::defaultPath());
    }
    if (m_detector->isRunning())
        return;
    m_detectButton->setEnabled(false);
    m_detectionReport->setText(tr("Looking for engines…"));
    m_detector->start();
}

void EnginesDialog::detectionFinished()
{
    const DetectionReport& report = m_detector->report();
    // Must come before showDetected(), which reads the list back from the settings. The stored
    // list is replaced, so an engine not found this time disappears from it.
    EngineCatalog::setDetected(report.found);
    showDetected();
    const qsizetype count = report.found.size();
    // One and many are separate texts, so that each can be translated as a whole sentence. Two
    // engines found, one refused and three programs passed over give three lines in the report.
    QStringList lines{count == 1 ? tr("Found 1 engine.") : tr("Found %1 engines.").arg(count)};
    for (const EngineRefusal& refusal : report.refused)
        lines.append(tr("Refused: %1").arg(refusal.reason));
    if (report.passedOver > 0)
        lines.append(report.passedOver == 1
                         ? tr("Passed over, showing no sign of a chess engine: 1 other program.")
                         : tr("Passed over, showing no sign of a chess engine: %1 other programs.").arg(report.passedOver));
    m_detectionReport->setText(lines.join(QLatin1Char('\n')));
    m_detectButton->setEnabled(true);
    emit detected();
}

void EnginesDialog::chooseEngine()
{
    const QString program = QFileDialog::getOpenFileName(this, tr("Add an engine"), QStringLiteral("/usr/games"));
    // The path is empty when the person cancels the file dialog.
    if (!program.isEmpty())
        addEngine(program);
}

void EnginesDialog::removeEngine()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_engines.size())
        return;
    // The name is read before removeAt(), after which the row stands for the next engine or for
    // none.
    m_status->setText(tr("Removed %1.").arg(m_engines[row].name));
    m_engines.removeAt(row);
    EngineCatalog::setAdded(m_engines);
    showEngines();
}

void EnginesDialog::addCheckedEngine(const QString& program, const QString& name, const QString& protocol)
{
    // The name the engine gives may be taken already, so both entry and name use the unique form.
    const QString unique = getUniqueName(name);
    EngineChoice engine{unique, unique, program};
    // UCI is stored as an empty protocol, as EngineChoice expects; any other is kept by name.
    if (protocol != QLatin1String(QtEngineProbe::uci))
        engine.protocol = protocol;
    // The probe still holds the options of the engine it has just accepted. They are stored with
    // the engine, so that its form can be built later without running it.
    engine.options = m_probe->options();
    m_engines.append(engine);
    EngineCatalog::setAdded(m_engines);
    showEngines();
    // Its options at once, as the person most likely wants to see them.
    m_list->setCurrentRow(static_cast<int>(m_engines.size()) - 1);
    m_status->setText(tr("Added %1: it answered the %2 handshake.").arg(unique, protocol));
    m_addButton->setEnabled(true);
    emit checked();
}

// Also called for a program that is already listed, so that attempt ends in checked() just like
// one the probe turned down.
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
    // Refilling can leave no row chosen, so the button is set from the row that is current now.
    m_removeButton->setEnabled(m_list->currentRow() >= 0);
}

void EnginesDialog::showDetected()
{
    m_detected = EngineCatalog::getDetected();
    m_detectedList->clear();
    for (const DetectedEngine& engine : m_detected)
        m_detectedList->addItem(tr("%1 (%2) — %3").arg(engine.name, engine.protocol, engine.program));
    // Called directly because the row may be -1 both before and after the refill; no
    // currentRowChanged would come then, and the area would stay without its hint.
    showOptions(m_detectedList->currentRow());
}

void EnginesDialog::showOptions(int detectedRow)
{
    if (detectedRow < 0 || detectedRow >= m_detected.size()) {
        // setWidget() deletes the widget shown before, here and in showForm(), so no pointer to an
        // earlier form may be kept.
        m_options->setWidget(new QLabel(tr("Choose a detected engine to see its options."), m_options));
        return;
    }
    showForm(m_detected[detectedRow]);
}

void EnginesDialog::showAddedOptions(int row)
{
    // A row out of range leaves the area as it is, whereas showOptions() puts the hint there. The
    // engine passed on is a temporary that lives only until showForm() returns.
    if (row >= 0 && row < m_engines.size())
        showForm(EngineCatalog::offerOf(m_engines[row]));
}

void EnginesDialog::showForm(const DetectedEngine& engine)
{
    m_options->setWidget(new EngineOptionsForm(engine, m_options));
}

QString EnginesDialog::getUniqueName(const QString& name) const
{
    // Entries the New Game dialog may need for itself are reserved even when no such engine is
    // listed. An added engine calling itself Stockfish becomes "Stockfish (2)", and the next one
    // "Stockfish (3)".
    QStringList taken{QStringLiteral("Player"), EngineCatalog::gnuChess().entry, QStringLiteral("Stockfish")};
    for (const EngineChoice& engine : m_engines)
        taken.append(engine.entry);
    QString unique = name;
    for (int number = 2; taken.contains(unique); ++number)
        unique = QStringLiteral("%1 (%2)").arg(name, QString::number(number));
    return unique;
}
