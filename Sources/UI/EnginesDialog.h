#pragma once

#include "EngineCatalog.h"

#include <QDialog>
#include <QList>

class EngineDetector;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QtEngineProbe;

// The engines the person added beside GNU Chess and Stockfish: "Add…"
// takes a program by its path and lists it only once it has answered the
// UCI or the xboard handshake; "Remove" takes the chosen one off. The list
// is kept in the user's settings at once, for the New Game dialog. Below,
// the engines detection found on the machine; "Detect" looks again and
// tells what it found and what it refused, and why. The options of the
// engine chosen in either list are shown as a form, kept per engine.
class EnginesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EnginesDialog(QWidget* pParent = nullptr);

    // Checks the program and adds it if it is an engine not yet listed;
    // returns at once, the status line tells how it went.
    void addEngine(const QString& program);
    // How long a program has to answer the handshake.
    void setCheckTimeout(int milliseconds);
    // Looks for engines in these folders instead of the usual ones.
    void setDetectionFolders(const QStringList& folders);
    // Returns at once; detected() tells when it is done.
    void detect();

signals:
    // After each check, the engine added or not.
    void checked();
    // After each detection, its engines kept for the New Game dialog.
    void detected();

private:
    void chooseEngine();
    void removeEngine();
    void addCheckedEngine(const QString& program, const QString& name, const QString& protocol);
    void refuse(const QString& reason);
    void showEngines();
    void showDetected();
    void showOptions(int detectedRow);
    void showAddedOptions(int row);
    void showForm(const DetectedEngine& engine);
    void detectionFinished();
    // The name, or the name with a number after it when another engine,
    // or the dialog's "Player", already goes by it.
    QString getUniqueName(const QString& name) const;

    QList<EngineChoice> m_engines;
    QListWidget* m_list = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_removeButton = nullptr;
    QLabel* m_status = nullptr;
    QtEngineProbe* m_probe = nullptr;
    QList<DetectedEngine> m_detected;
    QListWidget* m_detectedList = nullptr;
    QScrollArea* m_options = nullptr;
    QPushButton* m_detectButton = nullptr;
    QLabel* m_detectionReport = nullptr;
    EngineDetector* m_detector = nullptr;
    int m_checkTimeout = 0;
};
