#pragma once

// Helpers for the window tests: answering modal dialogs, finding squares on
// the board view, dragging pieces, and working in a scratch folder.

#include "BoardSupport.h"
#include "CurrentFolder.h"
#include "RecordingRenderer.h"
#include "ScratchFolder.h"

#include "GameFactory.h"
#include "UI/GameSettings.h"
#include "UI/GameWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QStringList>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Every dialog the window opens runs its own event loop, so the test cannot
// answer it after the call that opened it returns. This object looks for the
// modal dialog from a timer: a message box is recorded and closed (a question
// with the reply set by replyToQuestions()); any other dialog gets the next
// answer queued with expect(), or is rejected when there is none (and
// recorded as unexpected). A progress bar, which comes only when the work
// takes long and goes by itself, is left alone unless expectProgress()
// queued an answer for it.
class ModalAnswerer
{
public:
    using Answer = std::function<void(QWidget*)>;

    struct Message
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
    };

    ModalAnswerer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start(5);
    }

    void expect(const Answer& answer) { m_answers.push_back(answer); }
    void expectProgress(const Answer& answer) { m_progressAnswers.push_back(answer); }
    // The button pressed in every later box that has it, such as Yes or No;
    // a box without it is closed as before.
    void replyToQuestions(QMessageBox::StandardButton reply) { m_reply = reply; }
    bool hasPendingAnswers() const { return !m_answers.empty() || !m_progressAnswers.empty(); }
    const QList<Message>& messages() const { return m_messages; }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Message& message : m_messages)
            texts.append(message.text);
        return texts;
    }
    // The texts of every box but the question whether to give up the game
    // in progress, which comes whenever a game with moves is replaced.
    QStringList otherMessageTexts() const
    {
        QStringList texts = messageTexts();
        texts.removeAll(QStringLiteral("Discard the game in progress?"));
        return texts;
    }
    const QStringList& unexpectedDialogs() const { return m_unexpected; }

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (m_isAnswering || !modal || !modal->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            m_messages.append({box->windowTitle(), box->text(), box->icon()});
            if (QAbstractButton* button = box->button(m_reply))
                button->click();
            else
                box->accept();
            return;
        }
        std::deque<Answer>& answers = qobject_cast<QProgressDialog*>(modal) ? m_progressAnswers : m_answers;
        if (&answers == &m_progressAnswers && answers.empty())
            return;
        if (answers.empty()) {
            m_unexpected.append(QString::fromLatin1(modal->metaObject()->className()));
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            return;
        }
        // Answered from a call of its own: an answer may open another
        // dialog (a question about overwriting, say), which this timer must
        // be free to see.
        m_isAnswering = true;
        const Answer next = answers.front();
        answers.pop_front();
        QMetaObject::invokeMethod(
            &m_timer,
            [this, next, dialog = QPointer<QWidget>(modal)] {
                m_isAnswering = false;
                if (dialog)
                    next(dialog);
            },
            Qt::QueuedConnection);
    }

    QTimer m_timer;
    bool m_isAnswering = false;
    QMessageBox::StandardButton m_reply = QMessageBox::NoButton;
    std::deque<Answer> m_answers;
    std::deque<Answer> m_progressAnswers;
    QList<Message> m_messages;
    QStringList m_unexpected;
};

// Answers for the dialogs of the window.
namespace answers {

// Picks the entries of the new game dialog's player rows, in row order.
inline ModalAnswerer::Answer choosePlayers(const QStringList& entries)
{
    return [entries](QWidget* pModal) {
        auto* dialog = qobject_cast<QDialog*>(pModal);
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("NewGameDialog"));
        const QList<QComboBox*> combos = dialog->findChildren<QComboBox*>(QStringLiteral("comboBox_2"));
        QCOMPARE(combos.size(), entries.size());
        for (int i = 0; i < entries.size(); ++i) {
            const int index = combos[i]->findText(entries[i]);
            QVERIFY2(index >= 0, qPrintable(entries[i]));
            combos[i]->setCurrentIndex(index);
        }
        dialog->accept();
    };
}

inline ModalAnswerer::Answer reject()
{
    return [](QWidget* pModal) {
        auto* dialog = qobject_cast<QDialog*>(pModal);
        QVERIFY(dialog);
        dialog->reject();
    };
}

// Types the path into a file dialog and accepts it; the name the dialog
// proposed is kept in *pProposed when asked for. A name filter given is
// picked first from the dialog's list of file types, with the keyboard as a
// person picks it.
inline ModalAnswerer::Answer chooseFile(const QString& path, QString* pProposed = nullptr,
                                        const QString& nameFilter = QString())
{
    return [path, pProposed, nameFilter](QWidget* pModal) {
        auto* dialog = qobject_cast<QFileDialog*>(pModal);
        QVERIFY(dialog);
        if (pProposed)
            *pProposed = dialog->selectedFiles().value(0);
        if (!nameFilter.isEmpty()) {
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(types);
            QVERIFY2(types->findText(nameFilter) >= 0, qPrintable(nameFilter));
            while (types->currentText() != nameFilter && types->currentIndex() + 1 < types->count())
                QTest::keyClick(types, Qt::Key_Down);
            QCOMPARE(types->currentText(), nameFilter);
        }
        // The dialog leaves a name being typed alone.
        if (QWidget* focused = dialog->focusWidget())
            focused->clearFocus();
        dialog->selectFile(path);
        // Through the base, whose accept() is public, as the OK button does.
        static_cast<QDialog*>(dialog)->accept();
    };
}

}

// Works in a fresh scratch folder, since the window reads and writes
// relative to the current folder ("./savedGames/", the engine's path).
class WorkFolder
{
public:
    WorkFolder() : m_current(m_folder.path()) {}

    QString filePath(const QString& name) const { return QString::fromStdString(m_folder.path(name.toStdString())); }

    bool write(const QString& name, const QByteArray& content) const
    {
        QDir().mkpath(QFileInfo(filePath(name)).path());
        QFile file(filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    // An empty file anyone may run.
    bool writeProgram(const QString& name) const
    {
        return write(name, QByteArray())
            && QFile::setPermissions(filePath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QByteArray read(const QString& name) const
    {
        QFile file(filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    ScratchFolder m_folder;
    CurrentFolder m_current;
};

// Keeps the settings the window remembers (the board's orientation, the file
// dialog's) and the data it keeps (a game to resume) in a folder of its own
// while it lives, away from the user's, with one preference of the tests'.
class ScratchSettings
{
public:
    ScratchSettings() : m_data(m_dir.path() + QStringLiteral("/data")), m_userData(qgetenv("XDG_DATA_HOME"))
    {
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, m_dir.path());
        qputenv("XDG_DATA_HOME", m_data.toLocal8Bit());
        // Moves slide quickly, so that a test does not wait a second and a
        // half after each; the slow slide is tried where it is the subject.
        GameSettings().setValue(QStringLiteral("preferences/slide"), QStringLiteral("quick"));
    }
    ~ScratchSettings()
    {
        if (m_userData.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_userData);
    }
    ScratchSettings(const ScratchSettings&) = delete;
    ScratchSettings& operator=(const ScratchSettings&) = delete;
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_data;
    QByteArray m_userData;
};

// The entries of the new game dialog's player choices.
inline const QString person = QStringLiteral("Player");
inline const QString engine = QStringLiteral("GNUChess");
// Where the window looks for the engine, relative to the current folder.
inline const QString enginePath = QStringLiteral("data/bin/win/gnuchess.exe");

inline Qt2DDisplay* boardView(const GameWidget& window)
{
    return qobject_cast<Qt2DDisplay*>(window.centralWidget());
}

inline QTableView* moveList(const GameWidget& window)
{
    return window.findChild<QTableView*>(QStringLiteral("moveList"));
}

// The moves a list shows, under the start position's row, with the numbers
// of their rows: "1. e4 e5 2. Nf3".
inline QString listedMoves(const QTableView* pList)
{
    QStringList words;
    const QAbstractItemModel* model = pList->model();
    for (int row = 1; row < model->rowCount(); ++row) {
        words.append(model->headerData(row, Qt::Vertical).toString());
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString text = model->index(row, column).data().toString();
            if (!text.isEmpty())
                words.append(text);
        }
    }
    return words.join(QLatin1Char(' '));
}

inline QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

// What the status bar says.
inline QString statusText(const GameWidget& window)
{
    const QLabel* label = window.statusBar()->findChild<QLabel*>(QStringLiteral("gameStatus"));
    return label ? label->text() : QStringLiteral("(no status)");
}

inline QAction* menuAction(const GameWidget& window, const QString& text)
{
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Game threads of this process, by the name Qt gives a thread after its
// class, from the kernel's own list.
inline int gameThreadCount()
{
    int count = 0;
    const QString tasks = QStringLiteral("/proc/self/task/");
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks + task + QStringLiteral("/comm"));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "GameLauncher")
            ++count;
    }
    return count;
}

// The words of a saved game, so that line ends do not matter.
inline QString savedMoves(const QByteArray& content)
{
    return QString::fromLatin1(content).simplified();
}

// A move a person drags, and the piece that must then stand on its target.
struct PlayedMove
{
    const char* from;
    const char* to;
    int color;
    int type;
};

// The real window shown in a scratch folder with scratch settings, its
// modal dialogs answered by script: what the tests of whole games share.
// A test class derives from it and calls setUp() from init() and
// tearDown() from cleanup().
class WindowFixture
{
protected:
    void setUp()
    {
        m_settings = std::make_unique<ScratchSettings>();
        m_folder = std::make_unique<WorkFolder>();
        m_answerer = std::make_unique<ModalAnswerer>();
        // A game in progress is given up for the next one, unless a test says otherwise.
        m_answerer->replyToQuestions(QMessageBox::Discard);
        m_window = std::make_unique<GameWidget>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void tearDown()
    {
        QVERIFY2(m_answerer->unexpectedDialogs().isEmpty(), qPrintable(m_answerer->unexpectedDialogs().join(", ")));
        m_window.reset();
        m_answerer.reset();
        m_folder.reset();
        m_settings.reset();
    }

    // A new game for these players, named as the New Game dialog offers
    // them, set up on the board; none on failure.
    Qt2DDisplay* startGame(const QStringList& players = {QStringLiteral("Player"), QStringLiteral("Player")})
    {
        m_answerer->expect(answers::choosePlayers(players));
        m_window->newGame();
        Qt2DDisplay* view = boardView(*m_window);
        if (!view || !QTest::qWaitFor([view] { return board::hasPiece(view, "e2", White, Pawn); }))
            return nullptr;
        return view;
    }

    // Drags the move; false unless the board comes to show it played.
    bool play(const PlayedMove& move)
    {
        Qt2DDisplay* view = boardView(*m_window);
        if (!view)
            return false;
        board::drag(view, move.from, move.to);
        return QTest::qWaitFor([view, move] {
            return board::hasPiece(view, move.to, move.color, move.type) && !board::pieceOn(view, move.from);
        });
    }

    std::unique_ptr<ScratchSettings> m_settings;
    std::unique_ptr<WorkFolder> m_folder;
    std::unique_ptr<ModalAnswerer> m_answerer;
    std::unique_ptr<GameWidget> m_window;
};
