#pragma once

#include "EngineCatalog.h"
#include "Renderers/CMove.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class MoveListModel;
class QAction;
class Qt2DDisplay;
class QtMoveSuggester;

// Game → Suggest a Move: on a person's turn in a game that goes on, asks an
// engine in the background for a move in the game's position and marks its
// two squares on the board, with an arrow from one to the other; it plays
// nothing. The mark and any answer still awaited go when a move is played,
// the game changes, a past position is shown or the person asks again.
class SuggestMoveAction : public QObject
{
    Q_OBJECT

public:
    explicit SuggestMoveAction(QObject* pParent = nullptr);
    ~SuggestMoveAction() override;

    QAction* getAction() const { return m_action; }

    // The game the window shows, none for a null view: its record, one
    // PlayerKind per side and the engines of its engine sides.
    void follow(Qt2DDisplay* pView, MoveListModel* pRecord, const QList<int>& players,
                const QList<EngineChoice>& engines);

    // The engine asked: one that plays in the game, at full strength, or
    // else the first installed; none when no engine is installed.
    static std::optional<EngineChoice> chooseEngine(const QList<int>& players, const QList<EngineChoice>& engines,
                                                    const QList<EngineChoice>& installed);
    // The engines the catalog offers whose programs are there, GNU Chess first.
    static QList<EngineChoice> getInstalled();

signals:
    // What the status bar says of a suggestion or of why there is none.
    void statusChanged(const QString& text);

public slots:
    void suggest();
    // The game's turn or review changed: whether the action can be used,
    // and a suggestion for a past position no longer holds.
    void refresh();

private:
    bool canSuggest() const;
    void show(const CMove& move);
    void forget();

    QAction* m_action;
    QPointer<Qt2DDisplay> m_view;
    QPointer<MoveListModel> m_record;
    QList<int> m_players;
    std::optional<EngineChoice> m_engine;
    std::unique_ptr<QtMoveSuggester> m_suggester;
};
